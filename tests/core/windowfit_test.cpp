/*
 * Checks fitOnScreen against a table of outer sizes, screen rectangles and available areas,
 * expecting the window to be centred and kept inside the available area, with its size reduced to
 * that area where it is larger.
 */
#include "app/core/windowfit.h"

#include <gtest/gtest.h>

namespace zarvane {
namespace {

TEST(WindowFit, CentredAndKeptInsideTheAvailableArea)
{
    const QSize start(638, 460);
    struct Case {
        const char *name;
        QSize outer;
        QRect screen;
        QRect available;
        QRect expected;
    };
    // Worked first case: x = 1024/2 - 638/2 = 512 - 319 = 193 and y = 768/2 - 460/2 = 384 - 230 =
    // 154. In the top-panel case, centring on the 800x500 screen would give y = 250 - 230 = 20,
    // which is above the area's top of 40, so the expected top is 40.
    const Case cases[] = {
        { "centred, halves taken separately", start, { 0, 0, 1024, 768 }, { 0, 0, 1024, 768 },
            { 193, 154, 638, 460 } },
        { "odd sizes", { 639, 461 }, { 0, 0, 1025, 769 }, { 0, 0, 1025, 769 },
            { 193, 154, 639, 461 } },
        { "scale factor 2 on 1024x768: shrunk to the screen", start, { 0, 0, 512, 384 },
            { 0, 0, 512, 384 }, { 0, 0, 512, 384 } },
        { "a panel at the top takes the title bar's place", start, { 0, 0, 800, 500 },
            { 0, 40, 800, 460 }, { 81, 40, 638, 460 } },
        { "panels on both sides, window wider than the rest", start, { 0, 0, 700, 600 },
            { 50, 0, 600, 600 }, { 50, 70, 600, 460 } },
        { "second screen to the right", start, { 1024, 0, 800, 600 }, { 1024, 0, 800, 600 },
            { 1105, 70, 638, 460 } },
        { "screen above the primary one", start, { 0, -768, 1024, 768 }, { 0, -768, 1024, 768 },
            { 193, -614, 638, 460 } },
        { "no available area known: the whole screen", start, { 0, 0, 1024, 768 }, QRect(),
            { 193, 154, 638, 460 } },
    };
    for (const Case &c : cases) {
        // A null available rectangle, as in the last case, is expected to give the same result as
        // passing the whole screen.
        const QRect got = fitOnScreen(c.outer, c.screen, c.available);
        EXPECT_EQ(got, c.expected) << c.name << ": got " << got.x() << "," << got.y() << " "
                                   << got.width() << "x" << got.height();
    }
}

} // namespace
} // namespace zarvane
