// The statements of GML, as Game Maker 5 to 8 and GameMaker: Studio 1.x
// read them: semicolons are optional, "begin" and "end" are braces, "then"
// may follow a condition and conditions need no brackets.

#include "language/core/gmlparser.h"

namespace zarvane {

namespace {

using K = GmlTokenKind;

// Words that begin a statement wherever they stand.
bool isStatementWord(K kind)
{
    // Recovery stops before any of these words, wherever they stand on the line.
    switch (kind) {
    case K::If:
    case K::Else:
    case K::While:
    case K::Do:
    case K::Until:
    case K::For:
    case K::Repeat:
    case K::With:
    case K::Switch:
    case K::Case:
    case K::Default:
    case K::Break:
    case K::Continue:
    case K::Exit:
    case K::Return:
    case K::Var:
    case K::GlobalVar:
    case K::Enum:
        return true;
    default:
        return false;
    }
}

// Tokens that begin an assignment, a call or "++"/"--".
bool beginsSimpleStatement(K kind)
{
    // skipToStatement takes these as a new statement only at the start of a line, since in the
    // middle of a line they most likely belong to the broken one.
    return isNameWord(kind) || kind == K::LeftParen || kind == K::PlusPlus || kind == K::MinusMinus;
}

bool closesBlock(K kind)
{
    // EndOfText and "#define" also end every open block, so an unclosed block never swallows the
    // next script.
    return kind == K::RightBrace || kind == K::End || kind == K::EndOfText || kind == K::Define;
}

bool isAssignment(K kind)
{
    // Relies on the assignment token kinds being one contiguous run in the enum, from Assign to
    // CaretAssign.
    return kind >= K::Assign && kind <= K::CaretAssign;
}

bool isAssignable(GmlNodeKind kind)
{
    // Missing is accepted so that a target already reported as missing does not bring a second
    // problem.
    return kind == GmlNodeKind::Name || kind == GmlNodeKind::Member || kind == GmlNodeKind::Index
        || kind == GmlNodeKind::Missing;
}

} // namespace

// A statement, and after a mistake in it the rest of its line, passed over
// quietly up to where the next statement can begin: one mistake, one
// problem.
void GmlParser::parseStatementWithRecovery()
{
    // Cleared first, so only a failure inside this statement triggers the skip.
    m_statementFailed = false;
    parseStatement();
    if (m_statementFailed) {
        m_statementFailed = false;
        const qsizetype first = m_pos;
        const qsizetype firstNode = nodeCount();
        skipToStatement();
        // The Skipped node is added only if tokens were passed, and it takes over any nodes built
        // from firstNode on.
        if (m_pos > first)
            addNode(GmlNodeKind::Skipped, K::EndOfText, first, firstNode);
    }
}

void GmlParser::skipToStatement()
{
    // Block openers and closers are left for the caller; a ";" is consumed and ends the skip.
    while (!closesBlock(m_kind) && m_kind != K::LeftBrace && m_kind != K::Begin) {
        if (accept(K::Semicolon))
            return;
        if (isStatementWord(m_kind) || (atLineStart() && beginsSimpleStatement(m_kind)))
            return;
        advance();
    }
}

void GmlParser::parseStatement()
{
    // Above the nesting limit the statement is skipped rather than parsed, so deep input cannot
    // exhaust the stack; m_depth is not raised on this path.
    if (m_depth >= kDeepestNesting) {
        parseSkipped(GmlProblem::TooDeeplyNested);
        return;
    }
    // Raised here and lowered below around every branch, so m_depth counts the statements being
    // parsed right now.
    ++m_depth;
    switch (m_kind) {
    case K::LeftBrace:
    case K::Begin:
        parseBlock();
        break;
    case K::If:
        parseIf();
        break;
    case K::While:
        parseLoop(GmlNodeKind::While);
        break;
    case K::Repeat:
        parseLoop(GmlNodeKind::Repeat);
        break;
    case K::With:
        parseLoop(GmlNodeKind::With);
        break;
    case K::Do:
        parseDoUntil();
        break;
    case K::For:
        parseFor();
        break;
    case K::Switch:
        parseSwitch();
        break;
    case K::Case:
    case K::Default:
        parseLabel();
        break;
    case K::Return:
        parseReturn();
        break;
    case K::Var:
        parseDeclaration(GmlNodeKind::VarDeclaration);
        break;
    case K::GlobalVar:
        parseDeclaration(GmlNodeKind::GlobalVarDeclaration);
        break;
    case K::Enum:
        parseEnum();
        break;
    default:
        parseOtherStatement();
        break;
    }
    --m_depth;
}

void GmlParser::parseOtherStatement()
{
    const qsizetype first = m_pos;
    const qsizetype firstNode = nodeCount();
    switch (m_kind) {
    case K::Break:
    case K::Continue:
    case K::Exit:
    case K::Semicolon: {
        // The word is kept because advance replaces m_kind.
        const K word = m_kind;
        advance();
        // A bare ";" is an Empty statement in itself; break, continue and exit may each take one
        // ";" after them.
        if (word != K::Semicolon)
            acceptSemicolon();
        const GmlNodeKind kind = word == K::Break ? GmlNodeKind::Break
            : word == K::Continue                 ? GmlNodeKind::Continue
            : word == K::Exit                     ? GmlNodeKind::Exit
                                                  : GmlNodeKind::Empty;
        addNode(kind, word, first, firstNode);
        break;
    }
    case K::Else:
        // The statement after a stray "else" is parsed next as a statement of its own, while a
        // stray "until" takes its condition with it.
        parseStrayWord(GmlProblem::ElseWithoutIf, false);
        break;
    case K::Until:
        parseStrayWord(GmlProblem::UntilWithoutDo, true);
        break;
    case K::RightParen:
    case K::RightBracket:
    case K::RightBrace:
    case K::End:
        // Closers that nothing opened; inside a block, parseStatementsUntilClose takes "}" and
        // "end" before they reach this point.
        parseSkipped(GmlProblem::Unmatched);
        break;
    default:
        // Numbers and strings go through parseSimpleStatement so they get NotAStatement over the
        // whole expression instead of UnexpectedToken on one token.
        if (beginsSimpleStatement(m_kind) || m_kind == K::Number || m_kind == K::String)
            parseSimpleStatement();
        else
            parseSkipped(GmlProblem::UnexpectedToken);
        break;
    }
}

// A word out of place ("else" without "if"): reported, and what follows it
// is read on as the statement it begins.
void GmlParser::parseStrayWord(GmlProblem problem, bool withExpression)
{
    const qsizetype first = m_pos;
    const qsizetype firstNode = nodeCount();
    report(problem, m_pos);
    advance();
    if (withExpression)
        parseExpression();
    addNode(GmlNodeKind::Skipped, K::EndOfText, first, firstNode);
    // The problem is already reported, so clearing the flag keeps parseStatementWithRecovery from
    // skipping a second time.
    m_statementFailed = false;
}

// A token that begins no statement: reported, and passed over with the rest
// of what cannot be read.
void GmlParser::parseSkipped(GmlProblem problem)
{
    const qsizetype first = m_pos;
    const qsizetype firstNode = nodeCount();
    report(problem, m_pos);
    // Moving past the bad token first ensures progress: a "}" would otherwise stop skipToStatement
    // at once and be met again forever.
    advance();
    skipToStatement();
    addNode(GmlNodeKind::Skipped, K::EndOfText, first, firstNode);
    m_statementFailed = false;
}

void GmlParser::acceptSemicolon()
{
    // Semicolons are optional, so a missing one is never reported.
    accept(K::Semicolon);
}

// The statement after "if (...)", "while (...)" and the like.
void GmlParser::parseBody()
{
    // A body cut off by a closer is reported, and an Empty node takes its place so the parent
    // still gets a body child.
    if (closesBlock(m_kind)) {
        report(GmlProblem::ExpectedStatement, m_pos);
        addEmpty(GmlNodeKind::Empty);
        return;
    }
    parseStatementWithRecovery();
}

void GmlParser::parseStatementsUntilClose(qsizetype open)
{
    for (;;) {
        if (m_kind == K::RightBrace || m_kind == K::End) {
            // The closer is consumed here, so the Block node ends with it.
            advance();
            return;
        }
        // EndOfText and "#define" are left unconsumed for the outer level, and the problem points
        // at the opening token.
        if (m_kind == K::EndOfText || m_kind == K::Define) {
            report(GmlProblem::NeverClosed, open);
            return;
        }
        parseStatementWithRecovery();
    }
}

void GmlParser::parseBlock()
{
    const qsizetype first = m_pos;
    const qsizetype firstNode = nodeCount();
    advance();
    parseStatementsUntilClose(first);
    addNode(GmlNodeKind::Block, K::EndOfText, first, firstNode);
}

void GmlParser::parseIf()
{
    const qsizetype first = m_pos;
    const qsizetype firstNode = nodeCount();
    advance();
    // Brackets round the condition are optional and come from parseExpression, and "then" may
    // follow it.
    parseExpression();
    accept(K::Then);
    parseBody();
    // A nested if tests for "else" before its parent does, so in "if a if b x else y" the else
    // belongs to "if b".
    if (accept(K::Else))
        parseBody();
    addNode(GmlNodeKind::If, K::If, first, firstNode);
}

void GmlParser::parseLoop(GmlNodeKind kind)
{
    const qsizetype first = m_pos;
    const qsizetype firstNode = nodeCount();
    // while, repeat and with share this shape: word, expression, body; the word becomes the node's
    // op.
    const K word = m_kind;
    advance();
    parseExpression();
    parseBody();
    addNode(kind, word, first, firstNode);
}

void GmlParser::parseDoUntil()
{
    const qsizetype first = m_pos;
    const qsizetype firstNode = nodeCount();
    advance();
    parseBody();
    if (accept(K::Until)) {
        parseExpression();
    } else {
        reportMissing(K::Until);
        // A Missing node keeps the children as body and then condition, even without "until".
        addEmpty(GmlNodeKind::Missing);
    }
    acceptSemicolon();
    addNode(GmlNodeKind::DoUntil, K::Do, first, firstNode);
}

// for (start; condition; step) statement; each part may be left empty.
void GmlParser::parseFor()
{
    const qsizetype first = m_pos;
    const qsizetype firstNode = nodeCount();
    advance();
    // The bracket is optional but reported when absent; the closing one is required only when the
    // opening one was there.
    const bool bracket = accept(K::LeftParen);
    if (!bracket)
        reportMissing(K::LeftParen);
    // Init: a lone ";" is consumed and gives Empty; a declaration or simple statement consumes its
    // own ";".
    if (accept(K::Semicolon))
        addEmpty(GmlNodeKind::Empty);
    else if (m_kind == K::Var)
        parseDeclaration(GmlNodeKind::VarDeclaration);
    else
        parseSimpleStatement();
    // An empty condition gives an Empty node but leaves the ";" for the acceptSemicolon below.
    if (m_kind == K::Semicolon) {
        addEmpty(GmlNodeKind::Empty);
    } else {
        parseExpression();
    }
    acceptSemicolon();
    // Every For node has four children: init, condition, step and body.
    if (m_kind == K::RightParen)
        addEmpty(GmlNodeKind::Empty);
    else
        parseSimpleStatement();
    if (bracket)
        expect(K::RightParen);
    parseBody();
    addNode(GmlNodeKind::For, K::For, first, firstNode);
}

void GmlParser::parseSwitch()
{
    const qsizetype first = m_pos;
    const qsizetype firstNode = nodeCount();
    advance();
    parseExpression();
    if (m_kind == K::LeftBrace || m_kind == K::Begin) {
        const qsizetype open = m_pos;
        advance();
        // Counts the switch bodies being parsed, nested blocks inside them included, so parseLabel
        // can tell whether a label has a switch around it.
        ++m_switchDepth;
        parseStatementsUntilClose(open);
        --m_switchDepth;
    } else {
        // Without a brace no statements are read, and the Switch node holds only its expression.
        reportMissing(K::LeftBrace);
    }
    addNode(GmlNodeKind::Switch, K::Switch, first, firstNode);
}

// "case VALUE:" or "default:".
void GmlParser::parseLabel()
{
    const qsizetype first = m_pos;
    const qsizetype firstNode = nodeCount();
    const bool isCase = m_kind == K::Case;
    // A label outside a switch is reported but parsed all the same.
    if (m_switchDepth == 0)
        report(isCase ? GmlProblem::CaseOutsideSwitch : GmlProblem::DefaultOutsideSwitch, m_pos);
    advance();
    if (isCase)
        parseExpression();
    expect(K::Colon);
    addNode(isCase ? GmlNodeKind::CaseLabel : GmlNodeKind::DefaultLabel, K::EndOfText, first,
        firstNode);
}

void GmlParser::parseReturn()
{
    const qsizetype first = m_pos;
    const qsizetype firstNode = nodeCount();
    advance();
    // The value is optional: only a token that can begin an expression is parsed as one.
    if (beginsExpression(m_kind))
        parseExpression();
    acceptSemicolon();
    addNode(GmlNodeKind::Return, K::Return, first, firstNode);
}

// "var a, b = 2" and "globalvar a, b".
void GmlParser::parseDeclaration(GmlNodeKind kind)
{
    const qsizetype first = m_pos;
    const qsizetype firstNode = nodeCount();
    advance();
    do {
        const qsizetype declaratorFirst = m_pos;
        const qsizetype declaratorNode = nodeCount();
        // With no name the loop stops without a Declarator, so "var a," reports ExpectedName at
        // the token after the comma.
        if (!parseName()) {
            report(GmlProblem::ExpectedName, m_pos);
            break;
        }
        // Both "=" and ":=" give an initializer.
        if (accept(K::Assign) || accept(K::ColonAssign))
            parseExpression();
        // The name is the declarator's first child, which declarations() relies on.
        addNode(GmlNodeKind::Declarator, K::EndOfText, declaratorFirst, declaratorNode);
    } while (accept(K::Comma));
    acceptSemicolon();
    addNode(kind, K::EndOfText, first, firstNode);
}

// enum Name { A, B = 3, }
void GmlParser::parseEnum()
{
    const qsizetype first = m_pos;
    const qsizetype firstNode = nodeCount();
    advance();
    if (!parseName())
        report(GmlProblem::ExpectedName, m_pos);
    if (accept(K::LeftBrace)) {
        // After a comma the loop checks for a name again, so a trailing comma before "}" is
        // allowed.
        while (m_kind == K::Name) {
            const qsizetype memberFirst = m_pos;
            const qsizetype memberNode = nodeCount();
            parseName();
            if (accept(K::Assign))
                parseExpression();
            addNode(GmlNodeKind::EnumMember, K::EndOfText, memberFirst, memberNode);
            if (!accept(K::Comma))
                break;
        }
        // The problem lands on whatever stands where "}" should be, and that token is not
        // consumed.
        if (!accept(K::RightBrace))
            report(
                m_kind == K::Name ? GmlProblem::ExpectedName : GmlProblem::UnexpectedToken, m_pos);
    } else {
        reportMissing(K::LeftBrace);
    }
    acceptSemicolon();
    addNode(GmlNodeKind::Enum, K::Enum, first, firstNode);
}

void GmlParser::parseDefine()
{
    const qsizetype first = m_pos;
    const qsizetype firstNode = nodeCount();
    advance();
    // The name is on the "#define" line.
    if (atLineStart() || !parseName())
        report(GmlProblem::ExpectedName, m_pos);
    addNode(GmlNodeKind::Define, K::Define, first, firstNode);
}

bool GmlParser::parseName()
{
    // Nothing is consumed when the token is not a name; the caller decides whether to report it.
    if (m_kind != K::Name)
        return false;
    const qsizetype first = m_pos;
    const qsizetype firstNode = nodeCount();
    advance();
    addNode(GmlNodeKind::Name, K::Name, first, firstNode);
    return true;
}

// An assignment, a call, or "++"/"--" before or after a target; any other
// expression does nothing and is reported.
void GmlParser::parseSimpleStatement()
{
    const qsizetype first = m_pos;
    const qsizetype firstNode = nodeCount();
    if (m_kind == K::PlusPlus || m_kind == K::MinusMinus) {
        // Prefix "++" or "--" is taken as a unary expression with its target.
        parseUnary();
    } else {
        parsePostfix();
        // parsePostfix leaves its result as the last node, so its kind tells what the statement
        // began with.
        const GmlNodeKind target = m_out->nodes.back().kind;
        if (isAssignment(m_kind)) {
            // A wrong target is reported, but the value is still parsed so the statement's extent
            // stays right.
            if (!isAssignable(target))
                report(GmlProblem::CannotAssign, first);
            const K op = m_kind;
            advance();
            parseExpression();
            acceptSemicolon();
            // The node's op is the assignment operator; its children are the target and the value.
            addNode(GmlNodeKind::Assignment, op, first, firstNode);
            return;
        }
        // A call, x++ or x-- is a statement in itself; Missing was already reported.
        if (target != GmlNodeKind::Call && target != GmlNodeKind::Postfix
            && target != GmlNodeKind::Missing) {
            // The rest of the expression is parsed from the operand already built, so the
            // NotAStatement span covers all of it.
            parseBinaryAfter(first, firstNode, 1);
            // Reported only when nothing inside the expression failed already; setting the flag
            // makes recovery skip the rest of the line.
            if (!m_statementFailed) {
                m_lastProblemToken = first;
                m_statementFailed = true;
                const qsizetype start = m_out->tokens[size_t(first)].start;
                reportAt(GmlProblem::NotAStatement, start, m_lastEnd - start);
            }
        }
    }
    acceptSemicolon();
    addNode(GmlNodeKind::ExpressionStatement, K::EndOfText, first, firstNode);
}

} // namespace zarvane
