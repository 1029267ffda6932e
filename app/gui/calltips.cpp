/*
 * Shows a call tip in a floating label above the line while the caret is inside a call's
 * parentheses. onModified records where an insertion ending in "(" or "," ended; onUpdate, run on
 * each UI update, switches the tip on only if the caret stands exactly there. While on, each
 * update reads up to 30 lines before the caret, finds the open call with callAtEnd, and shows the
 * call's tip with the current argument in bold. The tip turns off when no call is found, the
 * editor loses the focus or is hidden, or Escape is pressed.
 */
#include "app/gui/calltips.h"

#include "app/gui/editortext.h"
#include "completion/core/calltip.h"

#include <Qsci/qsciscintilla.h>

#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

using Sci = QsciScintillaBase;

// How far back a call may have begun: its "(" must lie within this many
// lines above the caret.
constexpr long kLinesBack = 30;

} // namespace

void installCallTips(QsciScintilla &script)
{
    // The parent is the editor, so the object is deleted with it.
    new CallTips(script); // owned by the editor
}

CallTips::CallTips(QsciScintilla &script)
    : QObject(&script)
    , m_script(script)
{
    setObjectName(u"callTips"_s);

    // SCN_MODIFIED has ten arguments; only the position, the type and the length are used.
    connect(&m_script, &QsciScintillaBase::SCN_MODIFIED, this,
        [this](int position, int type, const char *, int length, int, int, int, int, int, int) {
            onModified(position, type, length);
        });
    connect(&m_script, &QsciScintillaBase::SCN_UPDATEUI, this, &CallTips::onUpdate);
    m_script.installEventFilter(this);
}

QLabel *CallTips::tip()
{
    if (m_tip)
        return m_tip;
    // A top-level tooltip window, parented to the editor so that the editor owns it.
    m_tip = new QLabel(&m_script, Qt::ToolTip | Qt::FramelessWindowHint);
    m_tip->setObjectName(u"callTip"_s);
    // The label never takes the focus, so typing goes on in the editor.
    m_tip->setAttribute(Qt::WA_ShowWithoutActivating);
    m_tip->setFocusPolicy(Qt::NoFocus);
    m_tip->setTextFormat(Qt::RichText);
    m_tip->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_tip->setMargin(3);
    m_tip->setForegroundRole(QPalette::ToolTipText);
    m_tip->setBackgroundRole(QPalette::ToolTipBase);
    m_tip->setAutoFillBackground(true);
    m_tip->setFont(m_script.font());
    return m_tip;
}

QString CallTips::shownText() const
{
    // Empty when the tip is not shown.
    return m_tip && m_tip->isVisible() ? m_tip->text() : QString();
}

void CallTips::onModified(int position, int type, int length)
{
    // A "(" or "," that just arrived starts the tip, however it came: typed,
    // or written together with a completed name.
    if (!(type & Sci::SC_MOD_INSERTTEXT) || length <= 0)
        return;
    // The last inserted byte: typing "(" at position 40 with length 1 reads position 40 and sets
    // the trigger end to 41.
    const char last = char(m_script.SendScintilla(Sci::SCI_GETCHARAT, long(position + length - 1)));
    if (last == '(' || last == ',')
        m_triggerEnd = position + length;
}

void CallTips::onUpdate()
{
    const long caret = m_script.SendScintilla(Sci::SCI_GETCURRENTPOS);
    if (m_triggerEnd >= 0) {
        // Only when the caret stands right behind it, as after typing.
        m_active = m_active || m_triggerEnd == caret;
        m_triggerEnd = -1;
    }
    if (!m_active)
        return;
    const long line = m_script.SendScintilla(Sci::SCI_LINEFROMPOSITION, caret);
    const long start
        = m_script.SendScintilla(Sci::SCI_POSITIONFROMLINE, std::max(0L, line - kLinesBack));
    const QString before = textBetween(m_script, start, caret);
    const std::optional<CallContext> call = callAtEnd(before);
    // Without a call or the focus, hide() also switches the tip off, so a new "(" or "," is needed
    // to bring it back.
    if (!call || !m_script.hasFocus()) {
        hide();
        return;
    }
    const CallTipParts parts = callTipParts(call->row, call->argument);
    QLabel *const label = tip();
    // Each part is escaped, so "<" or "&" in the tip shows as written in the rich text.
    label->setText(parts.before.toHtmlEscaped() + u"<b>"_s + parts.bold.toHtmlEscaped() + u"</b>"_s
        + parts.after.toHtmlEscaped());
    label->adjustSize();
    // The plain tip and the current parameter, for screen readers and for
    // tools that look at windows by their title.
    const QString plain = parts.before + parts.bold + parts.after;
    label->setWindowTitle(plain + u": "_s + parts.bold);
    label->setAccessibleName(label->windowTitle());

    // Above the line, starting at the call's "(".
    const long paren = start + long(QStringView(before).left(call->openParen).toUtf8().size());
    const int x = int(m_script.SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, paren));
    const int y = int(m_script.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, caret));
    // The caret line's top, less the label's height and one pixel, puts the label just above the
    // line.
    QPoint at = m_script.viewport()->mapToGlobal(QPoint(x, y - label->height() - 1));
    if (QScreen *screen = m_script.screen()) {
        const QRect area = screen->availableGeometry();
        // The label is kept inside the screen sideways, and max keeps the upper bound at or above
        // the left edge when the label is wider than the screen. Example: a screen 0..1919 and a
        // label 300 wide limit x to 0..1619.
        at.setX(
            std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - label->width())));
        // The label is not allowed above the top of the screen.
        at.setY(std::max(at.y(), area.top()));
    }
    label->move(at);
    label->show();
}

void CallTips::hide()
{
    m_active = false;
    if (m_tip && m_tip->isVisible())
        m_tip->hide();
}

bool CallTips::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // Escape is taken only while the tip shows; otherwise the editor gets the key.
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && m_tip
            && m_tip->isVisible()) {
            hide();
            return true;
        }
        break;
    case QEvent::FocusOut:
    case QEvent::Hide:
        hide();
        break;
    default:
        break;
    }
    // Every event reaches the editor, except an Escape that hid the tip.
    return false;
}

} // namespace zarvane
