#pragma once
// The main window's commands by caption: buttons and menu entries that share a caption share the command.
#include <QHash>
#include <QString>

#include <functional>

namespace orvane::app {

class Commands {
public:
    using Action = std::function<void()>;

    void Define(const QString& caption, Action action) { actions_.insert(caption, std::move(action)); }
    bool Has(const QString& caption) const { return actions_.contains(caption); }
    // Runs the command of a caption; a caption without a command does nothing.
    void Run(const QString& caption) const {
        if (const auto it = actions_.find(caption); it != actions_.end() && *it) (*it)();
    }

private:
    QHash<QString, Action> actions_;
};

} // namespace orvane::app
