#pragma once

#include "language/core/gmlparser.h"

#include <QByteArrayView>

#include <functional>
#include <vector>

namespace zarvane {

// A run of consecutive chunks with their tokens, nodes and problems. Chunk
// starts count from the page's start, and token, node and problem indices
// from the page's first; so an edit moves the pages after it by changing
// one number each, and replaces chunks inside a page without moving the
// lists of the whole text.
struct GmlPage {
    qsizetype start = 0;
    GmlParse parse;

    qsizetype chunkCount() const { return qsizetype(parse.chunks.size()); }
    // Where chunk `c`'s tokens (nodes, problems) end: the next one's first.
    qsizetype tokenEnd(qsizetype c) const;
    qsizetype nodeEnd(qsizetype c) const;
    qsizetype problemEnd(qsizetype c) const;
};

// Pages hold about this many chunks; an edit merges small neighbours.
inline constexpr qsizetype kPageChunks = 512;

// Parses `text` from `from` into pages until the end, or until `stop`, asked
// with the token after each chunk (its start in the text), says to.
std::vector<GmlPage> parsePages(QByteArrayView text, qsizetype from,
    const std::function<bool(const GmlToken &next)> &stop = {});

// The first `chunks` chunks of `page`, copied.
GmlPage frontOfPage(const GmlPage &page, qsizetype chunks);
// Removes the first `chunks` chunks from `page`.
void dropFrontOfPage(GmlPage &page, qsizetype chunks);
// Appends the chunks of `from` to `into`.
void appendPage(GmlPage &into, const GmlPage &from);

} // namespace zarvane
