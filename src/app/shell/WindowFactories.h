#pragma once
// Openers of the tool windows by command id. Each window's unit provides an opener, and RegisterToolWindows
// (WindowCatalog.cpp) registers them all; an id without an opener opens nothing.
#include "core/menus/MenuTree.h"

#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace orvane::app {

// An opener gets the argument its menu entry carries (core/menus/MenuTree.h).
using WindowOpener = std::function<void(QWidget* owner, const CommandArgument& argument)>;

class WindowFactories {
public:
    // The program's registry, filled by RegisterToolWindows on first use.
    static WindowFactories& Instance();

    // Registering an id twice is a programming error: it throws std::logic_error.
    void Register(std::string_view id, WindowOpener opener);
    bool Has(std::string_view id) const;
    // Opens the window of an id; returns false, doing nothing, when no opener is registered.
    bool Open(std::string_view id, QWidget* owner, const CommandArgument& argument = {}) const;

private:
    std::map<std::string, WindowOpener, std::less<>> openers_;
};

void RegisterToolWindows(WindowFactories& factories);

} // namespace orvane::app
