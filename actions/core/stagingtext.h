#pragma once

#include <QString>
#include <QStringList>

namespace zarvane {

// The text an action builds before it is inserted into the editor. Lines are
// separated by CR LF. Appending follows one rule: a text that is empty or ends
// with a line break takes the line and then CR LF; any other text takes CR LF
// and then the line. So a text whose first part is empty ends with a line
// break, and one that starts with a non-empty part does not.
class StagingText {
public:
    static constexpr QStringView LineBreak = u"\r\n";

    StagingText() = default;
    explicit StagingText(const QString &start)
        : m_text(start)
    {
    }

    void set(const QString &text) { m_text = text; }
    void appendLine(const QString &line);
    void clear() { m_text.clear(); }

    const QString &text() const { return m_text; }
    bool isEmpty() const { return m_text.isEmpty(); }

private:
    QString m_text;
};

// The lines of an action's text, without the one final line break it may
// end with: "a\r\nb\r\n" and "a\r\nb" both give "a" and "b".
QStringList linesOfActionText(QString text);

} // namespace zarvane
