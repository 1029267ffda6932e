#pragma once

#include "editor/linecomment.h"

#include <QString>

class QsciScintilla;

namespace zarvane {

// The editor stores UTF-8 and counts positions in bytes; the text logic
// works on QString, in UTF-16 units. These convert between the two.

// The text from `start` to `end` (byte positions).
QString textBetween(const QsciScintilla &script, long start, long end);

// A position as its line and its column in UTF-16 units, and back.
LinePlace placeOf(const QsciScintilla &script, long position);
long positionOf(const QsciScintilla &script, LinePlace place);

} // namespace zarvane
