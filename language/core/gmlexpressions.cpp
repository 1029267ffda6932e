// The expressions of GML. "=" inside an expression compares; "and", "or",
// "xor", "not", "div" and "mod" are words for operators; "<>" is "!=".

#include "language/core/builtinfunctions.h"
#include "language/core/gmlparser.h"

#include <array>

namespace zarvane {

namespace {

using K = GmlTokenKind;

// The largest number of arguments a call may have.
constexpr int kMostArguments = 16;

// How tightly each binary operator binds; 0 for tokens that are none.
// Game Maker binds the bitwise operators tighter than comparisons.
constexpr std::array<quint8, 256> kPrecedence = [] {
    // Every kind starts at 0, so any token not listed ends a binary expression in
    // parseBinaryAfter. Assign shares level 4 with the comparisons, so "a = b + 1" inside an
    // expression compares a with b + 1. Since Pipe is 5, "a < b | c" groups as a < (b | c).
    std::array<quint8, 256> p {};
    auto set = [&p](std::initializer_list<K> kinds, quint8 level) {
        for (K k : kinds)
            p[size_t(k)] = level;
    };
    set({ K::OrOr, K::Or }, 1);
    set({ K::XorXor, K::Xor }, 2);
    set({ K::AndAnd, K::And }, 3);
    set({ K::Less, K::LessEqual, K::Greater, K::GreaterEqual, K::Equal, K::NotEqual, K::Assign },
        4);
    set({ K::Pipe }, 5);
    set({ K::Caret }, 6);
    set({ K::Amp }, 7);
    set({ K::ShiftLeft, K::ShiftRight }, 8);
    set({ K::Plus, K::Minus }, 9);
    set({ K::Star, K::Slash, K::Div, K::Mod, K::Percent }, 10);
    return p;
}();

// "++" and "--" count as prefix operators here, so "++x" becomes a Unary node.
bool isUnaryOperator(K kind)
{
    switch (kind) {
    case K::Minus:
    case K::Plus:
    case K::Bang:
    case K::Tilde:
    case K::Not:
    case K::PlusPlus:
    case K::MinusMinus:
        return true;
    default:
        return false;
    }
}

// Takes the kinds from LeftBracket to ArrayAccessor as one run, so a plain "[" and the accessor
// brackets all open an index.
bool isIndexBracket(K kind)
{
    return kind >= K::LeftBracket && kind <= K::ArrayAccessor;
}

} // namespace

// Lets parseArguments tell two expressions side by side, which means a comma is missing.
bool GmlParser::beginsExpression(GmlTokenKind kind)
{
    return isNameWord(kind) || kind == K::Number || kind == K::String || kind == K::LeftParen
        || isUnaryOperator(kind);
}

// Past kDeepestNesting no token is read and a Missing node takes the expression's place, so the
// caller still gets an operand and the recursion stays bounded.
void GmlParser::parseExpression()
{
    if (m_depth >= kDeepestNesting) {
        report(GmlProblem::TooDeeplyNested, m_pos);
        addEmpty(GmlNodeKind::Missing);
        return;
    }
    ++m_depth;
    const qsizetype first = m_pos;
    const qsizetype firstNode = nodeCount();
    parseBinary(1);
    // The branches are whole expressions, so "a ? b : c ? d : e" nests to the right.
    if (accept(K::Question)) {
        parseExpression();
        expect(K::Colon);
        parseExpression();
        addNode(GmlNodeKind::Conditional, K::Question, first, firstNode);
    }
    --m_depth;
}

void GmlParser::parseBinary(int minPrecedence)
{
    const qsizetype first = m_pos;
    const qsizetype firstNode = nodeCount();
    parseUnary();
    parseBinaryAfter(first, firstNode, minPrecedence);
}

// The operators after a left operand already parsed from `first`.
void GmlParser::parseBinaryAfter(qsizetype first, qsizetype firstNode, int minPrecedence)
{
    for (;;) {
        // This is precedence climbing. The right operand is parsed at precedence + 1, which makes
        // each level left-associative. For "1 - 2 - 3", the inner call at level 10 stops at the
        // second Minus, 1 - 2 is built, and the loop then builds (1 - 2) - 3. For "1 + 2 * 3", the
        // right operand at level 10 takes 2 * 3 whole.
        const int precedence = kPrecedence[size_t(m_kind)];
        if (precedence == 0 || precedence < minPrecedence)
            return;
        const K op = m_kind;
        advance();
        parseBinary(precedence + 1);
        addNode(GmlNodeKind::Binary, op, first, firstNode);
    }
}

void GmlParser::parseUnary()
{
    if (!isUnaryOperator(m_kind)) {
        parsePostfix();
        return;
    }
    const qsizetype first = m_pos;
    const qsizetype firstNode = nodeCount();
    const K op = m_kind;
    advance();
    // A run of prefix operators such as "- - - x" recurses without passing through
    // parseExpression, so depth is checked here as well.
    if (m_depth >= kDeepestNesting) {
        report(GmlProblem::TooDeeplyNested, m_pos);
        addEmpty(GmlNodeKind::Missing);
    } else {
        ++m_depth;
        parseUnary();
        --m_depth;
    }
    addNode(GmlNodeKind::Unary, op, first, firstNode);
}

void GmlParser::parsePostfix()
{
    const qsizetype first = m_pos;
    const qsizetype firstNode = nodeCount();
    parsePrimary();
    parsePostfixAfter(first, firstNode);
}

void GmlParser::parsePostfixAfter(qsizetype first, qsizetype firstNode)
{
    for (;;) {
        // A call is chosen only after a name or a member access; after "(a)" a "(" ends the chain.
        // Each link, as in "a.b[0].f(1)", spans from the same first token.
        const GmlNodeKind last = m_out->nodes.back().kind;
        if (m_kind == K::Dot) {
            advance();
            if (!parseName())
                report(GmlProblem::ExpectedName, m_pos);
            addNode(GmlNodeKind::Member, K::Dot, first, firstNode);
        } else if (isIndexBracket(m_kind)) {
            parseIndices(first, firstNode);
        } else if (m_kind == K::LeftParen
            && (last == GmlNodeKind::Name || last == GmlNodeKind::Member)) {
            parseArguments(first, firstNode);
        } else if ((m_kind == K::PlusPlus || m_kind == K::MinusMinus) && !atLineStart()) {
            // At the start of a line, "++" belongs to the next statement.
            const K op = m_kind;
            advance();
            addNode(GmlNodeKind::Postfix, op, first, firstNode);
            return;
        } else {
            return;
        }
    }
}

void GmlParser::parsePrimary()
{
    const qsizetype first = m_pos;
    const qsizetype firstNode = nodeCount();
    switch (m_kind) {
    case K::Number:
    case K::String: {
        const K kind = m_kind;
        advance();
        addNode(
            kind == K::Number ? GmlNodeKind::Number : GmlNodeKind::String, kind, first, firstNode);
        return;
    }
    case K::LeftParen:
        advance();
        parseExpression();
        expect(K::RightParen);
        addNode(GmlNodeKind::Parenthesized, K::LeftParen, first, firstNode);
        return;
    default:
        // Anything else is left unread. A Missing node stands in for the expression, and the
        // caller continues from the same token.
        if (isNameWord(m_kind)) {
            const K kind = m_kind;
            advance();
            addNode(GmlNodeKind::Name, kind, first, firstNode);
            return;
        }
        report(GmlProblem::ExpectedExpression, m_pos);
        addEmpty(GmlNodeKind::Missing);
        return;
    }
}

// "[i]", "[i, j]" and the accessors "[| i]", "[? key]", "[# i, j]", "[@ i]".
void GmlParser::parseIndices(qsizetype first, qsizetype firstNode)
{
    const K bracket = m_kind;
    advance();
    // At least one expression is parsed, so "[]" reports an expected expression.
    do {
        parseExpression();
    } while (accept(K::Comma));
    expect(K::RightBracket);
    addNode(GmlNodeKind::Index, bracket, first, firstNode);
}

void GmlParser::parseArguments(qsizetype first, qsizetype firstNode)
{
    // Checked before "(" is consumed. Only a callee that is a Name node made from a Name token
    // gets the argument-count check, so "a.f(1)" is never checked.
    const bool callsName
        = m_out->nodes.back().kind == GmlNodeKind::Name && m_out->nodes.back().op == K::Name;
    advance();
    const qsizetype problemsBefore = qsizetype(m_out->problems.size());
    int count = 0;
    bool commaMissing = false;
    if (!accept(K::RightParen)) {
        for (;;) {
            parseExpression();
            // Reported once, at the seventeenth argument; the rest of the call is still parsed.
            if (++count == kMostArguments + 1)
                report(GmlProblem::TooManyArguments, m_lastToken);
            if (accept(K::Comma))
                continue;
            if (accept(K::RightParen))
                break;
            // An expression on the same line, at a token not already blamed by the last problem,
            // is taken as the next argument. Otherwise the call ends with a missing ")" and leaves
            // the token for what follows.
            if (beginsExpression(m_kind) && !atLineStart() && m_pos != m_lastProblemToken) {
                // Two arguments side by side: a comma is missing. Once per
                // call: a stray quote splits a string into several.
                if (!commaMissing)
                    reportMissing(K::Comma);
                commaMissing = true;
                continue;
            }
            reportMissing(K::RightParen);
            break;
        }
    }
    addNode(GmlNodeKind::Call, K::LeftParen, first, firstNode);
    // A mistake among the arguments makes their count a guess.
    if (callsName && qsizetype(m_out->problems.size()) == problemsBefore)
        checkArgumentCount(first, count);
}

// A built-in function called with a number of arguments it never takes.
void GmlParser::checkArgumentCount(qsizetype calleeToken, int count)
{
    // For a plain name call, the call's first token is the name itself.
    const GmlToken &name = m_out->tokens[size_t(calleeToken)];
    const GmlArity *arity = builtinArity(m_text.sliced(name.start, name.length));
    if (arity && !arity->accepts(count))
        reportAt(GmlProblem::WrongArgumentCount, name.start, name.length, count);
}

} // namespace zarvane
