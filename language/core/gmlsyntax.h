#pragma once

#include "language/core/gmldiagnostic.h"
#include "language/core/gmlparser.h"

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
        return a.m_syntax == b.m_syntax && a.m_index == b.m_index;
    }

private:
    friend class GmlSyntax;
    GmlNode(const GmlSyntax *syntax, qsizetype chunk, qsizetype index)
        : m_syntax(syntax)
        , m_chunk(chunk)
        , m_index(index)
    {
    }
    const GmlNodeRecord &record() const;

    const GmlSyntax *m_syntax = nullptr;
    qsizetype m_chunk = 0;
    qsizetype m_index = 0;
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
    qsizetype tokenCount() const { return qsizetype(m_parse.tokens.size()); }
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

    // The flat lists the parser made, for tests and for callers that walk
    // them fast.
    const GmlParse &parse() const { return m_parse; }

private:
    friend class GmlNode;
    qsizetype chunkOfToken(qsizetype index) const;
    qsizetype chunkAt(qsizetype offset) const;
    qsizetype tokenEnd(qsizetype chunk) const;
    qsizetype nodeEnd(qsizetype chunk) const;
    qsizetype problemEnd(qsizetype chunk) const;
    QList<GmlNode> rootsOf(qsizetype chunk) const;
    qsizetype resyncChunk(const GmlToken &next, qsizetype after, qsizetype shift) const;
    void splice(qsizetype firstChunk, qsizetype endChunk, GmlParse &fresh, qsizetype shift);

    QByteArray m_text;
    GmlParse m_parse;
};

} // namespace zarvane
