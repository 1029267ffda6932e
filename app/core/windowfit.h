#pragma once

#include <QRect>
#include <QSize>

namespace zarvane {

// Where a window of outer size `outer` goes: centred on `screen` as
// start-up centres it (left = screen width div 2 - window width div 2, each
// half taken separately), but never larger than `available` (the screen
// less its panels and docks) and moved so that all of it lies inside that
// area. An empty `available` counts as the whole screen.
QRect fitOnScreen(QSize outer, const QRect &screen, const QRect &available);

} // namespace zarvane
