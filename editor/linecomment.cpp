/*
 * Computes Toggle Line Comment as plain data, touching no editor. From the selected lines' text it
 * decides whether to comment or uncomment, builds one LineEdit per affected line at that line's
 * indentation, then moves the selection's anchor and caret through those edits. The result is only
 * the edits and the moved ends.
 */
#include "editor/linecomment.h"

#include <algorithm>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView kMark = u"//";

int indentationOf(const QString &line)
{
    int i = 0;
    // Only spaces and tabs count as indentation; any other character starts the line's text.
    while (i < line.size() && (line.at(i) == u' ' || line.at(i) == u'\t'))
        ++i;
    return i;
}

bool isBlank(const QString &line)
{
    return indentationOf(line) == line.size();
}

bool isCommented(const QString &line)
{
    return QStringView(line).mid(indentationOf(line)).startsWith(kMark);
}

// Where a place on an edited line goes. An insertion exactly at the place
// pushes it along, except for the start of a non-empty selection, which
// stays so that the selection takes the comment in.
LinePlace moved(LinePlace place, const LineEdit &edit, bool keepAtInsertion)
{
    if (place.line != edit.line)
        return place;
    const int inserted = int(edit.inserted.size());
    if (edit.removed > 0) {
        // Example: removing 3 at column 2 moves a place at 7 to 4, pulls a place at 3 back to 2,
        // and leaves a place at 2 where it is.
        if (place.column >= edit.column + edit.removed)
            place.column -= edit.removed;
        else if (place.column > edit.column)
            place.column = edit.column;
        return place;
    }
    if (place.column > edit.column || (place.column == edit.column && !keepAtInsertion))
        place.column += inserted;
    return place;
}

} // namespace

LineSpan linesOfSelection(LinePlace anchor, LinePlace caret)
{
    const LinePlace &low
        = anchor.line < caret.line || (anchor.line == caret.line && anchor.column <= caret.column)
        ? anchor
        : caret;
    const LinePlace &high = &low == &anchor ? caret : anchor;
    LineSpan span { low.line, high.line };
    if (high.line > low.line && high.column == 0)
        --span.last;
    return span;
}

LineCommentChange toggleLineComment(
    const QStringList &lines, int firstLine, LinePlace anchor, LinePlace caret)
{
    LineCommentChange change { {}, anchor, caret };
    const bool allBlank = std::all_of(lines.begin(), lines.end(), isBlank);
    // Blank lines are skipped unless every line is blank; then all of them count and get
    // commented, since uncommenting needs a line that is not blank.
    const auto counts = [allBlank](const QString &line) { return allBlank || !isBlank(line); };
    const bool uncomment = !allBlank
        && std::all_of(lines.begin(), lines.end(),
            [&](const QString &line) { return !counts(line) || isCommented(line); });

    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (!counts(line))
            continue;
        LineEdit edit { firstLine + i, indentationOf(line), 0, {} };
        if (uncomment) {
            edit.removed = int(kMark.size());
            // Example: "  // x" loses columns 2 to 4, while "  //x" loses only columns 2 and 3.
            if (edit.column + edit.removed < line.size()
                && line.at(edit.column + edit.removed) == u' ')
                ++edit.removed;
        } else {
            edit.inserted = kMark.toString() + u' ';
        }
        change.edits.append(edit);
    }

    const bool empty = anchor == caret;
    const bool anchorFirst
        = anchor.line < caret.line || (anchor.line == caret.line && anchor.column < caret.column);
    for (const LineEdit &edit : change.edits) {
        // At an insertion on its own column, the end that comes first in a non-empty selection
        // stays put, so the inserted "// " falls inside the selection.
        change.anchor = moved(change.anchor, edit, !empty && anchorFirst);
        change.caret = moved(change.caret, edit, !empty && !anchorFirst);
    }
    return change;
}

} // namespace zarvane
