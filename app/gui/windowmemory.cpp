/*
 * Saves and restores the main window's place: the palette page, the dock and bar state, the
 * geometry and whether it was maximised. On restore, the page and state are always applied. The
 * geometry is applied only when it fits on a current screen's available area.
 */
#include "app/gui/windowmemory.h"

#include "actions/gui/palettewidget.h"
#include "app/core/settings.h"
#include "app/core/windowplace.h"
#include "app/gui/mainwindow.h"

#include <QGuiApplication>
#include <QScreen>

namespace zarvane {

namespace {

QList<QRect> availableAreas()
{
    QList<QRect> areas;
    for (const QScreen *screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    return areas;
}

} // namespace

void restoreWindowPlace(MainWindow &window)
{
    // A stored page outside the palette's range is ignored.
    const int page = kWindowPage.read();
    if (page >= 0 && page < window.palette()->count())
        window.palette()->setCurrentIndex(page);
    window.restoreState(kWindowState.read());

    const QRect geometry = kWindowGeometry.read();
    if (!fitsOnAScreen(geometry, availableAreas()))
        return;
    window.setGeometry(geometry);
    if (kWindowMaximized.read())
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
    window.keepRestoredPlace();
}

void saveWindowPlace(const MainWindow &window)
{
    // The normal geometry is saved, so a maximised window keeps its unmaximised rectangle for the
    // next restore.
    kWindowGeometry.write(window.normalGeometry());
    kWindowMaximized.write(window.isMaximized());
    kWindowState.write(window.saveState());
    kWindowPage.write(window.palette()->currentIndex());
}

} // namespace zarvane
