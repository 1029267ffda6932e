/*
 * Tests SearchPattern, which finds a plain string or a regular expression with options for letter
 * case and whole words. It also expands replacement references and replaces all matches. Also
 * tested are stepping from a selection to the next or previous match with wrap-around, and
 * counting UTF-8 length. Matches are a start and a length in UTF-16 units. An invalid expression
 * gives an error text, and then searching and replacing do nothing.
 */
#include "editor/textsearch.h"

#include <gtest/gtest.h>

namespace zarvane {
namespace {

using namespace Qt::StringLiterals;

// Keeps only each match's start, so the cases can list plain positions.
QList<qsizetype> startsOf(const QList<TextMatch> &matches)
{
    QList<qsizetype> starts;
    for (const TextMatch &m : matches)
        starts.append(m.start);
    return starts;
}

TEST(TextSearch, FindsWhatTheOptionsSay)
{
    struct Case {
        const char *name;
        QString text;
        QString pattern;
        SearchOptions options;
        QList<qsizetype> starts;
    };
    // As the cases use them, the three options are case kept, whole word and regular expression,
    // in that order. Whole word means no letter, digit or underscore directly before or after the
    // match, whatever the match's own edges. So "+=" in "y+=2" is refused, and a|b inside "ab" or
    // "ba" is refused. The start 3 after the emoji shows that it counts as two units.
    const Case cases[] = {
        { "letter case ignored", u"Draw draw DRAW"_s, u"draw"_s, {}, { 0, 5, 10 } },
        { "letter case kept", u"Draw draw DRAW"_s, u"draw"_s, { true, false, false }, { 5 } },
        { "plain text is not an expression", u"a.b axb"_s, u"a.b"_s, {}, { 0 } },
        { "whole words only", u"hp hpx _hp hp2 (hp) xhp"_s, u"hp"_s, { false, true, false },
            { 0, 16 } },
        { "whole word around an alternation", u"ab a b ba"_s, u"a|b"_s, { false, true, true },
            { 3, 5 } },
        { "whole word with punctuation at its edge", u"x += 1; y+=2"_s, u"+="_s,
            { false, true, false }, { 2 } },
        { "regular expression", u"a1 b22 c333"_s, u"\\d+"_s, { false, false, true }, { 1, 4, 8 } },
        // As in PCRE, not behind a line break that ends the text.
        { "^ at every line", u"one\ntwo\n"_s, u"^"_s, { false, false, true }, { 0, 4 } },
        { "after a character outside the BMP", u"\U0001F600 hp"_s, u"hp"_s, {}, { 3 } },
        { "empty search text", u"abc"_s, u""_s, {}, {} },
    };
    for (const Case &c : cases) {
        const SearchPattern pattern(c.pattern, c.options);
        EXPECT_EQ(startsOf(pattern.findAll(c.text)), c.starts) << c.name;
        EXPECT_TRUE(pattern.errorText().isEmpty()) << c.name;
    }
}

TEST(TextSearch, InvalidExpressionSaysSoAndFindsNothing)
{
    // The unbalanced parenthesis makes the expression invalid.
    const SearchPattern pattern(u"draw_(text"_s, { false, false, true });
    EXPECT_FALSE(pattern.canMatch());
    EXPECT_TRUE(pattern.errorText().startsWith(u"Invalid regular expression: "_s))
        << pattern.errorText().toStdString();
    EXPECT_TRUE(pattern.findAll(u"draw_(text"_s).isEmpty());
    EXPECT_EQ(pattern.replaceAll(u"draw_(text"_s, u"x"_s).count, 0);
    // The same text searched as plain text is fine.
    EXPECT_EQ(SearchPattern(u"draw_(text"_s, {}).findAll(u"draw_(text"_s).size(), 1);
}

TEST(TextSearch, ReplacementReferences)
{
    struct Case {
        QString replacement;
        QString expected;
    };
    // Matched against "ab=12" by "(\w+)=(\d+)".
    const Case cases[] = {
        { u"\\2=\\1"_s, u"12=ab"_s }, { u"[\\0]"_s, u"[ab=12]"_s },
        { u"\\12"_s, u"ab2"_s }, // capture 12 does not exist: capture 1, then "2"
        { u"\\9"_s, u""_s }, // a missing capture writes nothing
        { u"a\\nb\\tc\\\\d"_s, u"a\nb\tc\\d"_s },
        { u"\\x\\"_s, u"\\x\\"_s }, // not an escape, and a trailing backslash
    };
    const QString text = u"ab=12"_s;
    const SearchPattern pattern(u"(\\w+)=(\\d+)"_s, { false, false, true });
    for (const Case &c : cases)
        EXPECT_EQ(pattern.replacementFor(text, { 0, 5 }, c.replacement), c.expected)
            << c.replacement.toStdString();
    // Plain text replaces literally.
    EXPECT_EQ(SearchPattern(u"ab"_s, {}).replacementFor(text, { 0, 2 }, u"\\1"_s), u"\\1"_s);
}

TEST(TextSearch, ReplaceAllCountsAndRewrites)
{
    struct Case {
        const char *name;
        QString text;
        QString pattern;
        SearchOptions options;
        QString replacement;
        QString expected;
        qsizetype count;
    };
    // The count is one per match. The ^ case makes two empty matches, one at each line start, so
    // the text is inserted there, while hpmax keeps its hp because that hp is no whole word.
    const Case cases[] = {
        { "whole word", u"hp=hp-1; hpmax=hp;"_s, u"hp"_s, { false, true, false }, u"health"_s,
            u"health=health-1; hpmax=health;"_s, 3 },
        { "captures swapped", u"a=1;\nb=2;"_s, u"(\\w)=(\\d)"_s, { false, false, true },
            u"\\2=\\1"_s, u"1=a;\n2=b;"_s, 2 },
        { "empty matches at line starts", u"x\ny"_s, u"^"_s, { false, false, true }, u"// "_s,
            u"// x\n// y"_s, 2 },
        { "nothing found", u"abc"_s, u"z"_s, {}, u"q"_s, u"abc"_s, 0 },
    };
    for (const Case &c : cases) {
        const ReplaceAllResult result
            = SearchPattern(c.pattern, c.options).replaceAll(c.text, c.replacement);
        EXPECT_EQ(result.text, c.expected) << c.name;
        EXPECT_EQ(result.count, c.count) << c.name;
    }
}

TEST(TextSearch, StepsFromTheSelectionAndWraps)
{
    // Matches at 2, 10 (empty) and 20.
    const QList<TextMatch> matches { { 2, 4 }, { 10, 0 }, { 20, 4 } };
    struct Case {
        const char *name;
        qsizetype selStart, selEnd;
        bool forward;
        qsizetype index;
        bool wrapped;
    };
    // Traced on these cases: forward takes the first match starting at or after the selection, but
    // passes over one that is exactly the selection or empty at the caret. Backward takes the last
    // match starting before the selection's start. When nothing qualifies, the step wraps to the
    // other end and sets wrapped.
    const Case cases[] = {
        { "from the caret", 0, 0, true, 0, false },
        { "a match at the caret counts", 2, 2, true, 0, false },
        { "the selected match is passed", 2, 6, true, 1, false },
        { "an empty match at the caret is passed", 10, 10, true, 2, false },
        { "past the last one wraps", 21, 21, true, 0, true },
        { "backward from a selection", 20, 24, false, 1, false },
        { "backward inside a match", 4, 4, false, 0, false },
        { "backward before the first wraps", 2, 6, false, 2, true },
    };
    for (const Case &c : cases) {
        const std::optional<MatchStep> step = stepToMatch(matches, c.selStart, c.selEnd, c.forward);
        ASSERT_TRUE(step) << c.name;
        EXPECT_EQ(step->index, c.index) << c.name;
        EXPECT_EQ(step->wrapped, c.wrapped) << c.name;
    }
    // With no matches there is no step at all.
    EXPECT_FALSE(stepToMatch({}, 0, 0, true));
}

TEST(TextSearch, ExactMatchOfASelection)
{
    const QString text = u"hp hpx"_s;
    const SearchPattern word(u"hp"_s, { false, true, false });
    // The span, given as start and length, must itself be a match, whole-word rule included, and a
    // span running past the text is refused.
    EXPECT_TRUE(word.matchesExactly(text, { 0, 2 }));
    EXPECT_FALSE(word.matchesExactly(text, { 3, 2 })); // "hp" of "hpx" is no whole word
    EXPECT_FALSE(word.matchesExactly(text, { 0, 3 }));
    EXPECT_FALSE(word.matchesExactly(text, { 5, 4 })); // past the end
}

TEST(TextSearch, Utf8LengthAsTheEditorStoresIt)
{
    // The cases cover empty, ASCII, two- and three-byte characters, and a surrogate pair that
    // counts four bytes as one UTF-8 character.
    for (const QString &text : { u""_s, u"abc"_s, u"\u00e9\u20ac"_s, u"a\U0001F600b"_s })
        EXPECT_EQ(utf8Length(text), text.toUtf8().size()) << text.toStdString();
}

} // namespace
} // namespace zarvane
