#pragma once

#include <QString>

namespace zarvane {

// Where the window would be shown: Qt's platform, from the -platform option
// or QT_QPA_PLATFORM, and the X11 and Wayland displays.
struct DisplayEnvironment {
    QString platform;
    QString display;
    QString waylandDisplay;
};

// The environment of this process, with the -platform option's value (empty
// when it was not given) taking precedence over QT_QPA_PLATFORM.
DisplayEnvironment currentDisplayEnvironment(const QString &platformOption);

// The one line to print before exiting with status 1 when there is plainly
// nothing to show the window on; empty when a display is worth trying.
QString missingDisplayLine(const DisplayEnvironment &environment);

// The one line to print when Qt tried and failed to start its platform.
QString failedDisplayLine(const DisplayEnvironment &environment);

} // namespace zarvane
