#pragma once
// The life cycle of tool windows: one program-wide reference per window class; a modal window destroys the
// instance its reference holds before it is created anew; a window that is not modal is created beside the
// others. Registering a window class is one line: `inline static constexpr OnClose kOnClose = ...;`.
#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace orvane::app {

enum class OnClose {
    DestroySelf,    // deletes itself when closed; the reference clears
    Hide,           // hidden; destroyed at the next opening or at the end of the program
    HideAndRelease, // hidden and no longer owned by the main window; destroyed at the next opening
};

// The reference to the current instance of a window class.
template <class W>
QPointer<W>& InstanceOf() {
    static QPointer<W> instance;
    return instance;
}

template <class W>
W* CreateWindow(QWidget* owner, auto&&... args) {
    auto* w = new W(owner, std::forward<decltype(args)>(args)...);
    w->setWindowFlag(Qt::Window);
    if constexpr (W::kOnClose == OnClose::DestroySelf) w->setAttribute(Qt::WA_DeleteOnClose);
    InstanceOf<W>() = w;
    return w;
}

// Destroys the previous instance, creates a new one and shows it modally; returns when it closes.
template <class W>
void OpenModal(QWidget* owner, auto&&... args) {
    delete InstanceOf<W>().data();
    W* w = CreateWindow<W>(owner, std::forward<decltype(args)>(args)...);
    if constexpr (W::kOnClose == OnClose::HideAndRelease) {
        QObject::connect(w, &QDialog::finished, w, [w] { w->setParent(nullptr); });
    }
    w->setWindowModality(Qt::ApplicationModal);
    w->exec();
}

// Creates a new instance beside those already open, shows it and returns at once.
template <class W>
W* OpenModeless(QWidget* owner, auto&&... args) {
    W* w = CreateWindow<W>(owner, std::forward<decltype(args)>(args)...);
    w->show();
    return w;
}

} // namespace orvane::app
