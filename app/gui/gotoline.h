#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QsciScintilla;

namespace zarvane {

// "Go to Line": a small field under the editor, "Line (1-N):". It refuses
// anything but a line of the document; Enter goes there and centres the
// line in view, Esc goes back to the editor.
class GoToLineBar : public QWidget {
    Q_OBJECT
public:
    explicit GoToLineBar(QsciScintilla &script, QWidget *parent = nullptr);

    void open();
    void close();
    // Puts the caret at the start of `line` (1-based) and centres it.
    void goToLine(int line);

    QLineEdit *field() const { return m_field; }
    QString labelText() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateRange();

    QsciScintilla &m_script;
    QLabel *m_label;
    QLineEdit *m_field;
};

} // namespace zarvane
