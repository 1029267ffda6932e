#pragma once

#include "editor/textsearch.h"

#include <QObject>

#include <utility>

class QsciScintilla;

namespace zarvane {

class ScriptEditor;

// Searches and replaces in one editor for the find bar: selects matches,
// counts them, replaces them, and marks the matches in view with an
// indicator. The document's text and its matches are kept until the text
// changes, so stepping through a large script searches it once.
class EditorSearch : public QObject {
    Q_OBJECT
public:
    // The indicator that marks matches in view.
    static constexpr int kMatchIndicator = 9;

    explicit EditorSearch(ScriptEditor &editor);

    void setPattern(const SearchPattern &pattern);
    const SearchPattern &pattern() const { return m_pattern; }

    // Where a find left the selection: the match's place in the document's
    // matches (-1: none selected) and how many there are.
    struct Position {
        qsizetype index = -1;
        qsizetype count = 0;
        bool wrapped = false;
    };

    // Selects the next (or previous) match from the selection, wrapping
    // around the end, and scrolls it into view.
    Position find(bool forward);
    // The selection's place among the matches, without moving.
    Position current();
    // Replaces the selection when it is a match, as one undo step, then
    // selects the next match.
    Position replace(const QString &replacement);
    // Replaces every match as one undo step; returns how many.
    qsizetype replaceAll(const QString &replacement);

    // Marks the matches in view, now and as the view scrolls or changes.
    void setMarking(bool on);

private:
    const QString &text();
    const QList<TextMatch> &matches();
    void select(const TextMatch &match);
    TextMatch selection();
    void indexLines() const;
    long bytePosition(qsizetype offset) const;
    qsizetype textOffset(long position) const;
    std::pair<long, long> visibleLines() const;
    void markVisible();
    void clearMarks();

    ScriptEditor &m_editor;
    QsciScintilla &m_script;
    SearchPattern m_pattern;
    QString m_text;
    bool m_textValid = false;
    QList<TextMatch> m_matches;
    bool m_matchesValid = false;
    bool m_marking = false;
    mutable bool m_linesIndexed = false;
    std::pair<long, long> m_markedLines { -1, -1 }; // first and last line marked
};

} // namespace zarvane
