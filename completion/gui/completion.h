#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QInputMethodEvent;
class QKeyEvent;
class QTimer;
class QWidget;
class QsciScintilla;

namespace zarvane {

class CompletionPopup;

class Completion;
class ScriptEditor;

// Attaches the completion pop-up `scp` to the editor.
Completion *installCompletion(ScriptEditor &editor);

// Drives `scp` for one editor: opens it on Ctrl+Space (pressed, and released
// with Ctrl held, the editor's key-up handler `scriptKeyUp`) and one second
// after a "." is typed; filters it as the word before the caret grows or
// shrinks; completes on Enter, Tab, Space and the end characters.
//
// Every key press of the editor passes through here, so that what the keys
// change counts as typing. The list closes, and a pending delay ends, when
// the text changes any other way (the palette, a menu, a loaded file) or the
// caret moves by a key the list does not take or by the mouse.
class Completion : public QObject {
    Q_OBJECT
public:
    static constexpr int kTimerInterval = 1000;

    explicit Completion(ScriptEditor &editor);

    // The pop-up, made the first time it is needed.
    CompletionPopup *popup();
    QTimer *timer() const { return m_timer; }

    // Tells whether a line (0-based) begins inside a block comment; the
    // list never opens in a comment or a string. Without it, every line
    // begins in code.
    void setLineStartCheck(std::function<bool(long line)> startsInComment)
    {
        m_startsInComment = std::move(startsInComment);
    }

    // Opens the pop-up, or shows it again, for the word before the caret;
    // when no entry matches, or the caret is in a string, a comment or a
    // number, it opens nothing.
    void open();
    // Replaces the word before the caret with the selected entry's insert
    // text and closes the pop-up; with no entry shown, changes nothing.
    void complete();
    void close();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The caret as position and virtual space, so that a move into the
    // space beyond a line's end counts as a move.
    struct Caret {
        long position = -1;
        long virtualSpace = 0;
        bool operator==(const Caret &) const = default;
    };

    bool isOpen() const;
    bool handleKeyPress(QKeyEvent &event);
    bool handleKeyWhileOpen(QKeyEvent &event);
    void handleKeyWhileClosed(QKeyEvent &event);
    bool handleInputMethod(QInputMethodEvent &event);
    void typeWhileOpen(QEvent &event, QChar c);
    void typeWhileClosed(QEvent &event, bool character, bool dot);
    void forwardToEditor(QEvent &event);
    void refilter();
    void cancelDelay();
    void onTextChanged();
    void onCaretMoved();
    void onTimer();
    bool mayOpenFromDelay() const;
    Caret caret() const;
    QString wordBeforeCaret() const;
    bool caretInCode() const;
    void placeAtCaret();

    ScriptEditor &m_editor;
    QsciScintilla &m_script;
    // Kept from construction: while the editor is being destroyed its
    // viewport() may no longer be asked for, but its events still arrive.
    QPointer<QWidget> m_viewport;
    CompletionPopup *m_popup = nullptr;
    QTimer *m_timer;
    Caret m_dotCaret;
    std::function<bool(long line)> m_startsInComment;
    bool m_forwarding = false;
    bool m_ownEdit = false;
};

} // namespace zarvane
