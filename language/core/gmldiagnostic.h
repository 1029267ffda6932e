#pragma once

#include <QByteArrayView>
#include <QString>

namespace zarvane {

// What a problem the parser reports is. The message is made from the code,
// the text the problem covers and the count (see messageOf).
enum class GmlProblem : quint8 {
    UnterminatedString,
    UnterminatedComment,
    NumberRunsIntoName, // covers the name
    MalformedNumber,
    UnexpectedCharacter,
    UnexpectedToken,
    ExpectedExpression,
    ExpectedName,
    ExpectedStatement,
    Missing, // count: the GmlTokenKind that should be here
    NeverClosed, // covers the "{" or "begin" that is never closed
    Unmatched, // covers the ")", "]", "}" or "end"
    ElseWithoutIf,
    CaseOutsideSwitch,
    DefaultOutsideSwitch,
    UntilWithoutDo,
    NotAStatement,
    CannotAssign,
    TooManyArguments,
    TooDeeplyNested,
    WrongArgumentCount, // covers the function's name; count: the arguments given
};

enum class GmlSeverity : quint8 { Error, Warning };

// A problem as the parser keeps it: its place relative to the top-level
// statement that holds it, and a small count.
struct GmlProblemRecord {
    quint32 offset;
    quint32 length;
    GmlProblem problem;
    quint8 pad = 0;
    quint16 count = 0;

    friend bool operator==(const GmlProblemRecord &, const GmlProblemRecord &) = default;
};

// A problem as callers see it: the place in bytes of the UTF-8 text, and a
// message for a game author (short, English, no full stop).
struct GmlDiagnostic {
    GmlSeverity severity = GmlSeverity::Error;
    qsizetype offset = 0;
    qsizetype length = 0;
    QString message;

    friend bool operator==(const GmlDiagnostic &, const GmlDiagnostic &) = default;
};

GmlSeverity severityOf(GmlProblem problem);

// The message of a problem; `covered` is the text it covers.
QString messageOf(GmlProblem problem, QByteArrayView covered, int count);

} // namespace zarvane
