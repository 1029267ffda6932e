#pragma once

#include <QObject>

class QLabel;
class QsciScintilla;

namespace zarvane {

class ScriptEditor;
struct TextChange;

// Argument hints: once a "(" lands right after the name of a catalogue
// function (typed, or written behind a completed name), a tip above the
// line shows the function's parameters with the current one in bold. It
// follows the caret: "," moves the bold part, nested calls show the
// innermost; it closes when the caret leaves the call, on ")" that ends
// it, and on Esc.
class CallTips : public QObject {
    Q_OBJECT
public:
    explicit CallTips(ScriptEditor &editor);

    // The tip's label, made when first needed: most sessions never show it.
    QLabel *tip();
    // The tip's text with the bold part in <b>...</b>; empty when hidden.
    QString shownText() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onChanged(const TextChange &change);
    void onUpdate();
    void hide();

    ScriptEditor &m_editor;
    QsciScintilla &m_script;
    QLabel *m_tip = nullptr;
    bool m_active = false;
    long m_triggerEnd = -1; // where a just-inserted "(" or "," ends
};

// Attaches argument hints to the editor; install before the completion
// list, so that the list sees Esc first.
void installCallTips(ScriptEditor &editor);

} // namespace zarvane
