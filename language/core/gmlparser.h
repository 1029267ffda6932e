#pragma once

#include "language/core/gmldiagnostic.h"
#include "language/core/gmllexer.h"
#include "language/core/gmlnode.h"

#include <QByteArrayView>

#include <vector>

namespace zarvane {

// One top-level item of a script: a statement, or a "#define" line, with the
// comments that follow it. Its tokens, nodes and problems are kept relative
// to it (token starts and problem offsets from `start`, token indices from
// `firstToken`), so that moving it moves none of them. `examined` is how
// far past `start` its parse looked: an edit before that point can change
// it, an edit after it cannot.
struct GmlChunk {
    quint32 start;
    quint32 firstToken;
    quint32 firstNode;
    quint32 firstProblem;
    quint32 examined;

    friend bool operator==(const GmlChunk &, const GmlChunk &) = default;
};

// What a parse produces: flat lists, each chunk's part after the previous
// chunk's. The parser writes chunk starts as offsets in the text.
struct GmlParse {
    std::vector<GmlToken> tokens;
    std::vector<GmlNodeRecord> nodes;
    std::vector<GmlProblemRecord> problems;
    std::vector<GmlChunk> chunks;
};

// A hand-written recursive-descent parser that is never stopped by a
// mistake: it reports it once, passes over what it cannot read, and goes on
// at the next statement. It parses one chunk at a time from a given start,
// so that an edit is parsed again from the chunk it touches only until the
// parse meets the old chunks again.
class GmlParser {
public:
    // Deeper nesting than this is no script a person wrote; it is reported
    // instead of running out of stack.
    static constexpr int kDeepestNesting = 400;

    // `from` is 0 or the start of a token that begins a top-level item.
    GmlParser(QByteArrayView text, qsizetype from, GmlParse &out);

    bool atEnd() const { return m_kind == GmlTokenKind::EndOfText; }

    // Parses the next top-level item into the output; at the end, a chunk
    // of the comments that remain (a text holds at least one chunk).
    void parseChunk();

    // The token the next chunk begins with, its start in the text; the end
    // of the text (and kind EndOfText) at the end.
    const GmlToken &nextToken() const { return m_token; }

    // Goes on writing into `next` (empty): the tokens lexed ahead move
    // there, and the chunks that follow count their indices from it.
    void continueIn(GmlParse &next);

    // Drops the tokens lexed beyond the last chunk.
    void finish();

private:
    // The token cursor (gmlparser.cpp).
    void advance();
    void settle(qsizetype index);
    void lexAtLeast(qsizetype index);
    void reportLexical(const GmlToken &token);
    bool accept(GmlTokenKind kind);
    void expect(GmlTokenKind kind);
    void report(GmlProblem problem, qsizetype tokenIndex, int count = 0);
    void reportAt(GmlProblem problem, qsizetype offset, qsizetype length, int count = 0);
    void reportMissing(GmlTokenKind kind);
    void addNode(GmlNodeKind kind, GmlTokenKind op, qsizetype firstToken, qsizetype firstNode);
    void addEmpty(GmlNodeKind kind);
    qsizetype nodeCount() const { return qsizetype(m_out->nodes.size()); }
    bool atLineStart() const { return m_token.flags & TokenAtLineStart; }

    // Statements (gmlstatements.cpp).
    void parseStatementWithRecovery();
    void parseStatement();
    void parseOtherStatement();
    void parseStatementsUntilClose(qsizetype open);
    void parseBody();
    void parseBlock();
    void parseIf();
    void parseLoop(GmlNodeKind kind);
    void parseDoUntil();
    void parseFor();
    void parseSwitch();
    void parseLabel();
    void parseReturn();
    void parseDeclaration(GmlNodeKind kind);
    void parseEnum();
    void parseDefine();
    void parseSimpleStatement();
    void parseStrayWord(GmlProblem problem, bool withExpression);
    void parseSkipped(GmlProblem problem);
    void skipToStatement();
    void acceptSemicolon();
    bool parseName();

    // Expressions (gmlexpressions.cpp).
    void parseExpression();
    void parseConditional();
    void parseBinary(int minPrecedence);
    void parseBinaryAfter(qsizetype firstToken, qsizetype firstNode, int minPrecedence);
    void parseUnary();
    void parsePostfix();
    void parsePostfixAfter(qsizetype firstToken, qsizetype firstNode);
    void parsePrimary();
    void parseParenthesized();
    void parseArguments(qsizetype firstToken, qsizetype firstNode);
    void parseIndices(qsizetype firstToken, qsizetype firstNode);
    void checkArgumentCount(qsizetype calleeToken, int count);
    static bool beginsExpression(GmlTokenKind kind);

    QByteArrayView m_text;
    GmlParse *m_out;
    GmlLexer m_lexer;
    bool m_lexedAll = false;

    qsizetype m_pos = 0; // index of the current token, never a comment
    GmlToken m_token {}; // the current token, its start in the text
    GmlTokenKind m_kind = GmlTokenKind::EndOfText;
    qsizetype m_lastToken = -1; // the last token consumed
    qsizetype m_lastEnd = 0; // where it ends in the text
    qsizetype m_passed = 0; // tokens up to here had their lexical problems reported

    qsizetype m_chunkToken = 0;
    qsizetype m_chunkStart = 0;
    qsizetype m_chunkProblem = 0;

    qsizetype m_lastProblemToken = -1; // one problem per place
    bool m_statementFailed = false;
    bool m_quietAtEnd = false; // a string or comment ran to the end
    int m_depth = 0; // statements and expressions open, against running out of stack
    bool m_tooDeepReported = false; // then the rest of the chunk is not read closely
    int m_switchDepth = 0;
};

} // namespace zarvane
