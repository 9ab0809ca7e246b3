#pragma once
// Routes the core's messages to message boxes owned by the main window.
class QWidget;

namespace orvane::app {

// Information messages get the information icon and one OK button; errors the critical icon.
void InstallMessageBoxSink(QWidget* owner);

} // namespace orvane::app
