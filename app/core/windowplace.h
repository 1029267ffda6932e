#pragma once

#include <QList>
#include <QRect>

namespace zarvane {

// Whether a window with this geometry (inside its frame) lies wholly within
// one of the screens' available areas. A saved place that no longer does, as
// after a monitor was unplugged or the resolution lowered, is not restored.
bool fitsOnAScreen(const QRect &geometry, const QList<QRect> &availableAreas);

} // namespace zarvane
