#include "app/shell/WindowFactories.h"

#include <stdexcept>

namespace orvane::app {

WindowFactories& WindowFactories::Instance() {
    static WindowFactories factories = [] {
        WindowFactories f;
        RegisterToolWindows(f);
        return f;
    }();
    return factories;
}

void WindowFactories::Register(std::string_view id, WindowOpener opener) {
    if (!openers_.emplace(std::string(id), std::move(opener)).second)
        throw std::logic_error("window opener registered twice: " + std::string(id));
}

bool WindowFactories::Has(std::string_view id) const { return openers_.find(id) != openers_.end(); }

bool WindowFactories::Open(std::string_view id, QWidget* owner, const CommandArgument& argument) const {
    const auto it = openers_.find(id);
    if (it == openers_.end() || !it->second) return false;
    it->second(owner, argument);
    return true;
}

} // namespace orvane::app
