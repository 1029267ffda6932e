/*
 * Keeps the fixed table of how each highlight group is drawn, and maps token kinds and editor
 * roles onto it. Both maps index the table by GmlAttributeId's ordinal, so the entries must keep
 * that enum's order.
 */
#include "highlighter/core/attributes.h"

namespace zarvane {

using namespace Qt::StringLiterals;

const std::array<GmlAttribute, gmlAttributeCount> &gmlAttributes()
{
    // Only Comment is italic and only "Reserved word" is bold. An entry without a colour takes the
    // editor's own.
    static const std::array<GmlAttribute, gmlAttributeCount> attributes { {
        { "Comment"_L1, rgb(0, 128, 0), std::nullopt, false, true },
        { "CONST"_L1, rgb(128, 0, 0), std::nullopt, false, false },
        { "FUNCTIONS"_L1, rgb(0, 0, 128), std::nullopt, false, false },
        { "Identifier"_L1, std::nullopt, std::nullopt, false, false },
        { "Reserved word"_L1, std::nullopt, std::nullopt, true, false },
        { "Space"_L1, std::nullopt, std::nullopt, false, false },
        { "String"_L1, rgb(255, 0, 0), std::nullopt, false, false },
        { "VARIABLES"_L1, rgb(0, 0, 255), std::nullopt, false, false },
    } };
    return attributes;
}

std::optional<GmlAttributeId> attributeIdOf(TGMLTokenKind kind)
{
    using A = GmlAttributeId;
    // Indexed by the kind's ordinal; Other is drawn like an identifier.
    static constexpr std::optional<A> byKind[gmlTokenKindCount] = {
        A::Comment,
        A::CONST,
        A::FUNCTIONS,
        A::Identifier,
        A::Key,
        std::nullopt,
        A::Space,
        A::String,
        A::Identifier,
        A::VARIABLES,
    };
    // The kind's ordinal indexes the table directly; it has gmlTokenKindCount entries.
    return byKind[quint8(kind)];
}

const GmlAttribute *DefaultAttribute(int role)
{
    using A = GmlAttributeId;
    static constexpr A byRole[] = { A::Comment, A::Identifier, A::Key, A::String, A::Space };
    // Any role outside 0 to 4, such as 5 or -1, gets nullptr rather than a table entry.
    if (role < 0 || role >= int(std::size(byRole)))
        return nullptr;
    return &gmlAttributes()[quint8(byRole[role])];
}

} // namespace zarvane
