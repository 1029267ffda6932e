#include "highlighter/core/scanner.h"
#include "highlighter/core/tokenends.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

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

    // The line and its zero at the start of the readable page.
    const char *atStart(const std::string &line) { return copy(line, m_pages + m_size); }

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

TEST(TokenEnds, VectorSearchesMatchTheScalarLoopsAndStayInsideTheLinesPage)
{
    GuardedPage page;
    TSynGMLSyn scanner;
    // Strings and comments that run to the line's end, every kind of token
    // against the zero, and stops on either side of 16-byte boundaries.
    const std::string block16(16, 'a');
    const std::vector<std::string> lines = {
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
    for (const std::string &line : lines)
        expectSameEverywhere(page, scanner, line);

    // Short lines of random bytes, leaning on those that start and end
    // constructs.
    std::mt19937 random(20261215);
    const char special[] = { '/', '*', '"', '\r', '\n', ' ', 'a', '\xc3', '\x80' };
    for (int round = 0; round < 3000; ++round) {
        std::string line(random() % 48, ' ');
        for (char &c : line)
            c = random() % 2 ? char(random() % 255 + 1) : special[random() % std::size(special)];
        expectSameEverywhere(page, scanner, line);
    }

    // Catalogue words, their prefixes and longer words, against zero-padded
    // words; the comparison takes at most 31 bytes.
    alignas(32) char padded[32] = {};
    for (const char *word : { "if", "draw_text", "action_draw_health", "x" }) {
        std::memset(padded, 0, sizeof padded);
        std::memcpy(padded, word, std::strlen(word));
        for (const std::string candidate :
            { std::string(word), std::string(word) + "_", std::string(word).substr(1),
                std::string(word, std::strlen(word) - 1), std::string(31, 'z'), std::string() })
            expectSameComparison(page, padded, candidate);
    }
}

} // namespace
} // namespace zarvane
