#include "completion/gui/completion.h"

#include "completion/core/matching.h"
#include "completion/gui/completionpopup.h"
#include "editor/useredit.h"

#include <Qsci/qsciscintilla.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

using Sci = QsciScintillaBase;

bool isCtrlSpace(const QKeyEvent &event)
{
    return event.key() == Qt::Key_Space && (event.modifiers() & Qt::ControlModifier);
}

QChar typedChar(const QKeyEvent &event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return {};
    const QString text = event.text();
    return text.size() == 1 ? text.at(0) : QChar();
}

} // namespace

void installCompletion(QsciScintilla &script)
{
    new Completion(script); // owned by the editor
}

Completion::Completion(QsciScintilla &script)
    : QObject(&script)
    , m_script(script)
    , m_viewport(script.viewport())
    , m_popup(new CompletionPopup(&script))
    , m_timer(new QTimer(this))
{
    setObjectName(u"scpController"_s);
    m_timer->setObjectName(u"scpTimer"_s);
    m_timer->setSingleShot(true);
    m_timer->setInterval(kTimerInterval);
    connect(m_timer, &QTimer::timeout, this, &Completion::onTimer);
    connect(m_popup, &CompletionPopup::activated, this, &Completion::complete);
    m_script.installEventFilter(this);
    m_viewport->installEventFilter(this);
}

bool Completion::eventFilter(QObject *watched, QEvent *event)
{
    if (m_forwarding)
        return false;
    if (watched == m_viewport) {
        if (event->type() == QEvent::MouseButtonPress)
            close();
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto &key = static_cast<QKeyEvent &>(*event);
        if (isCtrlSpace(key)) {
            open();
            return true;
        }
        if (m_popup->isVisible())
            return handleKeyWhileOpen(key);
        watchTypedKey(key);
        return false;
    }
    case QEvent::KeyRelease:
        // scriptKeyUp: Space released with Ctrl held opens the list again.
        if (isCtrlSpace(static_cast<QKeyEvent &>(*event)))
            open();
        return false;
    case QEvent::FocusOut:
    case QEvent::Hide:
        close();
        return false;
    default:
        return false;
    }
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
        if (m_popup->isVisible())
            m_popup->setRows(matchingRows(wordBeforeCaret()));
        return true;
    default:
        break;
    }
    const QChar c = typedChar(event);
    if (isEndOfTokenChar(c)) {
        // Complete first, then write the character; a "." is also the
        // trigger and opens the list again at once, behind an empty word.
        complete();
        forwardToEditor(event);
        if (c == u'.')
            open();
        return true;
    }
    if (c.unicode() >= 33 && c.unicode() <= 122) {
        forwardToEditor(event);
        m_popup->setRows(matchingRows(wordBeforeCaret()));
        return true;
    }
    close();
    return false;
}

void Completion::watchTypedKey(const QKeyEvent &event)
{
    // A "." starts the delay; any other character cancels it.
    if (event.text().isEmpty())
        return;
    if (typedChar(event) == u'.')
        m_timer->start();
    else
        m_timer->stop();
}

void Completion::forwardToEditor(QKeyEvent &event)
{
    // The editor's own key handling writes the character (as the user's
    // edit); this filter lets it pass while it is being delivered.
    m_forwarding = true;
    QCoreApplication::sendEvent(&m_script, &event);
    m_forwarding = false;
}

void Completion::onTimer()
{
    // Only for the active application: nothing pops up over another program.
    if (QGuiApplication::applicationState() == Qt::ApplicationActive && m_script.isVisible())
        open();
}

QString Completion::wordBeforeCaret() const
{
    if (m_script.SendScintilla(Sci::SCI_GETSELECTIONNCARETVIRTUALSPACE, 0L) > 0)
        return {}; // beyond the end of the line
    const long pos = m_script.SendScintilla(Sci::SCI_GETCURRENTPOS);
    const long line = m_script.SendScintilla(Sci::SCI_LINEFROMPOSITION, pos);
    const long start = m_script.SendScintilla(Sci::SCI_POSITIONFROMLINE, line);
    const long caret = m_script.SendScintilla(Sci::SCI_COUNTCHARACTERS, start, pos);
    return currentWord(m_script.text(int(line)), caret);
}

void Completion::open()
{
    if (m_script.isReadOnly())
        return;
    m_timer->stop();
    m_popup->setRows(matchingRows(wordBeforeCaret()));
    placeAtCaret();
    m_popup->show();
    m_popup->raise();
}

void Completion::complete()
{
    if (!m_popup->isVisible())
        return;
    const int row = m_popup->selectedRow();
    const QString word = wordBeforeCaret();
    close();
    if (row < 0)
        return;
    UserEditScope user(m_script);
    QString text = insertTextForRow(row);
    // Beyond the end of the line the name is written where the caret
    // stands, the gap filled with blanks.
    const long virtualSpace = m_script.SendScintilla(Sci::SCI_GETSELECTIONNCARETVIRTUALSPACE, 0L);
    text.prepend(QString(virtualSpace, u' '));
    const long pos = m_script.SendScintilla(Sci::SCI_GETCURRENTPOS);
    const long start = m_script.SendScintilla(Sci::SCI_POSITIONRELATIVE, pos, -long(word.size()));
    m_script.SendScintilla(Sci::SCI_SETSEL, start, pos);
    m_script.replaceSelectedText(text);
    m_script.setFocus(Qt::OtherFocusReason);
}

void Completion::close()
{
    m_popup->hide();
}

void Completion::placeAtCaret()
{
    const long pos = m_script.SendScintilla(Sci::SCI_GETCURRENTPOS);
    const long line = m_script.SendScintilla(Sci::SCI_LINEFROMPOSITION, pos);
    const int x = int(m_script.SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0L, pos));
    const int y = int(m_script.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0L, pos))
        + int(m_script.SendScintilla(Sci::SCI_TEXTHEIGHT, line));
    QPoint at = m_script.viewport()->mapToGlobal(QPoint(x, y));
    if (QScreen *screen = m_script.screen()) {
        const QRect area = screen->availableGeometry();
        at.setX(std::clamp(
            at.x(), area.left(), std::max(area.left(), area.right() - m_popup->width())));
        if (at.y() + m_popup->height() > area.bottom())
            at.setY(std::max(area.top(),
                at.y() - m_popup->height()
                    - int(m_script.SendScintilla(Sci::SCI_TEXTHEIGHT, line))));
    }
    m_popup->move(at);
}

} // namespace zarvane
