#include "highlighter/core/catalogue.h"
#include "highlighter/core/scanner.h"
#include "highlighter/core/tokenends.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace zarvane {
namespace {

// One readable page between two that cannot be read at all: a line put at
// either edge of the readable page makes any read past that edge fault,
// which AddressSanitizer alone would not show for the deliberate,
// unchecked reads of the vector searches.
class GuardedPage {
public:
    GuardedPage()
        : m_size(size_t(sysconf(_SC_PAGESIZE)))
    {
        void *pages
            = mmap(nullptr, 3 * m_size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        EXPECT_NE(pages, MAP_FAILED);
        m_pages = static_cast<char *>(pages);
        EXPECT_EQ(mprotect(m_pages, m_size, PROT_NONE), 0);
        EXPECT_EQ(mprotect(m_pages + 2 * m_size, m_size, PROT_NONE), 0);
    }
    ~GuardedPage() { munmap(m_pages, 3 * m_size); }
    GuardedPage(const GuardedPage &) = delete;
    GuardedPage &operator=(const GuardedPage &) = delete;

    // The line and its zero `offset` bytes into the readable page.
    const char *atStart(const std::string &line, size_t offset = 0)
    {
        return copy(line, m_pages + m_size + offset);
    }

    // The line with its zero `gap` bytes before the readable page's end.
    const char *atEnd(const std::string &line, size_t gap)
    {
        return copy(line, m_pages + 2 * m_size - gap - line.size() - 1);
    }

private:
    static const char *copy(const std::string &line, char *at)
    {
        std::memcpy(at, line.c_str(), line.size() + 1);
        return at;
    }

    size_t m_size;
    char *m_pages = nullptr;
};

struct Token {
    qsizetype length;
    TGMLTokenKind kind;
    bool operator==(const Token &) const = default;
};

// The line's tokens, token by token and then whole (runs of Others merged),
// starting inside a block comment or not.
std::vector<Token> tokensOf(TSynGMLSyn &scanner, const char *line, TGMLRange before)
{
    std::vector<Token> tokens;
    scanner.RestoreRange(int(before));
    for (scanner.StartLine(line, 0); !scanner.AtLineEnd(); scanner.NextToken())
        tokens.push_back({ scanner.TokenLength(), scanner.TokenKind() });
    tokens.push_back({ scanner.TokenStart(), TGMLTokenKind::LineEnd });
    scanner.RestoreRange(int(before));
    scanner.ScanLine<true>(line, [&](qsizetype, qsizetype length, TGMLTokenKind kind) {
        tokens.push_back({ length, kind });
    });
    return tokens;
}

// Every search, from every position of the line, ends where the scalar loop
// ends.
void expectSameEnds(const char *line)
{
    const auto *p = reinterpret_cast<const uchar *>(line);
    const auto size = qsizetype(std::strlen(line));
    for (qsizetype i = 0; i <= size; ++i) {
        ASSERT_EQ(scan::ends::stringBodyEnd(p, i), scan::scalar::stringBodyEnd(p, i)) << i;
        ASSERT_EQ(scan::ends::commentBodyEnd(p, i), scan::scalar::commentBodyEnd(p, i)) << i;
        ASSERT_EQ(scan::ends::lineCommentEnd(p, i), scan::scalar::lineCommentEnd(p, i)) << i;
    }
}

// A line gives the same search ends and the same tokens wherever it lies:
// against either edge of a page that cannot be read past, at each of the 16
// alignments, and in a heap buffer of exactly its size.
void expectSameEverywhere(GuardedPage &page, TSynGMLSyn &scanner, const std::string &line)
{
    SCOPED_TRACE(line);
    const std::vector<char> heap(line.c_str(), line.c_str() + line.size() + 1);
    const std::vector<Token> expected[] = { tokensOf(scanner, heap.data(), TGMLRange::Normal),
        tokensOf(scanner, heap.data(), TGMLRange::BlockComment) };
    // Each placement overwrites the last, so each is checked before the next.
    const auto check = [&](const char *at) {
        expectSameEnds(at);
        ASSERT_EQ(tokensOf(scanner, at, TGMLRange::Normal), expected[0]);
        ASSERT_EQ(tokensOf(scanner, at, TGMLRange::BlockComment), expected[1]);
    };
    check(heap.data());
    check(page.atStart(line));
    for (size_t gap = 0; gap < 16; ++gap)
        check(page.atEnd(line, gap));
}

// The styles a line's tokens give its bytes, token by token: the reference
// for the whole-line styles.
std::vector<char> stylesOfTokens(
    TSynGMLSyn &scanner, const char *line, TGMLRange before, const scan::StyleOfKind &styleOf)
{
    std::vector<char> styles;
    scanner.RestoreRange(int(before));
    scanner.ScanLine<true>(line, [&](qsizetype, qsizetype length, TGMLTokenKind kind) {
        styles.insert(styles.end(), size_t(length), styleOf[quint8(kind)]);
    });
    styles.push_back(char(scanner.CurrentRange()));
    return styles;
}

// The whole-line styles of the line at `line`, and the range after it, in a
// buffer whose room around the line holds a pattern that must survive in
// front of the line.
std::vector<char> stylesOfLine(
    TSynGMLSyn &scanner, const char *line, TGMLRange before, const scan::StyleOfKind &styleOf)
{
    const auto size = qsizetype(std::strlen(line));
    std::vector<char> buffer(size_t(scan::kStyleRoom + size + scan::kStyleRoom));
    for (size_t i = 0; i < buffer.size(); ++i)
        buffer[i] = char(100 + i % 7);
    const std::vector<char> pattern = buffer;
    scanner.RestoreRange(int(before));
    const qsizetype end = scanner.StyleLine(line, buffer.data() + scan::kStyleRoom, styleOf);
    EXPECT_EQ(end, size);
    EXPECT_TRUE(std::equal(buffer.begin(), buffer.begin() + scan::kStyleRoom, pattern.begin()));
    std::vector<char> styles(
        buffer.begin() + scan::kStyleRoom, buffer.begin() + scan::kStyleRoom + size);
    styles.push_back(char(scanner.CurrentRange()));
    return styles;
}

// A style for each kind, with Other drawn as an identifier (as in the
// editor) or not.
scan::StyleOfKind stylesOfKinds(bool otherAsIdentifier)
{
    scan::StyleOfKind styles {};
    for (int kind = 0; kind < gmlTokenKindCount; ++kind)
        styles[kind] = char(kind + 1);
    if (otherAsIdentifier)
        styles[quint8(TGMLTokenKind::Other)] = styles[quint8(TGMLTokenKind::Identifier)];
    return styles;
}

// A line's whole-line styles are those of its tokens, in every range it
// may start in, wherever it lies: in a heap buffer of exactly its size, and
// at each of the 64 offsets from either edge of a page that cannot be read
// past.
void expectStylesOfTokens(GuardedPage &page, TSynGMLSyn &scanner, const std::string &line)
{
    SCOPED_TRACE(line);
    const std::vector<char> heap(line.c_str(), line.c_str() + line.size() + 1);
    for (const TGMLRange before :
        { TGMLRange::Normal, TGMLRange::BlockComment, TGMLRange::InString }) {
        // Styles that draw other characters unlike identifiers take the
        // token-by-token way, wherever the line lies.
        const scan::StyleOfKind distinct = stylesOfKinds(false);
        ASSERT_EQ(stylesOfLine(scanner, heap.data(), before, distinct),
            stylesOfTokens(scanner, heap.data(), before, distinct));
        const scan::StyleOfKind styleOf = stylesOfKinds(true);
        const std::vector<char> expected = stylesOfTokens(scanner, heap.data(), before, styleOf);
        ASSERT_EQ(stylesOfLine(scanner, heap.data(), before, styleOf), expected);
        for (size_t offset = 0; offset < 64; ++offset) {
            ASSERT_EQ(stylesOfLine(scanner, page.atStart(line, offset), before, styleOf), expected)
                << "from the page's start " << offset;
            ASSERT_EQ(stylesOfLine(scanner, page.atEnd(line, offset), before, styleOf), expected)
                << "from the page's end " << offset;
        }
    }
}

// Whether `word` is the catalogue word `padded`, by the scalar loop and by
// the vector comparison, with the word against the page's end and elsewhere.
void expectSameComparison(GuardedPage &page, const char *padded, const std::string &word)
{
    for (size_t gap = 0; gap < 40; ++gap) {
        const char *at = page.atEnd(word, gap);
        const auto length = qsizetype(word.size());
        ASSERT_EQ(scan::ends::equalsPadded(padded, at, length),
            scan::scalar::equalsPadded(padded, at, length))
            << word << " " << padded << " " << gap;
    }
}

// Strings and comments that run to the line's end, every kind of token
// against the zero, and stops on either side of 16-byte boundaries.
std::vector<std::string> edgeLines()
{
    const std::string block16(16, 'a');
    return {
        "",
        "\"",
        "\"abc",
        "\"" + block16 + block16,
        "/*",
        "/* open to the end",
        "// to the end" + block16,
        "/" + block16 + "*",
        "*/",
        block16 + "*/ x",
        "x = \"a\" + /* b */ c; // d",
        "a",
        "draw_text",
        "1",
        "+",
        " ",
        "\t",
        "\"s\"",
        "/",
        "\r",
        "\n",
        "\r\n",
        "\xc3\xa9",
        "\"" + std::string(14, 'b') + "\"",
        "\"" + std::string(15, 'b') + "\"",
        "\"" + std::string(16, 'b') + "\r",
        "/*" + std::string(13, 'c') + "*" + std::string(16, 'c') + "*/",
        "//" + std::string(30, '*') + "\n//",
    };
}

// Short lines of random bytes, leaning on those that start and end
// constructs.
std::vector<std::string> randomLines()
{
    std::mt19937 random(20261215);
    const char special[] = { '/', '*', '"', '\r', '\n', ' ', 'a', '\xc3', '\x80' };
    std::vector<std::string> lines;
    for (int round = 0; round < 3000; ++round) {
        std::string line(random() % 48, ' ');
        for (char &c : line)
            c = random() % 2 ? char(random() % 255 + 1) : special[random() % std::size(special)];
        lines.push_back(line);
    }
    return lines;
}

TEST(TokenEnds, VectorSearchesMatchTheScalarLoopsAndStayInsideTheLinesPage)
{
    GuardedPage page;
    TSynGMLSyn scanner;
    for (const std::string &line : edgeLines())
        expectSameEverywhere(page, scanner, line);
    for (const std::string &line : randomLines())
        expectSameEverywhere(page, scanner, line);

    // Catalogue words, their prefixes and longer words, against zero-padded
    // words; the comparison takes at most 31 bytes.
    alignas(32) char padded[32] = {};
    for (const char *word : { "if", "draw_text", "action_draw_health", "x" }) {
        std::memset(padded, 0, sizeof padded);
        std::copy_n(word, std::strlen(word), padded);
        for (const std::string &candidate :
            { std::string(word), std::string(word) + "_", std::string(word).substr(1),
                std::string(word, std::strlen(word) - 1), std::string(31, 'z'), std::string() })
            expectSameComparison(page, padded, candidate);
    }
}

// Whole-line styles: names are looked up from their own bytes, so the
// lines below put catalogue words, their neighbours and leading digits
// across 64-byte boundaries and against the page's edges.
std::vector<std::string> wholeLineCases()
{
    const std::string spaces60(60, ' ');
    std::vector<std::string> lines = edgeLines();
    for (const std::string &line : std::initializer_list<std::string> {
             spaces60 + "draw_text(x)",
             std::string(62, '+') + "if1 1if",
             std::string(63, '9') + "x9",
             "ev_user0 ev_user15 ev_user1 ev_user16 c_red c_redx C_RED",
             "a" + std::string(70, 'b') + " " + std::string(31, 'c') + " " + std::string(32, 'd'),
             "var i; for (i = 0; i < 10; i += 1) { speed += 0.5; }",
             "$C11E85 2x x2 _ __ _9 9_ \xc3\xa9if if\xc3\xa9",
             "show_message(\"a\" + string(score)) /* b */ c // d",
         })
        lines.push_back(line);
    // Random lines of GML pieces, long enough to span several groups.
    const char *pieces[] = { "draw_text", "if", "x", "ev_user12", "_", "c_red", "global", "1", "09",
        "$", "(", "+", " ", "\t", "/", "*", "\"", "/*", "*/", "//", "\r", "\n", "\xc3\xa9",
        "my_name", "instance_destroy", "vk_left" };
    std::mt19937 random(20261216);
    for (int round = 0; round < 300; ++round) {
        std::string line;
        for (int n = int(random() % 60); n > 0; --n)
            line += pieces[random() % std::size(pieces)];
        lines.push_back(line);
    }
    for (const std::string &line : randomLines())
        lines.push_back(line);
    return lines;
}

// Every whole-line styler the machine runs gives the same styles; those it
// cannot run are skipped.
class WholeLines : public testing::TestWithParam<scan::Level> {
protected:
    void SetUp() override
    {
        if (GetParam() > scan::machineLevel())
            GTEST_SKIP() << "this machine cannot run the styler";
        scanner.SetStylerLevel(GetParam());
        ASSERT_EQ(scanner.StylerLevel(), GetParam());
    }

    TSynGMLSyn scanner;
};

std::string levelName(const testing::TestParamInfo<scan::Level> &info)
{
    switch (info.param) {
    case scan::Level::Portable:
        return "Portable";
    case scan::Level::Sse2:
        return "Sse2";
    case scan::Level::Avx512:
        return "Avx512";
    }
    return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(TokenEnds, WholeLines,
    testing::Values(scan::Level::Portable, scan::Level::Sse2, scan::Level::Avx512), levelName);

TEST_P(WholeLines, StylesAreThoseOfTheTokensWhereverTheLineLies)
{
    GuardedPage page;
    for (const std::string &line : wholeLineCases())
        expectStylesOfTokens(page, scanner, line);
}

// Every catalogue word, which the stylers find through their own index of
// the words, in the style of its kind, and so are its neighbours that are
// no words (a letter more or less).
TEST_P(WholeLines, EveryCatalogueWordIsDrawnInItsKindsStyle)
{
    const scan::StyleOfKind styleOf = stylesOfKinds(true);
    for (const CatalogueList &list : catalogueLists()) {
        for (const char *word : list.words) {
            const std::string line = std::string(word) + " " + std::string(word).substr(1) + " "
                + word + "z (" + word + ")";
            SCOPED_TRACE(line);
            const std::vector<char> styles
                = stylesOfLine(scanner, line.c_str(), TGMLRange::Normal, styleOf);
            ASSERT_EQ(styles, stylesOfTokens(scanner, line.c_str(), TGMLRange::Normal, styleOf));
            ASSERT_EQ(styles[0], styleOf[quint8(list.kind)]);
        }
    }
}

// A run of lines laid out as the editor's batch lays them: each line ends
// with a zero, and after every other line a second zero stands for the
// second byte of a two-byte line break, which the caller skips.
struct LineRun {
    std::string text;
    std::vector<qsizetype> starts; // of each line, then one past the text
};

LineRun lineRun(const std::vector<std::string> &lines)
{
    LineRun run;
    for (size_t n = 0; n < lines.size(); ++n) {
        run.starts.push_back(qsizetype(run.text.size()));
        run.text += lines[n];
        run.text += n % 2 ? std::string(2, '\0') : std::string(1, '\0');
    }
    run.starts.push_back(qsizetype(run.text.size()));
    // The last zero is the one the placement puts after the text.
    run.text.pop_back();
    return run;
}

// The run styled in one call from `before`, stopped after `stopAfter`
// lines: each line's styles followed by the range after it, as
// stylesOfLine gives them, and the line's end. The caller marks the bytes
// between lines as the editor marks its line breaks.
std::vector<char> stylesOfRun(TSynGMLSyn &scanner, const char *text, const LineRun &run,
    size_t stopAfter, TGMLRange before, const scan::StyleOfKind &styleOf)
{
    const auto size = qsizetype(run.text.size());
    std::vector<char> buffer(size_t(scan::kStyleRoom + size + 1 + scan::kStyleRoom));
    for (size_t i = 0; i < buffer.size(); ++i)
        buffer[i] = char(100 + i % 7);
    const std::vector<char> pattern = buffer;
    char *styles = buffer.data() + scan::kStyleRoom;
    std::vector<qsizetype> ends;
    std::vector<char> ranges;
    scanner.RestoreRange(int(before));
    scanner.StyleLines(text, 0, styles, styleOf, [&](qsizetype end, int range) {
        const qsizetype next = run.starts[ends.size() + 1];
        ends.push_back(end);
        ranges.push_back(char(range));
        std::memset(styles + end, 'Z', size_t(next - end));
        return ends.size() < stopAfter ? next : qsizetype(-1);
    });
    EXPECT_TRUE(std::equal(buffer.begin(), buffer.begin() + scan::kStyleRoom, pattern.begin()));
    EXPECT_EQ(char(scanner.CurrentRange()), ranges.back());
    std::vector<char> result;
    for (size_t n = 0; n < ends.size(); ++n) {
        const qsizetype start = run.starts[n];
        const qsizetype next = run.starts[n + 1];
        result.insert(result.end(), styles + start, styles + ends[n]);
        result.push_back(ranges[n]);
        // The line's end, and the marks between lines left as made.
        result.push_back(char(ends[n] - start));
        EXPECT_TRUE(std::all_of(styles + ends[n], styles + next, [](char c) { return c == 'Z'; }));
    }
    return result;
}

// Each line of the run styled on its own by StyleLine, the range carried
// from line to line: the reference for the run in one call.
std::vector<char> stylesLineByLine(TSynGMLSyn &scanner, const std::vector<std::string> &lines,
    size_t stopAfter, TGMLRange before, const scan::StyleOfKind &styleOf)
{
    std::vector<char> result;
    TGMLRange range = before;
    for (size_t n = 0; n < stopAfter; ++n) {
        const std::vector<char> styles = stylesOfLine(scanner, lines[n].c_str(), range, styleOf);
        result.insert(result.end(), styles.begin(), styles.end());
        result.push_back(char(lines[n].size()));
        range = TGMLRange(quint8(styles.back()));
    }
    return result;
}

// Runs of the lines above styled in one call give each line the styles,
// end and range that StyleLine gives it line by line, whether the call
// goes to the run's end or is stopped halfway, in every range the run may
// start in, and wherever the run lies: in a heap buffer of exactly its
// size and at each of the 64 offsets from either edge of a page that
// cannot be read past.
void expectRunStyledAsLineByLine(
    GuardedPage &page, TSynGMLSyn &scanner, const std::vector<std::string> &lines)
{
    const size_t count = lines.size();
    const LineRun run = lineRun(lines);
    std::vector<char> text(run.text.begin(), run.text.end());
    text.push_back('\0');
    for (const TGMLRange before :
        { TGMLRange::Normal, TGMLRange::BlockComment, TGMLRange::InString }) {
        for (const scan::StyleOfKind &styleOf : { stylesOfKinds(true), stylesOfKinds(false) }) {
            for (const size_t stopAfter : { count, (count + 1) / 2 }) {
                ASSERT_EQ(stylesOfRun(scanner, text.data(), run, stopAfter, before, styleOf),
                    stylesLineByLine(scanner, lines, stopAfter, before, styleOf));
            }
        }
        const scan::StyleOfKind styleOf = stylesOfKinds(true);
        const std::vector<char> expected = stylesLineByLine(scanner, lines, count, before, styleOf);
        for (size_t offset = 0; offset < 64; ++offset) {
            ASSERT_EQ(
                stylesOfRun(scanner, page.atStart(run.text, offset), run, count, before, styleOf),
                expected)
                << "from the page's start " << offset;
            ASSERT_EQ(
                stylesOfRun(scanner, page.atEnd(run.text, offset), run, count, before, styleOf),
                expected)
                << "from the page's end " << offset;
        }
    }
}

TEST_P(WholeLines, ConsecutiveLinesStyledInOneCallAreStyledAsLineByLine)
{
    GuardedPage page;
    const std::vector<std::string> cases = wholeLineCases();
    for (size_t first = 0, count = 1; first < cases.size(); first += count, count = count % 6 + 1) {
        // Runs of one to six lines, short enough for the page.
        std::vector<std::string> lines;
        for (size_t n = first, bytes = 0; n < std::min(first + count, cases.size()); ++n) {
            bytes += cases[n].size() + 2;
            if (bytes > 2048 && !lines.empty())
                break;
            lines.push_back(cases[n]);
        }
        count = lines.size();
        SCOPED_TRACE(first);
        expectRunStyledAsLineByLine(page, scanner, lines);
        if (HasFatalFailure())
            return;
    }
}

} // namespace
} // namespace zarvane
