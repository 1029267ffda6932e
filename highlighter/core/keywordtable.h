#pragma once

#include "highlighter/core/catalogue.h"
#include "highlighter/core/chartables.h"
#include "highlighter/core/tokenkind.h"

#include <array>
#include <span>
#include <vector>

namespace zarvane {

// Sum of the letter weights of the identifier that begins at `p`; `length`
// receives the number of identifier characters. Stops at the first byte that
// is not an identifier character (a line's terminating zero included). The
// sum is 64-bit so that no line, however long, can overflow it.
constexpr qint64 KeywordHash(const char *p, qsizetype &length)
{
    const auto &t = gmlCharTables;
    qint64 sum = 0;
    const char *q = p;
    while (t.IsIdentChar[uchar(*q)]) {
        sum += t.CharHashValue[uchar(*q)];
        ++q;
    }
    length = q - p;
    return sum;
}

struct KeywordEntry {
    const char *word;
    qsizetype length;
    TGMLTokenKind kind;
};

// Exact, case-sensitive comparison of the identifier at `start` with a word.
inline bool KeywordMatches(const KeywordEntry &entry, const char *start, qsizetype length)
{
    if (entry.length != length)
        return false;
    for (qsizetype i = 0; i < length; ++i) {
        if (entry.word[i] != start[i])
            return false;
    }
    return true;
}

// The catalogue arranged in buckets by keyword hash, so that classifying an
// identifier compares it with at most one bucket's words. Built once per
// owner; reading it allocates nothing.
class KeywordTable {
public:
    static constexpr int bucketCount = kKeywordHashLimit;

    KeywordTable(); // fills the buckets from the catalogue

    std::span<const KeywordEntry> bucket(qint64 hash) const;

    // The kind of the identifier that begins at `start`, and its length.
    TGMLTokenKind ClassifyIdentifier(const char *start, qsizetype &length) const;

private:
    std::vector<KeywordEntry> m_entries; // grouped by hash, catalogue order within
    std::array<quint16, bucketCount + 1> m_bucketStart {};
};

} // namespace zarvane
