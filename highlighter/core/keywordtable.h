#pragma once

#include "highlighter/core/catalogue.h"
#include "highlighter/core/chartables.h"
#include "highlighter/core/tokenkind.h"

#include <array>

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

// The catalogue as an open-addressing table with one word per slot, keyed by
// an identifier's keyword hash and length, so that classifying an identifier
// usually looks at one slot and compares at most one word. Built once per
// owner; reading it allocates nothing.
class KeywordTable {
public:
    // No catalogue word has a keyword hash above this; a larger sum is a
    // plain identifier without any comparison.
    static constexpr qint64 maxHash = kKeywordHashLimit - 1;

    KeywordTable(); // fills the slots from the catalogue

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
        if (hash > maxHash)
            return TGMLTokenKind::Identifier;
        for (quint32 i = slotOf(hash, length);; i = (i + 1) & (kSlotCount - 1)) {
            const Slot &slot = m_slots[i];
            if (!slot.word)
                return TGMLTokenKind::Identifier;
            if (slot.hash == hash && slot.length == length && sameBytes(slot.word, start, length))
                return slot.kind;
        }
    }

private:
    // About 1,200 words in 2,048 slots: most lookups end at the first slot.
    static constexpr quint32 kSlotBits = 11;
    static constexpr quint32 kSlotCount = 1u << kSlotBits;

    struct Slot {
        const char *word = nullptr;
        quint16 hash = 0;
        quint16 length = 0;
        TGMLTokenKind kind = TGMLTokenKind::Identifier;
    };

    // Words are short: a plain loop beats a call to memcmp.
    static bool sameBytes(const char *a, const char *b, qsizetype length)
    {
        for (qsizetype i = 0; i < length; ++i) {
            if (a[i] != b[i])
                return false;
        }
        return true;
    }

    static quint32 slotOf(qint64 hash, qsizetype length)
    {
        const quint32 key = quint32(hash) << 8 ^ quint32(length);
        return (key * 2654435761u) >> (32 - kSlotBits);
    }

    std::array<Slot, kSlotCount> m_slots {};
};

} // namespace zarvane
