#pragma once

#include "actions/recognizer/actiontemplate.h"

#include <QHash>

#include <array>

namespace zarvane {

// The templates sorted best first (most characters of their own, then
// palette order, then fewest choices made), and found by what a line holds:
// a template is filed under the rarest whole word of its first line, or
// under its first character, or, when it begins with a field, with the few
// templates that every line must try.
class TemplateIndex {
public:
    explicit TemplateIndex(QList<ActionTemplate> templates);

    const QList<ActionTemplate> &templates() const { return m_templates; }
    int maxHeight() const { return m_maxHeight; }

    // Indexes of the templates whose first line may read `content` (a line
    // without its indentation), best first.
    void candidates(QStringView content, QList<int> &out) const;

private:
    // How often each separator character occurs, up to 255.
    using Separators = std::array<quint8, 24>;
    static Separators separatorsOf(QStringView text);

    void file(int index, const QHash<QStringView, int> &frequency);

    QList<ActionTemplate> m_templates;
    QList<Separators> m_needs; // what each template's first line holds at least
    QList<qsizetype> m_minLength; // the first line's own characters, indentation aside
    QList<QString> m_head; // the text the first line begins with, if it begins with one
    QList<QString> m_tail; // and the text it ends with
    QHash<QStringView, QList<int>> m_byWord;
    std::array<bool, 128> m_wordStarts {}; // the first characters of the filed words
    qsizetype m_longestWord = 0;
    QHash<char16_t, QList<int>> m_byFirstChar;
    QList<int> m_everywhere;
    int m_maxHeight = 1;
};

} // namespace zarvane
