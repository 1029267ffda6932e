/*
 * Tests the GML line scanner TSynGMLSyn by feeding it lines, each with a starting range, and
 * comparing the tokens and the range it hands on to the next line. Each line is scanned three
 * ways: token by token through StartLine and NextToken until AtLineEnd, and whole through ScanLine
 * both without and with merging of Other runs. scanBothWays requires all three to agree on the
 * tokens, the end position and the range after. The scanner object is reused across lines, so
 * every scan first calls RestoreRange to set the state it starts from.
 */
#include "highlighter/core/scanner.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace zarvane {
namespace {

using K = TGMLTokenKind;
using R = TGMLRange;

// Pairs a token's bytes with its kind; the defaulted equality lets gtest compare whole token
// vectors in one expectation.
struct Token {
    std::string text;
    K kind;
    bool operator==(const Token &) const = default;
};

// gtest finds this through argument-dependent lookup and prints a token as "text":kind, so a
// failing vector comparison shows readable tokens.
void PrintTo(const Token &t, std::ostream *os)
{
    *os << '"' << t.text << "\":" << int(t.kind);
}

// Scans one line token by token and returns its tokens and the
// range handed on to the next line.
std::vector<Token> scan(TSynGMLSyn &s, const std::string &line, R before, R *after)
{
    std::vector<Token> tokens;
    // Restoring first lets a line start inside whatever the previous line left open, e.g.
    // BlockComment turns "no end here" into a single Comment token.
    s.RestoreRange(int(before));
    for (s.StartLine(line.c_str(), 0); !s.AtLineEnd(); s.NextToken())
        tokens.push_back({ s.TokenText().toStdString(), s.TokenKind() });
    // At the line end the scanner must report an empty token with no attribute, not a stale one
    // from the last real token.
    EXPECT_TRUE(s.TokenText().isEmpty());
    EXPECT_EQ(s.TokenAttribute(), nullptr);
    *after = R(s.CurrentRange());
    return tokens;
}

// The same line scanned whole, as the editor's highlighter does; with
// `merge`, runs of Other tokens come as one.
template <bool merge>
std::vector<Token> scanWhole(TSynGMLSyn &s, const char *line, R before, R *after, qsizetype *end)
{
    std::vector<Token> tokens;
    s.RestoreRange(int(before));
    *end = s.ScanLine<merge>(line, [&](qsizetype start, qsizetype length, K kind) {
        tokens.push_back({ std::string(line + start, size_t(length)), kind });
    });
    *after = R(s.CurrentRange());
    return tokens;
}

std::vector<Token> mergeOthers(const std::vector<Token> &tokens)
{
    std::vector<Token> merged;
    for (const Token &t : tokens) {
        // Only neighbouring Other tokens join: "=", "1", ";" become "=1;", while a Space or any
        // other kind between them starts a new entry.
        if (t.kind == K::Other && !merged.empty() && merged.back().kind == K::Other)
            merged.back().text += t.text;
        else
            merged.push_back(t);
    }
    return merged;
}

// Token by token and whole-line scans agree on the tokens, the range after
// the line and where it ended.
std::vector<Token> scanBothWays(TSynGMLSyn &s, const char *line, R before, R *after)
{
    const std::vector<Token> tokens = scan(s, line, before, after);
    // After the loop, TokenStart is the position of the line end, the value ScanLine must return
    // as well.
    const qsizetype lineEnd = s.TokenStart();
    R wholeAfter {};
    // Starts at -1 so an end that is never set cannot pass as a real position.
    qsizetype wholeEnd = -1;
    EXPECT_EQ(scanWhole<false>(s, line, before, &wholeAfter, &wholeEnd), tokens);
    EXPECT_EQ(wholeAfter, *after);
    EXPECT_EQ(wholeEnd, lineEnd);
    // The merged scan must equal the token-by-token result with its Other runs joined, and must
    // hand on the same range.
    EXPECT_EQ(scanWhole<true>(s, line, before, &wholeAfter, &wholeEnd), mergeOthers(tokens));
    EXPECT_EQ(wholeAfter, *after);
    return tokens;
}

TEST(Scanner, SplitsLinesIntoTokens)
{
    const struct {
        std::string line;
        R before;
        std::vector<Token> tokens;
        R after;
    } cases[] = {
        { "", R::Normal, {}, R::Normal },
        { "", R::BlockComment, {}, R::BlockComment },
        { "/*/", R::Normal, { { "/*/", K::Comment } }, R::Normal },
        { "/**/", R::Normal, { { "/**/", K::Comment } }, R::Normal },
        { "a/b", R::Normal,
            { { "a", K::Identifier }, { "/", K::Identifier }, { "b", K::Identifier } }, R::Normal },
        // "//" comments out the rest of the line, and nothing more.
        { "// if", R::Normal, { { "// if", K::Comment } }, R::Normal },
        { "x=1; // if done", R::Normal,
            { { "x", K::VARIABLES }, { "=", K::Other }, { "1", K::Other }, { ";", K::Other },
                { " ", K::Space }, { "// if done", K::Comment } },
            R::Normal },
        { "a//", R::Normal, { { "a", K::Identifier }, { "//", K::Comment } }, R::Normal },
        { "// a /* b", R::Normal, { { "// a /* b", K::Comment } }, R::Normal },
        { "// a\r\nif", R::Normal,
            { { "// a", K::Comment }, { "\r\n", K::Space }, { "if", K::Key } }, R::Normal },
        { "\"a // b\" c", R::Normal,
            { { "\"a // b\"", K::String }, { " ", K::Space }, { "c", K::Identifier } }, R::Normal },
        { "/* // */ y", R::Normal,
            { { "/* // */", K::Comment }, { " ", K::Space }, { "y", K::VARIABLES } }, R::Normal },
        { "a // b */ c", R::BlockComment,
            { { "a // b */", K::Comment }, { " ", K::Space }, { "c", K::Identifier } }, R::Normal },
        { "x /* note", R::Normal,
            { { "x", K::VARIABLES }, { " ", K::Space }, { "/* note", K::Comment } },
            R::BlockComment },
        { "still */ y", R::BlockComment,
            { { "still */", K::Comment }, { " ", K::Space }, { "y", K::VARIABLES } }, R::Normal },
        { "no end here", R::BlockComment, { { "no end here", K::Comment } }, R::BlockComment },
        { "\"abc", R::Normal, { { "\"abc", K::String } }, R::Normal },
        { "\"a\"\"b\"", R::Normal, { { "\"a\"", K::String }, { "\"b\"", K::String } }, R::Normal },
        { "'if'", R::Normal, { { "'", K::Other }, { "if", K::Key }, { "'", K::Other } },
            R::Normal },
        { "3.14", R::Normal,
            { { "3", K::Other }, { ".", K::Other }, { "1", K::Other }, { "4", K::Other } },
            R::Normal },
        { "x1", R::Normal, { { "x1", K::Identifier } }, R::Normal },
        { "1x", R::Normal, { { "1", K::Other }, { "x", K::VARIABLES } }, R::Normal },
        { "if \t \x01 draw_text", R::Normal,
            { { "if", K::Key }, { " \t \x01 ", K::Space }, { "draw_text", K::FUNCTIONS } },
            R::Normal },
        // An InString left over from an earlier line is dropped at once.
        { "x", R::InString, { { "x", K::VARIABLES } }, R::Normal },
        { "\"/* not a comment\" c_red", R::Normal,
            { { "\"/* not a comment\"", K::String }, { " ", K::Space }, { "c_red", K::CONST } },
            R::Normal },
        { "/* \"x\" */\"", R::Normal, { { "/* \"x\" */", K::Comment }, { "\"", K::String } },
            R::Normal },
        // Line breaks inside the text: a lone CR, LF or CR LF is one blank.
        { "a\r\nb", R::Normal,
            { { "a", K::Identifier }, { "\r\n", K::Space }, { "b", K::Identifier } }, R::Normal },
        { "/* a\rb */", R::Normal,
            { { "/* a", K::Comment }, { "\r", K::Space }, { "b */", K::Comment } }, R::Normal },
        { "\"a\nb", R::Normal, { { "\"a", K::String }, { "\n", K::Space }, { "b", K::Identifier } },
            R::Normal },
        // UTF-8: one whole character per Other token; a stray continuation byte alone.
        { "\xc3\xa9t\xe2\x82\xac\x80", R::Normal,
            { { "\xc3\xa9", K::Other }, { "t", K::Identifier }, { "\xe2\x82\xac", K::Other },
                { "\x80", K::Other } },
            R::Normal },
        { "\xe2\x82", R::Normal, { { "\xe2\x82", K::Other } }, R::Normal },
        { "\xf0"
          "a",
            R::Normal, { { "\xf0", K::Other }, { "a", K::Identifier } }, R::Normal },
    };
    // One scanner serves every case; each scan restores the case's range, so the state the
    // previous case ended in does not carry over.
    TSynGMLSyn scanner;
    for (const auto &c : cases) {
        R after {};
        EXPECT_EQ(scanBothWays(scanner, c.line.c_str(), c.before, &after), c.tokens) << c.line;
        EXPECT_EQ(after, c.after) << c.line;
    }
}

TEST(Scanner, ReportsPositionsAndAttributes)
{
    TSynGMLSyn s;
    s.ClearRange();
    // The second argument only sets LineIndex; token positions still count from the start of the
    // given text.
    s.StartLine("if x", 7);
    EXPECT_EQ(s.TokenStart(), 0);
    EXPECT_EQ(s.LineIndex(), 7);
    EXPECT_EQ(s.TokenAttribute()->name, "Reserved word");
    s.NextToken();
    EXPECT_EQ(s.TokenStart(), 2);
    EXPECT_EQ(s.TokenAttribute()->name, "Space");
    s.StartLine("+", 0);
    EXPECT_EQ(s.TokenKind(), K::Other);
    // A "+" token has kind Other, yet the attribute it reports is the one named "Identifier".
    EXPECT_EQ(s.TokenAttribute()->name, "Identifier");
    s.NextToken();
    ASSERT_TRUE(s.AtLineEnd());
    // NextToken at the line end leaves the scanner there, with TokenStart at the line's length, 1
    // for "+".
    s.NextToken(); // the line end repeats
    EXPECT_TRUE(s.AtLineEnd());
    EXPECT_EQ(s.TokenStart(), 1);
}

TEST(Scanner, HasItsFixedSettings)
{
    EXPECT_EQ(TSynGMLSyn::LanguageName(), "GML");
    EXPECT_EQ(TSynGMLSyn::DefaultFilter(), "All files (*.*)|*.*");
    EXPECT_EQ(TSynGMLSyn::SampleText().size(), 189);
    EXPECT_EQ(TSynGMLSyn::SampleText().count(u"\r\n"), 6);
    EXPECT_EQ(TSynGMLSyn::IdentifierChars().size(), 63);
    const struct {
        int role;
        const char *name;
    } roles[] = { { 0, "Comment" }, { 1, "Identifier" }, { 2, "Reserved word" }, { 3, "String" },
        { 4, "Space" } };
    for (const auto &r : roles)
        EXPECT_EQ(DefaultAttribute(r.role)->name, r.name);
    // Only roles 0 to 4 have default attributes; anything outside that gives null rather than an
    // error.
    EXPECT_EQ(DefaultAttribute(5), nullptr);
    EXPECT_EQ(DefaultAttribute(-1), nullptr);
    const GmlAttribute &comment = gmlAttributes()[0];
    EXPECT_EQ(comment.foreground, rgb(0, 128, 0));
    EXPECT_TRUE(comment.italic && !comment.bold);
}

// Arbitrary bytes, each line in a buffer of exactly its own size so that
// AddressSanitizer catches any read past the terminating zero.
TEST(Scanner, TilesArbitraryBytesAndNeverReadsPastTheLine)
{
    std::mt19937 random(20261215);
    TSynGMLSyn s;
    for (int round = 0; round < 3000; ++round) {
        // Lines run from 0 to 39 bytes; the extra element is value-initialised to zero and is the
        // line's only terminator.
        const size_t size = random() % 40;
        std::vector<char> line(size + 1);
        for (size_t i = 0; i < size; ++i) {
            // Lean on the bytes that start and end constructs.
            const char special[] = { '/', '*', '"', '\r', '\n', ' ', 'a', '\xc3', '\x80' };
            // Two times in three a byte is drawn from 1 to 255 and never zero; otherwise one of
            // the bytes that open or close comments, strings, line breaks or UTF-8 sequences is
            // chosen.
            line[i] = random() % 3 ? char(random() % 255 + 1) : special[random() % 9];
        }
        // Draws a starting range of 0, 1 or 2, so lines also begin inside a comment or with a
        // leftover string state.
        const int before = int(random() % 3);
        s.RestoreRange(before);
        qsizetype expected = 0;
        for (s.StartLine(line.data(), round); !s.AtLineEnd(); s.NextToken()) {
            // Tokens must follow one another with no gap or overlap, each at least one byte long
            // and none reaching past the line's size.
            ASSERT_EQ(s.TokenStart(), expected);
            ASSERT_GT(s.TokenLength(), 0);
            expected += s.TokenLength();
            ASSERT_LE(expected, qsizetype(size));
        }
        // Every byte before the first zero belongs to exactly one token.
        EXPECT_EQ(expected, qsizetype(strlen(line.data())));
        // An InString state never survives to the next line, whatever bytes were scanned.
        EXPECT_NE(s.CurrentRange(), int(R::InString));
        R after {};
        // Random lines also have to give the same result token by token and when scanned whole.
        scanBothWays(s, line.data(), R(before), &after);
    }
}

} // namespace
} // namespace zarvane
