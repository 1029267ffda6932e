/*
 * Checks before start-up whether a display can be reached, and words the error lines. An explicit
 * platform or either display variable counts as enough. failedDisplayLine names what could not be
 * started.
 */
#include "app/core/displaycheck.h"

#include <QtGlobal>

namespace zarvane {

using namespace Qt::StringLiterals;

DisplayEnvironment currentDisplayEnvironment(const QString &platformOption)
{
    DisplayEnvironment environment;
    // An explicit option wins; an empty one falls back to QT_QPA_PLATFORM.
    environment.platform
        = platformOption.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : platformOption;
    environment.display = qEnvironmentVariable("DISPLAY");
    environment.waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
    return environment;
}

QString missingDisplayLine(const DisplayEnvironment &environment)
{
    // A named platform (offscreen, minimal, vnc, ...) may need no display at
    // all, so only the default platform without any display is refused.
    if (!environment.platform.isEmpty() || !environment.display.isEmpty()
        || !environment.waylandDisplay.isEmpty())
        return {};
    return u"zarvane: no display found; set DISPLAY, or use QT_QPA_PLATFORM=offscreen"_s;
}

QString failedDisplayLine(const DisplayEnvironment &environment)
{
    if (!environment.platform.isEmpty())
        return u"zarvane: Qt's platform \"%1\" could not be started"_s.arg(environment.platform);
    // DISPLAY is named before WAYLAND_DISPLAY when both are set.
    const QString display
        = environment.display.isEmpty() ? environment.waylandDisplay : environment.display;
    return u"zarvane: display \"%1\" could not be opened; set DISPLAY, or use "
           "QT_QPA_PLATFORM=offscreen"_s.arg(display);
}

} // namespace zarvane
