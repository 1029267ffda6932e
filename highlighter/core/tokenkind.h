#pragma once

#include <QtGlobal>

namespace zarvane {

// The kinds of token the GML scanner reports. The ordinals are fixed: the
// editor binding and the HTML export index tables with them.
enum class TGMLTokenKind : quint8 {
    Comment = 0,
    CONST,
    FUNCTIONS,
    Identifier,
    Key,
    LineEnd,
    Space,
    String,
    Other,
    VARIABLES,
};

inline constexpr int gmlTokenKindCount = 10;

} // namespace zarvane
