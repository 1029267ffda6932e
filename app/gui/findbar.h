#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QsciScintilla;

namespace zarvane {

class EditorSearch;

// The find bar under the editor: a search field with its options, the
// "3 of 17" count and a message, and a replace row that Ctrl+H shows.
// Match case, whole word and regular expression are remembered.
class FindBar : public QWidget {
    Q_OBJECT
public:
    explicit FindBar(QsciScintilla &script, QWidget *parent = nullptr);

    // Shows the bar (with the replace row or without), takes the selection
    // or the word at the caret as the search text and focuses the field.
    void openFind();
    void openReplace();
    // F3 and Shift+F3: the next or previous match of the last search; with
    // no search text yet, opens the bar.
    void findNext();
    void findPrevious();
    // Hides the bar and gives the editor the focus.
    void close();

    void replace();
    void replaceAll();

    EditorSearch *search() const { return m_search; }
    QString countText() const;
    QString messageText() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void open(bool withReplace);
    void seedFromEditor();
    void updatePattern();
    bool isSmallDocument() const;
    void showCurrentCount();
    void showCount(qsizetype index, qsizetype count);
    void showMessage(const QString &message, bool problem = false);
    void find(bool forward);
    void saveOptions();

    QsciScintilla &m_script;
    EditorSearch *m_search;
    QLineEdit *m_findField;
    QLineEdit *m_replaceField;
    QWidget *m_replaceRow;
    QToolButton *m_matchCase;
    QToolButton *m_wholeWord;
    QToolButton *m_regex;
    QLabel *m_count;
    QLabel *m_message;
    bool m_recountPending = false;
    bool m_replacingAll = false;
};

} // namespace zarvane
