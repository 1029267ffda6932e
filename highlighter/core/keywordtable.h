#pragma once

#include "highlighter/core/catalogue.h"
#include "highlighter/core/chartables.h"
#include "highlighter/core/tokenends.h"
#include "highlighter/core/tokenkind.h"

#include <array>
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

// The catalogue keyed by an identifier's keyword hash and length: one
// entry per key gives the run of words with that key (most keys have none,
// most of the rest one; words that differ only in digits, such as
// "ev_user0" to "ev_user15", share one), and each word is kept zero-padded to a fixed size so
// that comparing it takes the same few steps whatever its length. Reading it
// allocates nothing.
class KeywordTable {
public:
    // No catalogue word has a keyword hash above this; a larger sum is a
    // plain identifier without any comparison.
    static constexpr qint64 maxHash = kKeywordHashLimit - 1;

    KeywordTable(); // fills the table from the catalogue

    // The one table every scanner shares, built on first use: it never
    // changes, so there is no need to build one per scanner.
    static const KeywordTable &shared();

    // The lengths of the shortest and the longest catalogue word.
    qsizetype shortest() const { return m_shortest; }
    qsizetype longest() const { return m_longest; }

    // The kind of the identifier that begins at `start`, and its length.
    TGMLTokenKind ClassifyIdentifier(const char *start, qsizetype &length) const
    {
        const qint64 hash = KeywordHash(start, length);
        return classify(start, length, hash);
    }

    // The kind of the `length` identifier characters at `start`, whose
    // keyword hash is `hash`: an exact, case-sensitive catalogue lookup.
    TGMLTokenKind classify(const char *start, qsizetype length, qint64 hash) const
    {
        if (hash > maxHash || length >= kKeywordLengthLimit)
            return TGMLTokenKind::Identifier;
        const qsizetype key = qsizetype(hash) * kKeywordLengthLimit + length;
        for (quint32 w = m_first[key], end = m_first[key + 1]; w < end; ++w) {
            if (scan::ends::equalsPadded(m_words[w].bytes.data(), start, length))
                return m_kinds[w];
        }
        return TGMLTokenKind::Identifier;
    }

    // A word, zero-padded to kKeywordLengthLimit bytes and aligned to them,
    // and its kind.
    const char *paddedWord(quint32 index) const { return m_words[index].bytes.data(); }
    TGMLTokenKind kindOfWord(quint32 index) const { return m_kinds[index]; }

    // A second index of the same words, for names whose bytes are at hand:
    // the name's 32 bytes, zero after its end, mixed into 64 bits by
    // mixName, pick a bucket; the bucket's displacement, xor-ed into other
    // bits of the mix, then picks one slot (one load, one xor: the chain
    // from the name to its word stays short). The displacements are chosen
    // so that no two words share a slot, so one comparison with the slot's
    // word settles the name (the index of the word of zeros where there is
    // none, which no name equals).
    static quint64 mixName(quint64 a, quint64 b, quint64 c, quint64 d)
    {
        const auto &f = kMixFactors;
        return mixProducts((a * f[0]) ^ (b * f[1]) ^ (c * f[2]) ^ (d * f[3]));
    }
    // The mix from the xor of the name's four parts, each multiplied by its
    // factor (which a vector multiply gives at once).
    static constexpr std::array<quint64, 4> kMixFactors = { 0x9e3779b97f4a7c15ull,
        0xc2b2ae3d27d4eb4full, 0x165667b19e3779f9ull, 0xd6e8feb86659fd93ull };
    static quint64 mixProducts(quint64 m) { return m ^ (m >> 29); }
    quint32 slotWord(quint64 mixed) const
    {
        return m_slots[slotOf(mixed, m_displacements[mixed >> (64 - kBucketBits)])];
    }

private:
    static constexpr int kBucketBits = 9;
    static constexpr int kSlotBits = 12;
    static quint32 slotOf(quint64 mixed, quint32 displacement)
    {
        return (quint32(mixed >> 20) ^ displacement) & ((1u << kSlotBits) - 1);
    }
    void buildSlots();

    // A word and the zeros after it, aligned for whole-block loads.
    struct alignas(kKeywordLengthLimit) PaddedWord {
        std::array<char, kKeywordLengthLimit> bytes {};
    };

    // Where the words of each key begin in m_words; the next entry is where
    // they end.
    std::array<quint16, (maxHash + 1) * kKeywordLengthLimit + 1> m_first {};
    std::vector<PaddedWord> m_words; // ordered by key
    std::vector<TGMLTokenKind> m_kinds; // the kind of each of m_words
    std::array<quint16, 1 << kBucketBits> m_displacements {};
    std::array<quint16, 1 << kSlotBits> m_slots {};
    qsizetype m_shortest = kKeywordLengthLimit;
    qsizetype m_longest = 0;
};

} // namespace zarvane
