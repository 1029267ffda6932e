#pragma once

#include "language/core/gmldiagnostic.h"
#include "language/core/gmlpages.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace zarvane {

class GmlSyntax;

// A token where it lies in the text.
struct GmlTokenSpan {
    qsizetype start = 0;
    qsizetype end = 0;
    GmlTokenKind kind = GmlTokenKind::EndOfText;
    quint8 flags = 0;
};

// A node of the syntax tree, seen through the GmlSyntax that holds it; valid
// until that syntax changes.
class GmlNode {
public:
    GmlNode() = default;

    bool isValid() const { return m_syntax; }
    GmlNodeKind kind() const;
    GmlTokenKind op() const; // the operator, bracket or word, where the kind has one
    qsizetype start() const; // byte offsets in the text
    qsizetype end() const;
    QByteArrayView text() const;
    qsizetype firstToken() const; // index among all tokens
    qsizetype tokenCount() const;
    QList<GmlNode> children() const;

    friend bool operator==(const GmlNode &a, const GmlNode &b)
    {
        return a.m_syntax == b.m_syntax && a.m_page == b.m_page && a.m_index == b.m_index;
    }

private:
    friend class GmlSyntax;
    GmlNode(const GmlSyntax *syntax, qsizetype page, qsizetype chunk, qsizetype index)
        : m_syntax(syntax)
        , m_page(page)
        , m_chunk(chunk)
        , m_index(index)
    {
    }
    const GmlPage &page() const;
    const GmlNodeRecord &record() const;

    const GmlSyntax *m_syntax = nullptr;
    qsizetype m_page = 0;
    qsizetype m_chunk = 0; // in the page
    qsizetype m_index = 0; // in the page
};

// One script of the text: what comes before the first "#define", and each
// "#define NAME" with what follows it up to the next one.
struct GmlScript {
    QByteArrayView name; // empty for the part before the first "#define"
    qsizetype start = 0;
    qsizetype end = 0;
    QList<GmlNode> statements; // the "#define" line first, where there is one
};

// A statement where it lies, with how many statements hold it.
struct GmlStatementSpan {
    GmlNodeKind kind = GmlNodeKind::Empty;
    qsizetype start = 0;
    qsizetype end = 0;
    int depth = 0;
};

// A name a script declares.
struct GmlDeclaration {
    enum Kind : quint8 { Variable, GlobalVariable, Enum, EnumMember, Script };
    Kind kind = Variable;
    QByteArrayView name;
    qsizetype offset = 0; // of the name
};

// A stretch the editor can fold: a block, a block comment or a script, each
// over more than one line.
struct GmlFoldRange {
    enum Kind : quint8 { Block, Comment, Script };
    Kind kind = Block;
    qsizetype start = 0;
    qsizetype end = 0;
};

// An edit's effect on the parse: the text from `start` to `end` (in the new
// text) was parsed again, as `chunks` top-level items.
struct GmlReparse {
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype chunks = 0;
};

// The parse of a GML text (UTF-8 bytes): its tokens with the comments, its
// syntax tree, its problems, and the queries the editor asks of them. The
// text is parsed as top-level items (statements and "#define" lines), each
// on its own, so that an edit is parsed again only from the item it touches
// up to where the new parse meets the old items again.
class GmlSyntax {
public:
    GmlSyntax() = default;
    explicit GmlSyntax(QByteArray text);

    void setText(QByteArray text);
    const QByteArray &text() const { return m_text; }

    // Replaces `removed` bytes at `offset` by `inserted` and brings the
    // parse up to date; the result equals a parse of the whole new text.
    GmlReparse applyEdit(qsizetype offset, qsizetype removed, QByteArrayView inserted);

    // Tokens, comments and strings included, in text order.
    qsizetype tokenCount() const { return m_pageToken.back(); }
    GmlTokenSpan token(qsizetype index) const;
    // The token that holds the byte at `offset`, or -1 between tokens.
    qsizetype tokenIndexAt(qsizetype offset) const;
    // False inside a string or a comment (also at the end of one that is
    // still open, or of a line comment, where typing goes on inside it).
    bool isInCode(qsizetype offset) const;

    // The tree: scripts, their statements, and the expressions in those.
    QList<GmlScript> scripts() const;
    QList<GmlNode> topLevelNodes() const;

    // Every statement, nested ones included, in text order. A statement
    // ends after its ";" where it has one.
    QList<GmlStatementSpan> statements() const;
    // The statements that overlap the bytes [from, to), found without
    // walking the rest of the text: a reading of a few lines can ask
    // whether it starts and ends where statements do.
    QList<GmlStatementSpan> statementsIn(qsizetype from, qsizetype to) const;
    // The names declared with var, globalvar, enum and #define.
    QList<GmlDeclaration> declarations() const;
    // Where `name` occurs as a name token (not in strings or comments).
    QList<qsizetype> occurrences(QByteArrayView name) const;
    QList<GmlFoldRange> foldRanges() const;
    // For each line, how many blocks, switch labels and bodies of if, while,
    // for, repeat, with and do hold its first token: the indentation a
    // formatter gives it. A line that closes a block has the depth of the
    // line that opened it.
    QList<int> lineDepths() const;

    // Problems in text order.
    QList<GmlDiagnostic> diagnostics() const;
    bool hasErrors() const;

    // The parse as one set of flat lists (a copy), chunk starts in the text
    // and indices counted from the first: the same whatever edits led to
    // it, for tests and for callers that walk the lists themselves.
    GmlParse flatParse() const;

private:
    friend class GmlNode;
    // A chunk: its page and its index there.
    struct ChunkPlace {
        qsizetype page;
        qsizetype chunk;
    };
    ChunkPlace placeOfChunk(qsizetype chunk) const;
    qsizetype chunkAt(qsizetype offset) const;
    qsizetype chunkCount() const { return m_pageChunk.back(); }
    qsizetype chunkStart(ChunkPlace place) const;
    QList<GmlNode> rootsOf(ChunkPlace place) const;
    template <typename F> void forEachChunk(F &&visit) const;
    template <typename F> void forEachToken(F &&visit) const;
    qsizetype resyncChunk(const GmlToken &next, qsizetype after, qsizetype shift) const;
    void splice(
        qsizetype firstChunk, qsizetype endChunk, std::vector<GmlPage> fresh, qsizetype shift);
    void mergeSmallPages(qsizetype first, qsizetype last);
    void replaceText(qsizetype offset, qsizetype removed, QByteArrayView inserted);
    void countPages();

    QByteArray m_text;
    std::vector<GmlPage> m_pages;
    // Where each page's chunks and tokens begin among all; one more entry
    // holds the totals.
    std::vector<qsizetype> m_pageChunk { 0 };
    std::vector<qsizetype> m_pageToken { 0 };
};

// Calls visit(page, chunk, start) for every chunk in text order, with the
// chunk's start in the text.
template <typename F> void GmlSyntax::forEachChunk(F &&visit) const
{
    for (const GmlPage &page : m_pages) {
        for (qsizetype c = 0; c < page.chunkCount(); ++c)
            visit(page, c, page.start + qsizetype(page.parse.chunks[size_t(c)].start));
    }
}

// Calls visit(token, start) for every token in text order, with the
// token's start in the text.
template <typename F> void GmlSyntax::forEachToken(F &&visit) const
{
    forEachChunk([&visit](const GmlPage &page, qsizetype c, qsizetype chunkStart) {
        for (qsizetype i = page.parse.chunks[size_t(c)].firstToken; i < page.tokenEnd(c); ++i) {
            const GmlToken &t = page.parse.tokens[size_t(i)];
            visit(t, chunkStart + qsizetype(t.start));
        }
    });
}

} // namespace zarvane
