#pragma once

#include "actions/recognizer/recognizer.h"

#include <QStringList>

#include <optional>

namespace zarvane {

// A run of lines, both ends included (0-based).
struct LineRange {
    int first = 0;
    int last = -1;

    bool contains(int line) const { return line >= first && line <= last; }
    int size() const { return last - first + 1; }
    bool operator==(const LineRange &) const = default;
};

// The lines around `line` that can hold a span through it: `margin` lines on
// both sides, cut to the document's `lineCount` lines.
LineRange linesAround(int line, int lineCount, int margin);

// The reading whose span holds `line`, found by reading `window` (the
// document's lines window.first..window.last) alone; its lines are the
// document's. nullopt when the line is no action's text.
std::optional<ActionReading> readingOfLine(const QStringList &window, int windowFirst, int line);

// The blanks the user put before each line of the span, given the span's
// lines as they stand and the text the reading replays to.
QStringList userIndents(const QStringList &spanLines, const QString &replayed);

// The text that takes the span's place when the action writes `generated`
// anew: each line behind the user's indentation of the span (line by line
// when the line count is unchanged, otherwise the first line's for all),
// with CR LF between lines and no final line break, as the span's own lines
// end before their line breaks.
QString indentedText(const QString &generated, const QStringList &indents);

} // namespace zarvane
