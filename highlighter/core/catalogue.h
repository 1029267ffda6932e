#pragma once

#include "highlighter/core/tokenkind.h"

#include <array>
#include <span>

namespace zarvane {

// The catalogue's size, and the bound of its words' keyword hashes (the sum
// of their letters' weights, see KeywordHash): the keyword table has one
// bucket per hash below it. cataloguewords.cpp checks both against the word
// lists at compile time, so adding a word that does not fit stops the build.
inline constexpr int kCatalogueWordCount = 728;
inline constexpr int kKeywordHashLimit = 355;
// Every word is shorter than this; the keyword table pads words to it.
inline constexpr int kKeywordLengthLimit = 32;

// One kind's words in the GML keyword catalogue.
struct CatalogueList {
    TGMLTokenKind kind;
    std::span<const char *const> words;
};

// The catalogue: reserved words (Key), constants, variables and functions.
// Every word is listed once, in exactly one kind.
const std::array<CatalogueList, 4> &catalogueLists();

} // namespace zarvane
