#include "highlighter/core/keywordtable.h"

#include "highlighter/core/catalogue.h"
#include "highlighter/core/keywordcatalogue.h"

#include <algorithm>
#include <cstring>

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
        }
    }
    std::stable_sort(entries.begin(), entries.end(),
        [](const Entry &a, const Entry &b) { return a.key < b.key; });
    m_words.resize(entries.size());
    m_kinds.resize(entries.size());
    for (size_t w = 0; w < entries.size(); ++w) {
        std::memcpy(m_words[w].bytes.data(), entries[w].word, std::strlen(entries[w].word));
        m_kinds[w] = entries[w].kind;
        ++m_first[entries[w].key + 1];
    }
    // Counts per key into where each key's run begins.
    for (size_t key = 1; key < m_first.size(); ++key)
        m_first[key] += m_first[key - 1];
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
