#pragma once

#include "editor/gui/editorcommands.h"

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QsciScintilla;

namespace zarvane {

class TrailingBlanks;

// Takes every key press of the editor `script`: keys of the keystroke table
// run their command, characters are typed, and every other key does nothing.
// Tab and Shift+Tab move the focus instead of reaching the editor. What the
// user types or drops counts as the user's edit for trimming.
class EditorInput : public QObject {
    Q_OBJECT
public:
    explicit EditorInput(QsciScintilla &script);

    EditorCommands &commands() { return m_commands; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool handleKey(QKeyEvent &event);
    void typeAsUser(QEvent &event);
    void deliver(QEvent &event);
    void moveFocus(bool forward);

    QsciScintilla &m_script;
    // Kept from construction: while the editor is being destroyed its
    // viewport() may no longer be asked for, but its events still arrive.
    QPointer<QWidget> m_viewport;
    EditorCommands m_commands;
    TrailingBlanks *m_trailing;
    bool m_redelivering = false;
};

} // namespace zarvane
