#pragma once

#include <QObject>

class QKeyEvent;
class QTimer;
class QsciScintilla;

namespace zarvane {

class CompletionPopup;

// Attaches the completion pop-up `scp` to the editor.
void installCompletion(QsciScintilla &script);

// Drives `scp` for one editor: opens it on Ctrl+Space (pressed, and released
// with Ctrl held, the editor's key-up handler `scriptKeyUp`) and one second
// after a "." is typed; filters it as the word before the caret grows or
// shrinks; completes on Enter, Tab, Space and the end characters.
class Completion : public QObject {
    Q_OBJECT
public:
    static constexpr int kTimerInterval = 1000;

    explicit Completion(QsciScintilla &script);

    CompletionPopup *popup() const { return m_popup; }
    QTimer *timer() const { return m_timer; }

    // Opens the pop-up, or shows it again, for the word before the caret.
    void open();
    // Replaces the word before the caret with the selected entry's insert
    // text and closes the pop-up; with no entry shown, changes nothing.
    void complete();
    void close();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool handleKeyWhileOpen(QKeyEvent &event);
    void watchTypedKey(const QKeyEvent &event);
    void forwardToEditor(QKeyEvent &event);
    void onTimer();
    QString wordBeforeCaret() const;
    void placeAtCaret();

    QsciScintilla &m_script;
    // Kept from construction: the editor may already be half destroyed when
    // the filter sees the viewport's last events.
    QWidget *const m_viewport;
    CompletionPopup *m_popup;
    QTimer *m_timer;
    bool m_forwarding = false;
};

} // namespace zarvane
