/*
 * Records the byte offset where each line begins, then turns offsets into lines and columns by
 * binary search over those starts.
 */
#include "language/core/gmllinemap.h"

#include <algorithm>
#include <cstring>

namespace zarvane {

GmlLineMap::GmlLineMap(QByteArrayView text)
    : m_text(text)
{
    m_starts.push_back(0);
    const char *p = text.data();
    const char *end = p + text.size();
    while (p < end) {
        const void *lineEnd = std::memchr(p, '\n', size_t(end - p));
        if (!lineEnd)
            break;
        p = static_cast<const char *>(lineEnd) + 1;
        m_starts.push_back(p - text.data());
    }
}

qsizetype GmlLineMap::lineIndexOf(qsizetype offset) const
{
    const auto it = std::upper_bound(m_starts.begin(), m_starts.end(), offset);
    return std::max<qsizetype>(0, it - m_starts.begin() - 1);
}

int GmlLineMap::columnOf(qsizetype offset) const
{
    qsizetype from = m_starts[size_t(lineIndexOf(offset))];
    // Capping at `offset` puts offsets inside the byte-order mark at column 1.
    if (from == 0 && m_text.startsWith("\xEF\xBB\xBF"))
        from = std::min<qsizetype>(3, offset);
    int column = 1;
    for (qsizetype i = from; i < offset && i < m_text.size(); ++i)
        column += (uchar(m_text[i]) & 0xC0) != 0x80;
    return column;
}

} // namespace zarvane
