#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zarvane {

// A place in the text: line and column, both 0-based, the column counted in
// UTF-16 code units.
struct LinePlace {
    int line = 0;
    int column = 0;

    friend bool operator==(const LinePlace &, const LinePlace &) = default;
};

// One change on one line: `removed` characters at `column` give way to
// `inserted`.
struct LineEdit {
    int line = 0;
    int column = 0;
    int removed = 0;
    QString inserted;

    friend bool operator==(const LineEdit &, const LineEdit &) = default;
};

// What "Toggle Line Comment" does to a selection: the edits (top to bottom)
// and where the selection's anchor and caret go afterwards.
struct LineCommentChange {
    QList<LineEdit> edits;
    LinePlace anchor;
    LinePlace caret;
};

// The first and last line that a selection from `anchor` to `caret`
// touches: all lines it covers, except a last line that it reaches only at
// its very start (a selection of whole lines ends there).
struct LineSpan {
    int first = 0;
    int last = 0;
};
LineSpan linesOfSelection(LinePlace anchor, LinePlace caret);

// The lines touched by a selection from `anchor` to `caret`, as
// linesOfSelection() gives them, hold `lines`, the first being `firstLine`.
// Every line that is not blank gets "// " after its indentation; when every
// such line already starts with "//" there, that "//" and one blank after it
// are taken off instead. Blank lines are left alone, unless all lines are
// blank. The selection keeps covering the same text.
LineCommentChange toggleLineComment(
    const QStringList &lines, int firstLine, LinePlace anchor, LinePlace caret);

} // namespace zarvane
