#include "highlighter/core/keywordtable.h"

#include "highlighter/core/catalogue.h"
#include "highlighter/core/keywordcatalogue.h"

#include <cstring>

namespace zarvane {

KeywordTable::KeywordTable()
{
    // Counting sort by hash keeps each bucket in catalogue order.
    std::array<quint16, bucketCount> counts {};
    qsizetype total = 0;
    for (const CatalogueList &list : catalogueLists()) {
        for (const char *word : list.words) {
            qsizetype length = 0;
            const qint64 hash = KeywordHash(word, length);
            Q_ASSERT(hash < bucketCount && length == qsizetype(std::strlen(word)));
            ++counts[hash];
            ++total;
        }
    }
    for (int h = 0; h < bucketCount; ++h)
        m_bucketStart[h + 1] = quint16(m_bucketStart[h] + counts[h]);
    m_entries.resize(size_t(total));
    std::array<quint16, bucketCount> fill {};
    for (const CatalogueList &list : catalogueLists()) {
        for (const char *word : list.words) {
            qsizetype length = 0;
            const qint64 hash = KeywordHash(word, length);
            m_entries[m_bucketStart[hash] + fill[hash]++] = { word, length, list.kind };
        }
    }
}

std::span<const KeywordEntry> KeywordTable::bucket(qint64 hash) const
{
    if (hash < 0 || hash >= bucketCount)
        return {};
    return std::span(m_entries).subspan(
        m_bucketStart[hash], m_bucketStart[hash + 1] - m_bucketStart[hash]);
}

TGMLTokenKind KeywordTable::ClassifyIdentifier(const char *start, qsizetype &length) const
{
    const qint64 hash = KeywordHash(start, length);
    if (hash >= bucketCount)
        return TGMLTokenKind::Identifier;
    for (const KeywordEntry &entry : bucket(hash)) {
        if (KeywordMatches(entry, start, length))
            return entry.kind;
    }
    return TGMLTokenKind::Identifier;
}

TGMLTokenKind lookupKeyword(QByteArrayView word)
{
    static const KeywordTable table;
    // The view need not end with a zero, so hash exactly its bytes; a word
    // with any other character cannot be in the catalogue.
    qint64 hash = 0;
    for (char c : word) {
        if (!gmlCharTables.IsIdentChar[uchar(c)])
            return TGMLTokenKind::Identifier;
        hash += gmlCharTables.CharHashValue[uchar(c)];
    }
    for (const KeywordEntry &entry : table.bucket(hash)) {
        if (KeywordMatches(entry, word.data(), word.size()))
            return entry.kind;
    }
    return TGMLTokenKind::Identifier;
}

} // namespace zarvane
