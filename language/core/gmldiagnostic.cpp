/*
 * Turns the parser's compact problem codes into what callers show: a severity and a short English
 * message. messageOf builds the text from three inputs: the problem code, the bytes the problem
 * covers, and a count. For Missing the count holds a token kind; for WrongArgumentCount it holds
 * the number of arguments given. The helpers quoted and missingText render the covered bytes and
 * the token kind. Only a wrong argument count is a warning; every other problem is an error.
 */
#include "language/core/gmldiagnostic.h"

#include "language/core/builtinfunctions.h"
#include "language/core/gmltoken.h"

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

// How a token that is missing is written in a message.
QString missingText(GmlTokenKind kind)
{
    // Kinds without a case here read as the plain word "token", so a Missing message stays
    // readable whatever kind it carries.
    switch (kind) {
    case GmlTokenKind::RightParen:
        return u"')'"_s;
    case GmlTokenKind::LeftParen:
        return u"'('"_s;
    case GmlTokenKind::RightBracket:
        return u"']'"_s;
    case GmlTokenKind::LeftBrace:
        return u"'{'"_s;
    case GmlTokenKind::Colon:
        return u"':'"_s;
    case GmlTokenKind::Comma:
        return u"','"_s;
    case GmlTokenKind::Until:
        return u"'until'"_s;
    default:
        return u"token"_s;
    }
}

// The covered text as a quoted word; the end of the text where it covers
// nothing.
QString quoted(QByteArrayView covered)
{
    // An empty cover means the problem sits at the end of the text, so "unexpected 'x'" becomes
    // "unexpected end of file".
    if (covered.isEmpty())
        return u"end of file"_s;
    return u'\'' + QString::fromUtf8(covered) + u'\'';
}

} // namespace

GmlSeverity severityOf(GmlProblem problem)
{
    return problem == GmlProblem::WrongArgumentCount ? GmlSeverity::Warning : GmlSeverity::Error;
}

QString messageOf(GmlProblem problem, QByteArrayView covered, int count)
{
    switch (problem) {
    case GmlProblem::UnterminatedString:
        return u"unterminated string"_s;
    case GmlProblem::UnterminatedComment:
        return u"unterminated comment"_s;
    case GmlProblem::NumberRunsIntoName:
        return u"number runs into the name %1"_s.arg(quoted(covered));
    case GmlProblem::MalformedNumber:
        return u"'$' without hexadecimal digits"_s;
    case GmlProblem::UnexpectedCharacter:
        return u"unexpected character %1"_s.arg(quoted(covered));
    case GmlProblem::UnexpectedToken:
        return u"unexpected %1"_s.arg(quoted(covered));
    case GmlProblem::ExpectedExpression:
        return u"expected an expression"_s;
    case GmlProblem::ExpectedName:
        return u"expected a name"_s;
    case GmlProblem::ExpectedStatement:
        return u"expected a statement"_s;
    case GmlProblem::Missing:
        // Here the count carries a GmlTokenKind ordinal, not a number: a count equal to the
        // ordinal of RightParen yields "missing ')'".
        return u"missing %1"_s.arg(missingText(GmlTokenKind(count)));
    case GmlProblem::NeverClosed:
        return u"%1 is never closed"_s.arg(quoted(covered));
    case GmlProblem::Unmatched:
        return u"unmatched %1"_s.arg(quoted(covered));
    case GmlProblem::ElseWithoutIf:
        return u"'else' without 'if'"_s;
    case GmlProblem::CaseOutsideSwitch:
        return u"'case' outside 'switch'"_s;
    case GmlProblem::DefaultOutsideSwitch:
        return u"'default' outside 'switch'"_s;
    case GmlProblem::UntilWithoutDo:
        return u"'until' without 'do'"_s;
    case GmlProblem::NotAStatement:
        return u"expected an assignment or a call"_s;
    case GmlProblem::CannotAssign:
        return u"cannot assign to this"_s;
    case GmlProblem::TooManyArguments:
        return u"too many arguments (at most 16)"_s;
    case GmlProblem::TooDeeplyNested:
        return u"nested too deeply"_s;
    case GmlProblem::WrongArgumentCount: {
        // The name is looked up again to state what the function accepts. Say draw_circle's
        // catalogue row lists 3 arguments; kOtherCounts adds 4, so a call with 2 reads
        // "draw_circle takes 3 or 4 arguments, not 2". A name outside the catalogue gets "other
        // arguments".
        const GmlArity *arity = builtinArity(covered);
        return u"%1 takes %2, not %3"_s.arg(QString::fromUtf8(covered),
            arity ? describeArity(*arity) : u"other arguments"_s, QString::number(count));
    }
    }
    // Every enumerator returns inside the switch, so this is reached only for a value outside
    // them, which gets an empty message.
    return {};
}

} // namespace zarvane
