/*
 * Checks the completion catalogue and its helpers. ItemList and InsertList are parallel lists of
 * kCompletionRowCount rows. currentWord takes the word before the caret, isCodeAtEnd decides
 * whether the caret sits in code, and matchingRows and matchesWord filter rows by a case-folded
 * prefix. The row index of a chosen match goes to insertTextForRow, which returns the text to type
 * in.
 */
#include "completion/core/catalogue.h"
#include "completion/core/codecontext.h"
#include "completion/core/matching.h"

#include <gtest/gtest.h>

#include <QSet>

namespace zarvane {
namespace {

using namespace Qt::StringLiterals;

// Each item must have a name before its first ( (index above 0). Its insert must equal that name
// plus whatever follows the last ). The trimmed names must be unique, which the final set size
// checks.
TEST(CompletionCatalogue, ParallelListsWithUniqueNames)
{
    const QStringList &items = ItemList();
    const QStringList &inserts = InsertList();
    ASSERT_EQ(items.size(), kCompletionRowCount);
    ASSERT_EQ(inserts.size(), kCompletionRowCount);
    QSet<QString> names;
    for (qsizetype row = 0; row < items.size(); ++row) {
        const QString &item = items[row];
        const qsizetype paren = item.indexOf(u'(');
        ASSERT_GT(paren, 0) << item.toStdString();
        // The insert text is the name before "(" plus the item's trailing
        // white space, if any.
        const QString trailing = item.mid(item.lastIndexOf(u')') + 1);
        // row + 1 reports rows counted from one, as the next test numbers them.
        EXPECT_EQ(inserts[row], item.left(paren) + trailing) << "row " << row + 1;
        names.insert(item.left(paren).trimmed());
    }
    EXPECT_EQ(names.size(), kCompletionRowCount);
}

// Rows here are counted from one, hence c.row - 1 when indexing. A trailing blank or tab of an
// item is kept in its insert text. Indices outside 0 to kCompletionRowCount - 1 give an empty
// string.
TEST(CompletionCatalogue, RowsWithTrailingWhiteSpace)
{
    struct Case {
        int row;
        QString item;
        QString insert;
    };
    const Case cases[] = {
        { 127, u"joystick_direction(id) "_s, u"joystick_direction "_s },
        { 164, u"draw_sprite_transparent(n, img, x, y, s, alpha)\t"_s,
            u"draw_sprite_transparent\t"_s },
        { 248, u"get_color(defaultcolor)\t"_s, u"get_color\t"_s },
        { 1, u"action_move(dir as string, speed)"_s, u"action_move"_s },
        { 400, u"window_handle()"_s, u"window_handle"_s },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ItemList()[c.row - 1], c.item) << "row " << c.row;
        EXPECT_EQ(InsertList()[c.row - 1], c.insert) << "row " << c.row;
        EXPECT_EQ(insertTextForRow(c.row - 1), c.insert) << "row " << c.row;
    }
    EXPECT_EQ(insertTextForRow(-1), QString());
    EXPECT_EQ(insertTextForRow(kCompletionRowCount), QString());
}

// The word is the run of letters, digits and underscores that ends at the caret. A caret at 0,
// past the line's end, or right after any other character gives an empty string. A character
// outside the BMP takes two UTF-16 units, so in the x…ran line x takes 1 unit, the emoji 2 and ran
// 3, and caret 6 falls after ran.
TEST(CompletionWord, RunOfLettersDigitsAndUnderscoresBeforeTheCaret)
{
    struct Case {
        QString line;
        qsizetype caret;
        QString word;
    };
    const Case cases[] = {
        { u"str"_s, 3, u"str"_s },
        { u"hp=ran"_s, 6, u"ran"_s }, // operators delimit
        { u"a=draw"_s, 6, u"draw"_s },
        { u"draw_text(x,y,str"_s, 17, u"str"_s }, // commas delimit
        { u"x = foo(ran"_s, 11, u"ran"_s },
        { u"draw_sp"_s, 7, u"draw_sp"_s }, // "_" belongs to the word
        { u"log10"_s, 5, u"log10"_s }, // and digits do
        { u"random"_s, 3, u"ran"_s }, // only the text before the caret
        { u"a[b]c"_s, 5, u"c"_s },
        { u"a\tb"_s, 3, u"b"_s },
        { u"\"str"_s, 4, u"str"_s },
        { u"caf\u00e9"_s, 4, u"caf\u00e9"_s }, // letters beyond ASCII are letters
        { u"x\U0001F3AEran"_s, 6, u"ran"_s }, // a character outside the BMP delimits
        { u"abc"_s, 0, QString() }, // start of the line
        { u"foo("_s, 4, QString() }, // directly behind an end character
        { u"obj."_s, 4, QString() },
        { u"foo "_s, 4, QString() }, // directly behind a blank
        { u"a+"_s, 2, QString() }, // directly behind an operator
        { u"abc"_s, 5, QString() }, // beyond the end of the line
        { QString(), 0, QString() },
    };
    for (const Case &c : cases)
        EXPECT_EQ(currentWord(c.line, c.caret), c.word) << c.line.toStdString() << " @" << c.caret;
}

// The list is offered only where a name typed would be code.
TEST(CompletionPlace, OnlyInCodeAndNeverInANumber)
{
    struct Case {
        QString before;
        bool code;
    };
    const Case cases[] = {
        { u"obj."_s, true },
        { u"x = other."_s, true },
        { u"show_message(\"Well done."_s, false },
        { u"s = 'it is."_s, false },
        { u"s = \"a\" + obj."_s, true }, // the string is closed
        { u"s = 'say \"hi\"' + obj."_s, true }, // the other quote inside
        { u"s = \"it's\"; obj."_s, true },
        { u"// move the player."_s, false },
        { u"x = 1; // player."_s, false },
        { u"/* a */ obj."_s, true },
        { u"/* still open obj."_s, false },
        { u"/*\n spans obj."_s, false },
        { u"if (s == '//') obj."_s, true },
        { u"x = 0."_s, false },
        { u"x = 3.14"_s, false },
        { u"x = $1F."_s, false },
        { u"x = $FF."_s, false },
        { u"x = obj0."_s, true }, // a name ending in a digit
        { u"a[0]."_s, true },
        { u"ran"_s, true },
        { QString(), true },
    };
    for (const Case &c : cases)
        EXPECT_EQ(isCodeAtEnd(c.before), c.code) << c.before.toStdString();
}

// Case folding covers ASCII letters only; accented letters and punctuation must match exactly. The
// empty word matches everything, and a word longer than the item never matches.
TEST(CompletionMatch, OnlyAsciiLettersFold)
{
    EXPECT_TRUE(matchesWord(u"string(val)", u"STRING("));
    EXPECT_TRUE(matchesWord(u"MCI_command(string)", u"mci_COMMAND"));
    EXPECT_TRUE(matchesWord(u"abc", u""));
    EXPECT_FALSE(matchesWord(u"abc", u"abcd"));
    EXPECT_FALSE(
        matchesWord(u"\u00e9t\u00e9", u"\u00c9T\u00c9")); // accented letters compare exactly
    EXPECT_FALSE(matchesWord(u"a_b", u"a-b"));
}

// Maps matched row indices back to their items, so tests can compare text instead of numbers.
QStringList shown(const QString &word)
{
    QStringList items;
    for (int row : matchingRows(word))
        items.append(ItemList()[row]);
    return items;
}

// Matches keep catalogue order: str gives 20 rows, from string(val) to string_height_ext. Text
// that is not a bare name prefix, such as a=draw, matches nothing, and the empty word matches
// every row.
TEST(CompletionMatch, FiltersInCatalogueOrder)
{
    const QStringList str = shown(u"str"_s);
    ASSERT_EQ(str.size(), 20);
    EXPECT_EQ(str.first(), u"string(val)"_s);
    EXPECT_EQ(str.last(), u"string_height_ext(string, sep, height)"_s);
    EXPECT_EQ(shown(u"STR"_s), str);

    EXPECT_EQ(shown(u"ran"_s), QStringList { u"random(x)"_s });
    EXPECT_TRUE(shown(u"x"_s).isEmpty());
    EXPECT_TRUE(shown(u"a=draw"_s).isEmpty());
    EXPECT_EQ(matchingRows(u"").size(), kCompletionRowCount);
}

// rows holds catalogue indices, so rows[3] is index 163 (row 164 from the earlier test). Passing
// the list position 3 to insertTextForRow would give the catalogue's fourth row instead.
TEST(CompletionMatch, CompletesByCatalogueRowNotListPosition)
{
    const QList<int> rows = matchingRows(u"draw_sp");
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(ItemList()[rows[3]], u"draw_sprite_transparent(n, img, x, y, s, alpha)\t"_s);
    EXPECT_EQ(insertTextForRow(rows[3]), u"draw_sprite_transparent\t"_s);
    EXPECT_EQ(insertTextForRow(matchingRows(u"ran").first()), u"random"_s);
}

} // namespace
} // namespace zarvane
