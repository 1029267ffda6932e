#include "actions/readback/actionoutline.h"
#include "actions/readback/spanedit.h"
#include "bench/gmlcorpus.h"

#include <gtest/gtest.h>

#include <random>

using namespace zarvane;
using namespace Qt::StringLiterals;

namespace {

ActionReading spanOf(int first, int last)
{
    ActionReading r;
    r.firstLine = first;
    r.lastLine = last;
    r.action = u"Image56"_s;
    return r;
}

std::string describe(const QList<ActionReading> &readings)
{
    QStringList out;
    for (const ActionReading &r : readings) {
        QString s = u"%1-%2 %3"_s.arg(r.firstLine).arg(r.lastLine).arg(r.action);
        for (const ControlValue &v : r.values)
            s += u' ' + v.control + u'=' + v.value;
        out << s;
    }
    return out.join(u" | "_s).toStdString();
}

// Reads the outline's pending edits from `lines`, as the editor does after
// its pause: only the window.
void readPending(ActionOutline &outline, const QStringList &lines)
{
    const int margin = ActionRecognizer::instance().maxSpanLines() - 1;
    const LineRange window = outline.pendingWindow(margin);
    outline.applyWindow(
        window, ActionRecognizer::instance().recognize(lines.mid(window.first, window.size())));
}

} // namespace

// Rows: each action on one row, each line between actions on a row of its
// own; both ways between rows and lines.
TEST(ActionOutline, RowsStandForActionsAndTheCodeLinesBetween)
{
    ActionOutline outline;
    // Lines 0..9: code, an action over 1-3, code 4, an action on 5, code 6..9.
    outline.reset({ spanOf(1, 3), spanOf(5, 5) }, 10);
    EXPECT_EQ(outline.rowCount(), 8);
    const OutlineRow rows[] = { { 0, 0, -1 }, { 1, 3, 0 }, { 4, 4, -1 }, { 5, 5, 1 }, { 6, 6, -1 },
        { 7, 7, -1 }, { 8, 8, -1 }, { 9, 9, -1 } };
    for (int row = 0; row < 8; ++row) {
        EXPECT_EQ(outline.row(row), rows[row]) << row;
        for (int line = rows[row].firstLine; line <= rows[row].lastLine; ++line)
            EXPECT_EQ(outline.rowOfLine(line), row) << line;
    }

    outline.reset({}, 3);
    EXPECT_EQ(outline.rowCount(), 3);
    EXPECT_EQ(outline.row(2), (OutlineRow { 2, 2, -1 }));
    outline.reset({ spanOf(0, 2) }, 3);
    EXPECT_EQ(outline.rowCount(), 1);
    EXPECT_EQ(outline.rowOfLine(2), 0);
}

// The user's blanks before each line of a span survive a rewrite; a
// rewrite with another number of lines takes the first line's blanks.
TEST(SpanEdit, KeepsTheUsersIndentation)
{
    const QStringList span { "\t  with(other) ", "\t   {", "\t\tgravity_direction=270",
        "    gravity=0.5", "\t }" };
    const QString replayed = u"with(other) \r\n {\r\ngravity_direction=270\r\ngravity=0.5\r\n }"_s;
    const QStringList indents = userIndents(span, replayed);
    EXPECT_EQ(indents, (QStringList { "\t  ", "\t  ", "\t\t", "    ", "\t" }));

    struct Case {
        const char *name;
        QString generated;
        QStringList indents;
        QString expected;
    };
    const Case cases[] = {
        { "same lines, line by line",
            u"with(other) \r\n {\r\ngravity_direction=180\r\ngravity=1\r\n }"_s, indents,
            u"\t  with(other) \r\n\t   {\r\n\t\tgravity_direction=180\r\n    gravity=1\r\n\t }"_s },
        { "fewer lines take the first line's blanks", u"gravity_direction=180\r\ngravity=1"_s,
            indents, u"\t  gravity_direction=180\r\n\t  gravity=1"_s },
        { "final line break dropped", u"motion_set(180,4);\r\n"_s, { u"  "_s },
            u"  motion_set(180,4);"_s },
        { "no indentation", u"motion_set(180,4);"_s, { QString() }, u"motion_set(180,4);"_s },
        { "empty lines get no blanks", u"a=1;\r\n\r\nb=2;"_s, { u"\t"_s },
            u"\ta=1;\r\n\r\n\tb=2;"_s },
    };
    for (const Case &c : cases)
        EXPECT_EQ(indentedText(c.generated, c.indents), c.expected) << c.name;

    // A line whose end is not what the action wrote: its own leading blanks.
    EXPECT_EQ(userIndents({ u"  x=1;"_s }, u"y=2;"_s), QStringList { u"  "_s });
}

// The reading of a line is found from the lines around it alone, with the
// script's own line numbers.
TEST(SpanEdit, FindsTheReadingOfALineFromItsWindow)
{
    const QStringList script { "a=1;", "// note", "x=x+1;", "   motion_set(90,4);",
        "for(i=0;i<3;i+=1)" };
    EXPECT_EQ(linesAround(3, 5, 2), (LineRange { 1, 4 }));
    EXPECT_EQ(linesAround(0, 5, 2), (LineRange { 0, 2 }));
    EXPECT_EQ(linesAround(9, 5, 2), (LineRange { 2, 4 }));
    EXPECT_EQ(linesAround(0, 0, 2), (LineRange {}));

    const std::optional<ActionReading> r = readingOfLine(script.mid(2, 3), 2, 3);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(describe({ *r }), "3-3 DirSpeedForm eDir=90 eSpeed=4");
    EXPECT_FALSE(readingOfLine(script.mid(2, 3), 2, 4).has_value()) << "a loop is no action";
}

// Edits noted one by one and read back in windows give what reading the
// whole script again gives: the realistic script with action texts, under
// random insertions, deletions and changes of lines, several between reads.
TEST(ActionOutline, FollowsEditsLikeAFullReading)
{
    GmlCorpusOptions options;
    options.seed = 11;
    options.maxLines = 600;
    options.longLines = false;
    QStringList lines = QString::fromUtf8(gmlCorpus(options)).split(u'\n');
    ActionOutline outline;
    outline.reset(ActionRecognizer::instance().recognize(lines), int(lines.size()));

    std::mt19937 random(99);
    for (int round = 0; round < 40; ++round) {
        for (int edits = 1 + int(random() % 3); edits > 0; --edits) {
            const int at = int(random() % lines.size());
            switch (random() % 4) {
            case 0: { // new lines, an action's among them
                const RandomAction a = randomAction(random);
                const QStringList added = a.text.split(u"\r\n"_s);
                for (qsizetype i = 0; i < added.size(); ++i)
                    lines.insert(at + 1 + i, added[i]);
                outline.noteEdit(at, at, at + int(added.size()));
                break;
            }
            case 1: { // lines joined away
                const int count = std::min<int>(int(random() % 6) + 1, int(lines.size()) - at - 1);
                lines.remove(at + 1, count);
                outline.noteEdit(at, at + count, at);
                break;
            }
            case 2: // a line typed over
                lines[at] = lines[at].left(int(random() % (lines[at].size() + 1))) + u"z"_s;
                outline.noteEdit(at, at, at);
                break;
            default: // a line broken in two
                lines.insert(at + 1, lines[at].mid(lines[at].size() / 2));
                lines[at] = lines[at].left(lines[at].size() / 2);
                outline.noteEdit(at, at, at + 1);
                break;
            }
        }
        readPending(outline, lines);
        ASSERT_EQ(outline.lineCount(), lines.size()) << round;
        ASSERT_EQ(
            describe(outline.readings()), describe(ActionRecognizer::instance().recognize(lines)))
            << "round " << round;
    }
}
