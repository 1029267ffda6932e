/*
 * Places a window centred on its screen, shrunk and shifted so that it lies wholly within the
 * usable area.
 */
#include "app/core/windowfit.h"

#include <algorithm>

namespace zarvane {

QRect fitOnScreen(QSize outer, const QRect &screen, const QRect &available)
{
    const QRect area = available.isEmpty() ? screen : available;
    const QSize size = outer.boundedTo(area.size()).expandedTo(QSize(0, 0));
    // With outer 800x1100, a 1920x1080 screen and an area 1040 high, the height becomes 1040 and
    // top is 540-520=20, which the clamp to 0..0 makes 0.
    const int left = screen.x() + screen.width() / 2 - size.width() / 2;
    const int top = screen.y() + screen.height() / 2 - size.height() / 2;
    // The size fits, so these ranges are never empty.
    return { std::clamp(left, area.left(), area.x() + area.width() - size.width()),
        std::clamp(top, area.top(), area.y() + area.height() - size.height()), size.width(),
        size.height() };
}

} // namespace zarvane
