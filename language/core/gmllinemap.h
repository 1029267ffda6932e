#pragma once

#include <QByteArrayView>

#include <vector>

namespace zarvane {

// Where the lines of a UTF-8 text with "\n" line breaks begin, to turn byte
// offsets into 1-based lines and columns; columns count characters, not
// bytes (and not a byte-order mark at the start).
class GmlLineMap {
public:
    explicit GmlLineMap(QByteArrayView text);

    qsizetype lineCount() const { return qsizetype(m_starts.size()); }
    qsizetype lineStart(qsizetype line) const { return m_starts[size_t(line)]; } // 0-based line
    qsizetype lineIndexOf(qsizetype offset) const; // 0-based

    int lineOf(qsizetype offset) const { return int(lineIndexOf(offset)) + 1; }
    int columnOf(qsizetype offset) const;

private:
    QByteArrayView m_text;
    std::vector<qsizetype> m_starts;
};

} // namespace zarvane
