/*
 * Checks a saved window geometry against each available screen area; an invalid rectangle never
 * fits.
 */
#include "app/core/windowplace.h"

namespace zarvane {

bool fitsOnAScreen(const QRect &geometry, const QList<QRect> &availableAreas)
{
    if (!geometry.isValid())
        return false;
    for (const QRect &area : availableAreas) {
        if (area.contains(geometry))
            return true;
    }
    return false;
}

} // namespace zarvane
