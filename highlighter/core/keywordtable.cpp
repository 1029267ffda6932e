#include "highlighter/core/keywordtable.h"

#include "highlighter/core/catalogue.h"
#include "highlighter/core/keywordcatalogue.h"

#include <cstring>

namespace zarvane {

KeywordTable::KeywordTable()
{
    for (const CatalogueList &list : catalogueLists()) {
        for (const char *word : list.words) {
            qsizetype length = 0;
            const qint64 hash = KeywordHash(word, length);
            Q_ASSERT(hash <= maxHash && length == qsizetype(std::strlen(word)));
            quint32 i = slotOf(hash, length);
            while (m_slots[i].word)
                i = (i + 1) & (kSlotCount - 1);
            m_slots[i] = { word, quint16(hash), quint16(length), list.kind };
        }
    }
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
    return table.classify(word.data(), word.size(), hash);
}

} // namespace zarvane
