#pragma once

#include <QObject>

class QLabel;
class QsciScintilla;

namespace zarvane {

// Argument hints: once a "(" lands right after the name of a catalogue
// function (typed, or written behind a completed name), a tip above the
// line shows the function's parameters with the current one in bold. It
// follows the caret: "," moves the bold part, nested calls show the
// innermost; it closes when the caret leaves the call, on ")" that ends
// it, and on Esc.
class CallTips : public QObject {
    Q_OBJECT
public:
    explicit CallTips(QsciScintilla &script);

    // The tip's label, made when first needed: most sessions never show it.
    QLabel *tip();
    // The tip's text with the bold part in <b>...</b>; empty when hidden.
    QString shownText() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onModified(int position, int type, int length);
    void onUpdate();
    void hide();

    QsciScintilla &m_script;
    QLabel *m_tip = nullptr;
    bool m_active = false;
    long m_triggerEnd = -1; // where a just-inserted "(" or "," ends
};

// Attaches argument hints to the editor; install before the completion
// list, so that the list sees Esc first.
void installCallTips(QsciScintilla &script);

} // namespace zarvane
