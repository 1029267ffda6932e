#include "language/core/gmlparser.h"

#include <algorithm>

namespace zarvane {

namespace {

// Tokens are lexed in batches as the parser reaches them: small at first,
// as an edit usually needs few, then larger for a whole text; never very
// large, as the tokens lexed ahead move when a page is full.
constexpr qsizetype kFirstBatch = 256;
constexpr qsizetype kLargestBatch = 4096;

constexpr quint8 kLexicalFlags = TokenUnterminated | TokenRunsIntoName | TokenMalformed;

} // namespace

GmlParser::GmlParser(QByteArrayView text, qsizetype from, GmlParse &out)
    : m_text(text)
    , m_out(&out)
    , m_lexer(text, from)
{
    m_chunkToken = qsizetype(out.tokens.size());
    m_chunkStart = from;
    m_chunkProblem = qsizetype(out.problems.size());
    m_pos = m_chunkToken;
    m_passed = m_chunkToken;
    m_lastEnd = from;
    settle(m_chunkToken);
}

void GmlParser::lexAtLeast(qsizetype index)
{
    while (!m_lexedAll && index >= qsizetype(m_out->tokens.size())) {
        const qsizetype lexed = qsizetype(m_out->tokens.size()) - m_chunkToken;
        const qsizetype batch = std::clamp(lexed, kFirstBatch, kLargestBatch);
        m_lexedAll = !m_lexer.lex(m_out->tokens, batch);
    }
}

void GmlParser::advance()
{
    if (m_kind == GmlTokenKind::EndOfText)
        return;
    m_lastToken = m_pos;
    m_lastEnd = m_token.end();
    settle(m_pos + 1);
}

// Moves to the first token at or after `index` that is not a comment,
// reporting the lexical problems of every token passed on the way.
void GmlParser::settle(qsizetype index)
{
    for (;; ++index) {
        lexAtLeast(index);
        if (index >= qsizetype(m_out->tokens.size())
            || !isComment(m_out->tokens[size_t(index)].kind))
            break;
    }
    for (qsizetype i = m_passed; i < index && i < qsizetype(m_out->tokens.size()); ++i) {
        const GmlToken &t = m_out->tokens[size_t(i)];
        if ((t.flags & kLexicalFlags) || t.kind == GmlTokenKind::Unknown)
            reportLexical(t);
    }
    m_passed = index;
    m_pos = index;
    if (index < qsizetype(m_out->tokens.size()))
        m_token = m_out->tokens[size_t(index)];
    else
        m_token = GmlToken { quint32(m_text.size()), 0, GmlTokenKind::EndOfText, 0 };
    m_kind = m_token.kind;
}

void GmlParser::reportLexical(const GmlToken &token)
{
    if (token.kind == GmlTokenKind::Unknown) {
        reportAt(GmlProblem::UnexpectedCharacter, token.start, token.length);
    } else if (token.flags & TokenUnterminated) {
        // Everything after it is part of it; a missing ")" or "}" at the end
        // is the same mistake.
        m_quietAtEnd = true;
        m_statementFailed = true;
        const bool string = token.kind == GmlTokenKind::String;
        reportAt(string ? GmlProblem::UnterminatedString : GmlProblem::UnterminatedComment,
            token.start, string ? 1 : 2);
    } else if (token.flags & TokenMalformed) {
        reportAt(GmlProblem::MalformedNumber, token.start, token.length);
    } else if (token.flags & TokenRunsIntoName) {
        qsizetype end = token.end();
        while (end < m_text.size() && GmlLexer::isNameByte(uchar(m_text[end])))
            ++end;
        reportAt(GmlProblem::NumberRunsIntoName, token.end(), end - token.end());
    }
}

bool GmlParser::accept(GmlTokenKind kind)
{
    if (m_kind != kind)
        return false;
    advance();
    return true;
}

void GmlParser::expect(GmlTokenKind kind)
{
    if (!accept(kind))
        reportMissing(kind);
}

void GmlParser::reportAt(GmlProblem problem, qsizetype offset, qsizetype length, int count)
{
    m_out->problems.push_back(GmlProblemRecord {
        quint32(offset - m_chunkStart), quint32(length), problem, 0, quint16(count) });
}

// A problem found at the token `tokenIndex`, covering it. There is one per
// place: a second one at the same token is the same mistake seen again.
void GmlParser::report(GmlProblem problem, qsizetype tokenIndex, int count)
{
    const bool atEnd = tokenIndex >= qsizetype(m_out->tokens.size());
    const GmlToken token = atEnd ? m_token : m_out->tokens[size_t(tokenIndex)];
    if (tokenIndex == m_lastProblemToken || token.kind == GmlTokenKind::Unknown
        || (m_quietAtEnd && (atEnd || m_kind == GmlTokenKind::EndOfText)) || m_tooDeepReported)
        return;
    m_tooDeepReported = m_tooDeepReported || problem == GmlProblem::TooDeeplyNested;
    m_lastProblemToken = tokenIndex;
    m_statementFailed = true;
    // Something missing at the end of the text or of a line is shown where
    // it is missing: after the last token.
    const bool missing = problem == GmlProblem::ExpectedExpression
        || problem == GmlProblem::ExpectedName || problem == GmlProblem::ExpectedStatement;
    if (missing
        && (atEnd || token.kind == GmlTokenKind::EndOfText || (token.flags & TokenAtLineStart)))
        reportAt(problem, m_lastEnd, 0, count);
    else
        reportAt(problem, token.start, token.length, count);
}

// A token that should come before the current one: reported where the
// last token ends, which is where it is missing.
void GmlParser::reportMissing(GmlTokenKind kind)
{
    if (m_pos == m_lastProblemToken || m_kind == GmlTokenKind::Unknown
        || (m_quietAtEnd && m_kind == GmlTokenKind::EndOfText) || m_tooDeepReported)
        return;
    m_lastProblemToken = m_pos;
    m_statementFailed = true;
    reportAt(GmlProblem::Missing, m_lastEnd, 0, int(kind));
}

void GmlParser::addNode(
    GmlNodeKind kind, GmlTokenKind op, qsizetype firstToken, qsizetype firstNode)
{
    const qsizetype count = m_lastToken >= firstToken ? m_lastToken + 1 - firstToken : 0;
    m_out->nodes.push_back(GmlNodeRecord { kind, op, quint32(firstToken - m_chunkToken),
        quint32(count), quint32(nodeCount() - firstNode) });
}

// A node with no tokens: an expression that is missing, or an empty part.
void GmlParser::addEmpty(GmlNodeKind kind)
{
    m_out->nodes.push_back(
        GmlNodeRecord { kind, GmlTokenKind::EndOfText, quint32(m_pos - m_chunkToken), 0, 0 });
}

void GmlParser::parseChunk()
{
    // Each chunk is parsed as if it were the first: nothing said about an
    // earlier one changes it, so a chunk that an edit leaves alone stays
    // right.
    m_lastProblemToken = -1;
    m_tooDeepReported = false;
    const auto firstNode = quint32(m_out->nodes.size());
    const auto firstProblem = quint32(m_chunkProblem);
    // A text of nothing but comments is one chunk without a statement.
    if (m_kind == GmlTokenKind::Define)
        parseDefine();
    else if (m_kind != GmlTokenKind::EndOfText)
        parseStatementWithRecovery();

    // The chunk ends where the next token begins, the comments before it
    // included.
    for (qsizetype i = m_chunkToken; i < m_pos; ++i)
        m_out->tokens[size_t(i)].start -= quint32(m_chunkStart);
    std::stable_sort(m_out->problems.begin() + firstProblem, m_out->problems.end(),
        [](const GmlProblemRecord &a, const GmlProblemRecord &b) { return a.offset < b.offset; });
    const qsizetype examined = std::min<qsizetype>(m_token.end() + 1, m_text.size());
    m_out->chunks.push_back(GmlChunk { quint32(m_chunkStart), quint32(m_chunkToken), firstNode,
        firstProblem, quint32(examined - m_chunkStart) });
    m_chunkToken = m_pos;
    m_chunkStart = m_token.start;
    m_chunkProblem = qsizetype(m_out->problems.size());
}

void GmlParser::continueIn(GmlParse &next)
{
    const auto ahead = m_out->tokens.begin() + m_chunkToken;
    next.tokens.assign(ahead, m_out->tokens.end());
    m_out->tokens.erase(ahead, m_out->tokens.end());
    m_out = &next;
    m_pos -= m_chunkToken;
    m_passed -= m_chunkToken;
    m_lastToken = -1;
    m_chunkToken = 0;
    m_chunkProblem = 0;
}

void GmlParser::finish()
{
    m_out->tokens.resize(size_t(m_chunkToken));
}

} // namespace zarvane
