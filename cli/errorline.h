#pragma once

#include <QString>

namespace zarvane {

// The text as one line for standard error: line breaks, tabs and other
// control characters become escapes ("\n", "\x01"), and a byte of a file name
// that is not UTF-8 shows as "\xE9". A quoted value can then neither break
// the line nor garble the terminal.
QString oneLine(const QString &text);

} // namespace zarvane
