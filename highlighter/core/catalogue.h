#pragma once

#include "highlighter/core/tokenkind.h"

#include <array>
#include <span>

namespace zarvane {

// One kind's words in the GML keyword catalogue.
struct CatalogueList {
    TGMLTokenKind kind;
    std::span<const char *const> words;
};

// The catalogue: reserved words (Key), constants, variables and functions.
// Every word is listed once, in exactly one kind.
const std::array<CatalogueList, 4> &catalogueLists();

} // namespace zarvane
