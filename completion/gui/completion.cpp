#include "completion/gui/completion.h"

#include "completion/core/codecontext.h"
#include "completion/core/matching.h"
#include "completion/gui/completionpopup.h"
#include "editor/gui/edittransaction.h"
#include "editor/gui/scripteditor.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

bool isCtrlSpace(const QKeyEvent &event)
{
    return event.key() == Qt::Key_Space && (event.modifiers() & Qt::ControlModifier);
}

// Keys that only change what the next key types. A real keyboard sends each
// of them as a key press of its own (Shift before "(" or "_", AltGr before
// "[" on many layouts), so none of them may disturb the list or the delay.
bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
        return true;
    default:
        return false;
    }
}

QChar typedChar(const QKeyEvent &event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return {};
    const QString text = event.text();
    return text.size() == 1 ? text.at(0) : QChar();
}

// Characters that, typed while the list is open, are written and added to
// the word: codes 33 to 122.
bool extendsWord(QChar c)
{
    return c.unicode() >= 33 && c.unicode() <= 122;
}

} // namespace

Completion *installCompletion(ScriptEditor &editor)
{
    return new Completion(editor); // owned by the editor
}

Completion::Completion(ScriptEditor &editor)
    : QObject(&editor.widget())
    , m_editor(editor)
    , m_script(editor.widget())
    , m_viewport(m_script.viewport())
    , m_timer(new QTimer(this))
{
    setObjectName(u"scpController"_s);
    m_timer->setObjectName(u"scpTimer"_s);
    m_timer->setSingleShot(true);
    m_timer->setInterval(kTimerInterval);
    connect(m_timer, &QTimer::timeout, this, &Completion::onTimer);
    connect(&m_script, &QsciScintilla::textChanged, this, &Completion::onTextChanged);
    connect(&m_script, &QsciScintilla::cursorPositionChanged, this, &Completion::onCaretMoved);
    m_script.installEventFilter(this);
    m_viewport->installEventFilter(this);
}

CompletionPopup *Completion::popup()
{
    if (!m_popup) {
        m_popup = new CompletionPopup(&m_script);
        connect(m_popup, &CompletionPopup::activated, this, &Completion::complete);
    }
    return m_popup;
}

bool Completion::isOpen() const
{
    return m_popup && m_popup->isVisible();
}

bool Completion::eventFilter(QObject *watched, QEvent *event)
{
    // Events of the editor's own teardown arrive here too: only the key and
    // input events below may use the editor itself.
    if (m_forwarding)
        return false;
    if (watched == m_viewport) {
        if (event->type() == QEvent::MouseButtonPress) {
            close();
            cancelDelay();
        }
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        return handleKeyPress(static_cast<QKeyEvent &>(*event));
    case QEvent::KeyRelease:
        // scriptKeyUp: Space released with Ctrl held opens the list again.
        if (isCtrlSpace(static_cast<QKeyEvent &>(*event)))
            open();
        return false;
    case QEvent::InputMethod:
        return handleInputMethod(static_cast<QInputMethodEvent &>(*event));
    case QEvent::FocusOut:
    case QEvent::Hide:
        close();
        return false;
    case QEvent::ActivationChange:
        // An action dialog or a message box took over the main window.
        if (!static_cast<QWidget *>(watched)->isActiveWindow())
            close();
        return false;
    default:
        return false;
    }
}

bool Completion::handleKeyPress(QKeyEvent &event)
{
    if (isCtrlSpace(event)) {
        open();
        return true;
    }
    if (isModifierKey(event.key()))
        return false; // the key it modifies comes next
    if (isOpen())
        return handleKeyWhileOpen(event);
    typeWhileClosed(event, !event.text().isEmpty(), typedChar(event) == u'.');
    return true;
}

bool Completion::handleKeyWhileOpen(QKeyEvent &event)
{
    const bool plain = !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    switch (plain ? event.key() : 0) {
    case Qt::Key_Escape:
        close();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        m_popup->moveSelection(event.key() == Qt::Key_Up ? -1 : 1);
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        m_popup->moveSelection(
            (event.key() == Qt::Key_PageUp ? -1 : 1) * CompletionPopup::kVisibleRows);
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
        m_popup->selectEdge(event.key() == Qt::Key_End);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Space:
        complete();
        return true;
    case Qt::Key_Backspace:
        // Backspace shortens the word; behind an empty word it leaves it.
        if (wordBeforeCaret().isEmpty())
            close();
        forwardToEditor(event);
        if (isOpen())
            refilter();
        return true;
    default:
        typeWhileOpen(event, typedChar(event));
        return true;
    }
}

bool Completion::handleInputMethod(QInputMethodEvent &event)
{
    // Text from an input method or a compose sequence is typing as well.
    const QString text = event.commitString();
    if (text.isEmpty()) {
        // A preedit only: the component shows it in the text, which is no
        // reason to close the list.
        forwardToEditor(event);
        return true;
    }
    if (isOpen())
        typeWhileOpen(event, text.size() == 1 ? text.at(0) : QChar());
    else
        typeWhileClosed(event, true, text == u"."_s);
    return true;
}

void Completion::typeWhileOpen(QEvent &event, QChar c)
{
    if (isEndOfTokenChar(c)) {
        // Complete first, then write the character; a "." is also the
        // trigger and opens the list again at once, behind an empty word.
        complete();
        forwardToEditor(event);
        if (c == u'.')
            open();
        return;
    }
    // Any other key the list does not take closes it and does its own work.
    if (!extendsWord(c))
        close();
    forwardToEditor(event);
    if (isOpen())
        refilter();
}

void Completion::typeWhileClosed(QEvent &event, bool character, bool dot)
{
    // A "." starts the delay and any other character cancels it; a key that
    // moves the caret cancels it when the caret moves.
    if (character && !dot)
        cancelDelay();
    forwardToEditor(event);
    if (dot) {
        m_dotCaret = caret();
        m_timer->start();
    }
}

void Completion::forwardToEditor(QEvent &event)
{
    // The editor's own key handling writes the character (as the user's
    // edit); this filter lets it pass while it is being delivered, and the
    // change it makes counts as typing.
    m_forwarding = true;
    m_ownEdit = true;
    QCoreApplication::sendEvent(&m_script, &event);
    m_ownEdit = false;
    m_forwarding = false;
}

void Completion::refilter()
{
    // An empty list would only swallow Enter, Space and Tab: close it.
    const QList<int> rows = matchingRows(wordBeforeCaret());
    if (rows.isEmpty())
        close();
    else
        m_popup->setRows(rows);
}

void Completion::cancelDelay()
{
    m_timer->stop();
}

void Completion::onTextChanged()
{
    // Text written by the palette, a menu command or a loaded file: the
    // list and the delay belong to what the user was typing, so both end.
    if (m_ownEdit)
        return;
    close();
    cancelDelay();
}

void Completion::onCaretMoved()
{
    if (m_timer->isActive() && !(caret() == m_dotCaret))
        cancelDelay();
}

void Completion::onTimer()
{
    if (mayOpenFromDelay())
        open();
}

bool Completion::mayOpenFromDelay() const
{
    // Only for the active application, never over a modal dialog or a
    // menu, and only while the caret still stands where the "." left it.
    return QGuiApplication::applicationState() == Qt::ApplicationActive && m_script.isVisible()
        && !QApplication::activeModalWidget() && !QApplication::activePopupWidget()
        && caret() == m_dotCaret;
}

Completion::Caret Completion::caret() const
{
    return { m_editor.view().caret(), m_editor.view().caretVirtualSpace() };
}

QString Completion::wordBeforeCaret() const
{
    const Caret at = caret();
    if (at.virtualSpace > 0)
        return {}; // beyond the end of the line
    const Document &document = m_editor.document();
    // The line up to the caret as text, so that a character outside the
    // Basic Multilingual Plane (two UTF-16 units) cannot shift the index.
    const QString before
        = document.text(document.lineStart(document.lineOf(at.position)), at.position);
    return currentWord(before, before.size());
}

bool Completion::caretInCode() const
{
    const Document &document = m_editor.document();
    const long position = caret().position;
    const int line = document.lineOf(position);
    QString before = document.text(document.lineStart(line), position);
    // A line that begins inside a block comment is read as if it opened one.
    if (m_startsInComment && m_startsInComment(line))
        before.prepend(u"/*"_s);
    return isCodeAtEnd(before);
}

void Completion::open()
{
    cancelDelay();
    if (m_script.isReadOnly() || !caretInCode()) {
        close();
        return;
    }
    const QList<int> rows = matchingRows(wordBeforeCaret());
    if (rows.isEmpty()) {
        close(); // nothing to offer: the keys stay with the editor
        return;
    }
    popup()->setRows(rows);
    placeAtCaret();
    m_popup->show();
    m_popup->raise();
}

void Completion::complete()
{
    if (!isOpen())
        return;
    const int row = m_popup->selectedRow();
    const QString word = wordBeforeCaret();
    close();
    if (row < 0)
        return;
    m_ownEdit = true;
    {
        EditTransaction edit(m_editor, EditTransaction::Origin::User);
        QString text = insertTextForRow(row);
        // Beyond the end of the line the name is written where the caret
        // stands, the gap filled with blanks.
        const Caret at = caret();
        text.prepend(QString(at.virtualSpace, u' '));
        const long start = m_editor.document().positionRelative(at.position, -long(word.size()));
        m_editor.view().select({ start, at.position });
        edit.insertOverSelection(text);
    }
    m_ownEdit = false;
    m_script.setFocus(Qt::OtherFocusReason);
}

void Completion::close()
{
    if (m_popup)
        m_popup->hide();
}

void Completion::placeAtCaret()
{
    const long pos = m_editor.view().caret();
    const int lineHeight = m_editor.view().lineHeight(m_editor.document().lineOf(pos));
    QPoint at = m_viewport->mapToGlobal(m_editor.view().pointOf(pos) + QPoint(0, lineHeight));
    if (QScreen *screen = m_script.screen()) {
        const QRect area = screen->availableGeometry();
        at.setX(std::clamp(
            at.x(), area.left(), std::max(area.left(), area.right() - m_popup->width())));
        if (at.y() + m_popup->height() > area.bottom())
            at.setY(std::max(area.top(), at.y() - m_popup->height() - lineHeight));
    }
    m_popup->move(at);
}

} // namespace zarvane
