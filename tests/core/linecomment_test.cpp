/*
 * Tests the line-comment toggle. linesOfSelection turns an anchor and a caret into a span of whole
 * lines. toggleLineComment reads just those lines, together with the span's first index, and
 * returns per-line edits plus the new anchor and caret. The local applied helper plays those edits
 * onto the full text. The cases cover where the mark goes, when it is taken off instead, blank
 * lines, how the selection ends move, and that a second toggle undoes the first.
 */
#include "editor/linecomment.h"

#include <gtest/gtest.h>

namespace zarvane {
namespace {

using namespace Qt::StringLiterals;

// Applies the change to the whole text, as the editor does.
QStringList applied(QStringList lines, const LineCommentChange &change)
{
    // Edit lines count from the top of the whole text, because toggleLineComment was given
    // span.first. replace takes out edit.removed characters at edit.column and puts edit.inserted
    // there.
    for (const LineEdit &edit : change.edits)
        lines[edit.line].replace(edit.column, edit.removed, edit.inserted);
    return lines;
}

struct Case {
    const char *name;
    QStringList lines;
    LinePlace anchor, caret;
    QStringList expected;
    LinePlace newAnchor, newCaret;
};

TEST(ToggleLineComment, CommentsOrUncommentsTheSelectedLines)
{
    // Worked numbers: removing takes the mark plus one following blank when there is one, so "
    // //b=2;" loses 2 characters and a caret at column 8 goes to 6. Adding puts "// " after the
    // indentation, so "\tx" with the caret at 2 ends at 5. A selection end at column 0 of a
    // touched line stays there, while a lone caret at column 0 moves past the new mark.
    const Case cases[] = {
        { "two whole lines", { u"a=1;"_s, u"  b=2;"_s, u"c"_s }, { 0, 0 }, { 2, 0 },
            { u"// a=1;"_s, u"  // b=2;"_s, u"c"_s }, { 0, 0 }, { 2, 0 } },
        { "both commented: taken off", { u"// a=1;"_s, u"  //b=2;"_s }, { 0, 0 }, { 1, 8 },
            { u"a=1;"_s, u"  b=2;"_s }, { 0, 0 }, { 1, 6 } },
        { "one of two commented: both get one", { u"// a"_s, u"b"_s }, { 0, 1 }, { 1, 1 },
            { u"// // a"_s, u"// b"_s }, { 0, 4 }, { 1, 4 } },
        { "blank lines are left alone", { u"a"_s, u"   "_s, u"b"_s }, { 0, 0 }, { 2, 1 },
            { u"// a"_s, u"   "_s, u"// b"_s }, { 0, 0 }, { 2, 4 } },
        { "blank lines do not stop uncommenting", { u"// a"_s, u""_s, u"// b"_s }, { 0, 0 },
            { 2, 4 }, { u"a"_s, u""_s, u"b"_s }, { 0, 0 }, { 2, 1 } },
        { "caret at the start of the line", { u"x"_s }, { 0, 0 }, { 0, 0 }, { u"// x"_s }, { 0, 3 },
            { 0, 3 } },
        { "caret inside the indentation stays", { u"    foo"_s }, { 0, 2 }, { 0, 2 },
            { u"    // foo"_s }, { 0, 2 }, { 0, 2 } },
        { "caret inside the removed mark", { u"  // x"_s }, { 0, 3 }, { 0, 3 }, { u"  x"_s },
            { 0, 2 }, { 0, 2 } },
        { "a lone empty line is commented", { u""_s }, { 0, 0 }, { 0, 0 }, { u"// "_s }, { 0, 3 },
            { 0, 3 } },
        { "tab indentation", { u"\tx"_s }, { 0, 2 }, { 0, 2 }, { u"\t// x"_s }, { 0, 5 },
            { 0, 5 } },
        { "selection made upwards keeps its direction", { u"a"_s, u"b"_s }, { 1, 1 }, { 0, 0 },
            { u"// a"_s, u"// b"_s }, { 1, 4 }, { 0, 0 } },
    };
    for (const Case &c : cases) {
        const LineSpan span = linesOfSelection(c.anchor, c.caret);
        const QStringList touched = c.lines.mid(span.first, span.last - span.first + 1);
        const LineCommentChange change = toggleLineComment(touched, span.first, c.anchor, c.caret);
        EXPECT_EQ(applied(c.lines, change), c.expected) << c.name;
        EXPECT_EQ(change.anchor, c.newAnchor) << c.name;
        EXPECT_EQ(change.caret, c.newCaret) << c.name;
    }
}

TEST(ToggleLineComment, TwiceGivesTheTextBack)
{
    const QStringList texts[] = {
        { u"if (a) {"_s, u""_s, u"    b = 1; // set"_s, u"}"_s },
        { u"\tx"_s, u"  /* y */"_s },
        { u"x = \"//\"; // note"_s },
    };
    for (const QStringList &lines : texts) {
        // The whole text is selected, with the caret after the last character.
        const LinePlace end { int(lines.size()) - 1, int(lines.last().size()) };
        const LineCommentChange once = toggleLineComment(lines, 0, { 0, 0 }, end);
        const QStringList commented = applied(lines, once);
        // The second toggle starts from the selection the first one returned, so the caret should
        // come back to end.
        const LineCommentChange twice = toggleLineComment(commented, 0, once.anchor, once.caret);
        EXPECT_EQ(applied(commented, twice), lines) << lines.join(u'|').toStdString();
        EXPECT_EQ(twice.caret, end);
    }
}

TEST(ToggleLineComment, LinesOfASelection)
{
    struct SpanCase {
        LinePlace anchor, caret;
        int first, last;
    };
    const SpanCase cases[] = {
        { { 3, 2 }, { 3, 2 }, 3, 3 }, // a caret alone: its line
        { { 1, 0 }, { 3, 0 }, 1, 2 }, // ending at a line's start leaves that line out
        { { 3, 0 }, { 1, 4 }, 1, 2 }, // the same made upwards
        { { 1, 4 }, { 3, 1 }, 1, 3 },
        { { 2, 0 }, { 2, 0 }, 2, 2 },
    };
    for (const SpanCase &c : cases) {
        const LineSpan span = linesOfSelection(c.anchor, c.caret);
        EXPECT_EQ(span.first, c.first);
        EXPECT_EQ(span.last, c.last);
    }
}

} // namespace
} // namespace zarvane
