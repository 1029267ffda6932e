#pragma once

#include <QtGlobal>

namespace zarvane {

// What a token of GML source is. Reserved words have kinds of their own so
// that the parser decides on one byte; names that the language gives a
// meaning only in some places (the constants, built-in variables and
// functions) are plain names.
enum class GmlTokenKind : quint8 {
    EndOfText, // after the last token; never stored
    Name,
    Number,
    String,
    LineComment,
    BlockComment,
    Define, // "#define" at the start of a line: a new script begins
    Unknown, // a character that has no place in GML outside strings and comments

    // Brackets and punctuation.
    LeftParen,
    RightParen,
    LeftBracket,
    ListAccessor, // "[|"
    MapAccessor, // "[?"
    GridAccessor, // "[#"
    ArrayAccessor, // "[@"
    RightBracket,
    LeftBrace,
    RightBrace,
    Comma,
    Semicolon,
    Dot,
    Colon,
    Question,

    // Assignments.
    Assign, // "=", a comparison inside an expression
    ColonAssign,
    PlusAssign,
    MinusAssign,
    StarAssign,
    SlashAssign,
    PipeAssign,
    AmpAssign,
    CaretAssign,

    // Operators.
    PlusPlus,
    MinusMinus,
    Plus,
    Minus,
    Star,
    Slash,
    Percent,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    Equal,
    NotEqual, // "!=" and "<>"
    AndAnd,
    OrOr,
    XorXor,
    Amp,
    Pipe,
    Caret,
    ShiftLeft,
    ShiftRight,
    Bang,
    Tilde,

    // Reserved words.
    If,
    Then,
    Else,
    While,
    Do,
    Until,
    For,
    Repeat,
    With,
    Switch,
    Case,
    Default,
    Break,
    Continue,
    Exit,
    Return,
    Var,
    GlobalVar,
    Enum,
    Begin,
    End,
    And,
    Or,
    Xor,
    Not,
    Div,
    Mod,
    Self,
    Other,
    All,
    Noone,
    Global,
};

// Token flags.
enum GmlTokenFlag : quint8 {
    TokenAtLineStart = 1, // no token before it on its line
    TokenUnterminated = 2, // a string or block comment that runs to the end of the text
    TokenRunsIntoName = 4, // a number directly followed by a letter or "_"
    TokenMalformed = 8, // "$" without hexadecimal digits
};

// One token. `start` is relative to the start of the top-level statement
// that holds it (see GmlSyntax), so that an edit moves whole statements
// without touching their tokens.
struct GmlToken {
    quint32 start;
    quint32 length;
    GmlTokenKind kind;
    quint8 flags;

    quint32 end() const { return start + length; }
    bool has(GmlTokenFlag flag) const { return flags & flag; }
    friend bool operator==(const GmlToken &, const GmlToken &) = default;
};

// A name, or a word that names instances: self, other, all, noone, global.
inline bool isNameWord(GmlTokenKind kind)
{
    return kind == GmlTokenKind::Name
        || (kind >= GmlTokenKind::Self && kind <= GmlTokenKind::Global);
}

inline bool isComment(GmlTokenKind kind)
{
    return kind == GmlTokenKind::LineComment || kind == GmlTokenKind::BlockComment;
}

} // namespace zarvane
