#pragma once

#include "language/core/gmltoken.h"

namespace zarvane {

// What a node of the syntax tree is.
enum class GmlNodeKind : quint8 {
    // A "#define NAME" line, which begins a script.
    Define,

    // Statements.
    Block, // "{ }" or "begin end"
    If, // condition, statement, optional else statement
    While, // condition, statement
    DoUntil, // statement, condition
    For, // initial statement, condition, step statement, statement (empty parts are Empty)
    Repeat, // count, statement
    With, // instance, statement
    Switch, // value, then labels and statements
    CaseLabel, // value
    DefaultLabel,
    Break,
    Continue,
    Exit,
    Return, // optional value
    VarDeclaration, // declarators
    GlobalVarDeclaration, // declarators
    Declarator, // name, optional initial value
    Enum, // name, members
    EnumMember, // name, optional value
    Assignment, // target, value; `op` is the assignment's token kind
    ExpressionStatement, // a call, or "++"/"--" before or after a target
    Empty, // a lone ";", or a missing part of a "for"
    Skipped, // tokens that begin no statement, passed over after an error

    // Expressions.
    Number,
    String,
    Name, // also self, other, all, noone and global (`op` tells)
    Member, // object, name: "obj.x"
    Index, // array, indices; `op` is the bracket: LeftBracket or an accessor
    Call, // callee, arguments
    Unary, // operand; `op` is "-", "+", "!", "~", "not", or "++"/"--" before it
    Postfix, // operand; `op` is "++" or "--"
    Binary, // left, right; `op` is the operator
    Conditional, // condition, then, else
    Parenthesized, // expression
    Missing, // an expression that should be here and is not; no tokens
};

// One node. Nodes are stored after their children (post-order), so that a
// node is known complete when it is stored and a parent never has to make
// room before its first child; `descendants` tells how many nodes before it
// are its subtree. Token indices count from the first token of the
// top-level statement that holds the node.
struct GmlNodeRecord {
    GmlNodeKind kind;
    GmlTokenKind op;
    quint32 firstToken;
    quint32 tokenCount;
    quint32 descendants;

    friend bool operator==(const GmlNodeRecord &, const GmlNodeRecord &) = default;
};

inline bool isStatement(GmlNodeKind kind)
{
    return kind >= GmlNodeKind::Block && kind <= GmlNodeKind::Skipped
        && kind != GmlNodeKind::Declarator && kind != GmlNodeKind::EnumMember;
}

} // namespace zarvane
