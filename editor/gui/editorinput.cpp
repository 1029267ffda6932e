#include "editor/gui/editorinput.h"

#include "editor/gui/edittransaction.h"
#include "editor/gui/keybindings.h"
#include "editor/gui/scripteditor.h"
#include "editor/gui/trailingblanks.h"

#include <Qsci/qsciscintilla.h>

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include <algorithm>

namespace zarvane {

namespace {

bool isTypedCharacter(const QKeyEvent &event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event.text();
    return !text.isEmpty() && text.at(0).unicode() >= 32 && text.at(0).unicode() != 127;
}

// True for text that holds a character outside the Basic Multilingual Plane
// (an emoji, say), written in UTF-16 as a surrogate pair.
bool hasSurrogates(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSurrogate(); });
}

} // namespace

EditorInput::EditorInput(QsciScintilla &script)
    : QObject(&script)
    , m_script(script)
    , m_viewport(script.viewport())
    , m_commands(script)
    , m_trailing(new TrailingBlanks(script))
{
    m_script.installEventFilter(this);
    m_viewport->installEventFilter(this);
}

bool EditorInput::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_script) {
        switch (event->type()) {
        case QEvent::KeyPress:
            return handleKey(static_cast<QKeyEvent &>(*event));
        case QEvent::InputMethod:
            typeAsUser(*event);
            return true;
        default:
            return false;
        }
    }
    if (watched == m_viewport && event->type() == QEvent::Drop && !m_redelivering) {
        // A drop reaches the editor through the viewport's own filter, so it
        // is delivered once more, now inside the user's edit.
        EditTransaction edit(ScriptEditor::of(m_script), EditTransaction::Origin::User,
            EditTransaction::Undo::AsTyped);
        m_redelivering = true;
        QCoreApplication::sendEvent(watched, event);
        m_redelivering = false;
        return true;
    }
    return false;
}

bool EditorInput::handleKey(QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool plainTab = !(modifiers & (Qt::ControlModifier | Qt::AltModifier))
        && (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab);
    if (plainTab) {
        moveFocus(event.key() == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier));
        return true;
    }
    if (const std::optional<EditorCommand> command = commandForKey(event)) {
        {
            EditTransaction edit(ScriptEditor::of(m_script), EditTransaction::Origin::User,
                EditTransaction::Undo::AsTyped);
            m_commands.run(*command);
        }
        m_trailing->trimLeftLines();
        return true;
    }
    if (isTypedCharacter(event))
        typeAsUser(event);
    // Keys the table leaves out are swallowed: no default binding of the
    // component may insert or delete anything.
    return true;
}

void EditorInput::typeAsUser(QEvent &event)
{
    {
        // What is typed over a column block replaces the block and starts
        // at its top-left corner, all one undo step; other typing runs
        // together in the editor's own undo steps.
        ScriptEditor &editor = ScriptEditor::of(m_script);
        const bool block = editor.view().hasColumnBlock();
        EditTransaction edit(editor, EditTransaction::Origin::User,
            block ? EditTransaction::Undo::OneStep : EditTransaction::Undo::AsTyped);
        editor.view().collapseColumnBlock();
        deliver(event);
    }
    m_trailing->trimLeftLines();
}

void EditorInput::deliver(QEvent &event)
{
    // Straight to the editor's handler: the filters have had their turn.
    // The component's key handler drops a key whose text is a surrogate
    // pair, while its input-method handler writes such text whole; so a
    // typed emoji goes in as committed input-method text.
    if (event.type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent &>(event).text();
        if (hasSurrogates(text)) {
            QInputMethodEvent commit;
            commit.setCommitString(text);
            static_cast<QObject &>(m_script).event(&commit);
            return;
        }
    }
    static_cast<QObject &>(m_script).event(&event);
}

void EditorInput::moveFocus(bool forward)
{
    // The next widget in the window's tab chain that takes the focus by Tab.
    QWidget *window = m_script.window();
    QWidget *candidate = forward ? m_script.nextInFocusChain() : m_script.previousInFocusChain();
    while (candidate && candidate != &m_script) {
        if (candidate->window() == window && candidate->isVisibleTo(window)
            && candidate->isEnabled() && (candidate->focusPolicy() & Qt::TabFocus)
            && !candidate->focusProxy()) {
            candidate->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
        candidate = forward ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
    }
}

} // namespace zarvane
