#pragma once

class QObject;

namespace zarvane {

// For timing a start from outside (the whole-process start-up benchmark):
// with ZARVANE_REPORT_FIRST_PAINT set, "painted" goes to standard output
// once `window` has drawn its first frame and handed it to the display.
// Without the variable it does nothing.
void reportFirstPaint(QObject &window);

} // namespace zarvane
