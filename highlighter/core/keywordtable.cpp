#include "highlighter/core/keywordtable.h"

#include "highlighter/core/catalogue.h"
#include "highlighter/core/keywordcatalogue.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace zarvane {

KeywordTable::KeywordTable()
{
    struct Entry {
        qsizetype key;
        const char *word;
        TGMLTokenKind kind;
    };
    std::vector<Entry> entries;
    for (const CatalogueList &list : catalogueLists()) {
        for (const char *word : list.words) {
            qsizetype length = 0;
            const qint64 hash = KeywordHash(word, length);
            Q_ASSERT(hash <= maxHash && length < kKeywordLengthLimit
                && length == qsizetype(std::strlen(word)));
            entries.push_back({ qsizetype(hash) * kKeywordLengthLimit + length, word, list.kind });
            m_shortest = std::min(m_shortest, length);
            m_longest = std::max(m_longest, length);
        }
    }
    std::stable_sort(entries.begin(), entries.end(),
        [](const Entry &a, const Entry &b) { return a.key < b.key; });
    // One word of zeros behind the catalogue's, for the empty slots of the
    // index by name (see buildSlots).
    m_words.resize(entries.size() + 1);
    m_kinds.resize(entries.size() + 1, TGMLTokenKind::Identifier);
    for (size_t w = 0; w < entries.size(); ++w) {
        std::memcpy(m_words[w].bytes.data(), entries[w].word, std::strlen(entries[w].word));
        m_kinds[w] = entries[w].kind;
        ++m_first[entries[w].key + 1];
    }
    // Counts per key into where each key's run begins.
    for (size_t key = 1; key < m_first.size(); ++key)
        m_first[key] += m_first[key - 1];
    buildSlots();
}

void KeywordTable::buildSlots()
{
    const auto none = quint16(m_words.size() - 1);
    const auto mixedOf = [this](quint32 w) {
        std::array<quint64, 4> parts {};
        std::memcpy(parts.data(), m_words[w].bytes.data(), sizeof parts);
        return mixName(parts[0], parts[1], parts[2], parts[3]);
    };
    // The words by bucket; a word listed twice keeps its first kind, the one
    // the lookup by key finds first.
    std::vector<std::vector<quint32>> buckets(m_displacements.size());
    for (quint32 w = 0; w < none; ++w) {
        auto &bucket = buckets[mixedOf(w) >> (64 - kBucketBits)];
        const bool again = std::any_of(bucket.begin(), bucket.end(),
            [&](quint32 v) { return m_words[v].bytes == m_words[w].bytes; });
        if (!again)
            bucket.push_back(w);
    }
    m_slots.fill(none);
    std::vector<quint32> order(buckets.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
        [&](quint32 a, quint32 b) { return buckets[a].size() > buckets[b].size(); });
    // The fullest buckets first, each with the first displacement that puts
    // all its words in free slots of their own.
    for (const quint32 b : order) {
        bool placed = buckets[b].empty();
        for (quint32 displacement = 0; !placed && displacement < m_slots.size(); ++displacement) {
            std::vector<quint32> chosen;
            for (const quint32 w : buckets[b]) {
                const quint32 slot = slotOf(mixedOf(w), displacement);
                if (m_slots[slot] != none
                    || std::find(chosen.begin(), chosen.end(), slot) != chosen.end())
                    break;
                chosen.push_back(slot);
            }
            if (chosen.size() < buckets[b].size())
                continue;
            for (size_t i = 0; i < chosen.size(); ++i)
                m_slots[chosen[i]] = quint16(buckets[b][i]);
            m_displacements[b] = quint16(displacement);
            placed = true;
        }
        // The catalogue is fixed, and these sizes leave plenty of
        // displacements (a test styles every word through this index).
        Q_ASSERT(placed);
    }
}

const KeywordTable &KeywordTable::shared()
{
    static const KeywordTable table;
    return table;
}

TGMLTokenKind lookupKeyword(QByteArrayView word)
{
    const KeywordTable &table = KeywordTable::shared();
    // The view need not end with a zero, so hash exactly its bytes; a word
    // with any other character cannot be in the catalogue.
    qint64 hash = 0;
    for (char c : word) {
        if (!gmlCharTables.IsIdentChar[uchar(c)])
            return TGMLTokenKind::Identifier;
        hash += gmlCharTables.CharHashValue[uchar(c)];
    }
    return table.classify(word.data(), word.size(), hash);
}

} // namespace zarvane
