#pragma once

#include "common/fontchoice.h"
#include "highlighter/core/tokenkind.h"

#include <QLatin1StringView>

#include <array>
#include <optional>

namespace zarvane {

// How a group of tokens is drawn. A colour left empty means the editor's own
// text or background colour applies.
struct GmlAttribute {
    QLatin1StringView name;
    std::optional<Rgb> foreground;
    std::optional<Rgb> background;
    bool bold = false;
    bool italic = false;
};

// The eight attributes, in this fixed order.
enum class GmlAttributeId : quint8 {
    Comment = 0,
    CONST,
    FUNCTIONS,
    Identifier,
    Key,
    Space,
    String,
    VARIABLES,
};

inline constexpr int gmlAttributeCount = 8;

const std::array<GmlAttribute, gmlAttributeCount> &gmlAttributes();

// The attribute a token kind is drawn with; nullopt for LineEnd.
std::optional<GmlAttributeId> attributeIdOf(TGMLTokenKind kind);

// The attribute an editor asks for by role: 0 comment, 1 identifier,
// 2 keyword, 3 string, 4 whitespace; nullptr for any other role.
const GmlAttribute *DefaultAttribute(int role);

} // namespace zarvane
