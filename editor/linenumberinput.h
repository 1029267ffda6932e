#pragma once

#include <QStringView>

namespace zarvane {

// What "Go to Line" makes of the field's text: a line it can go to, a text
// that may still become one (empty), or one it refuses to take.
enum class LineInput { Refused, Incomplete, Line };

// A line number from 1 to `lineCount`, in decimal digits without a leading
// zero. Every beginning of such a number is itself one, so refusing the
// rest as it is typed never blocks a valid number.
LineInput checkLineInput(QStringView text, int lineCount);

} // namespace zarvane
