#include "completion/gui/calltips.h"

#include "completion/core/calltip.h"
#include "editor/gui/scripteditor.h"

#include <Qsci/qsciscintilla.h>

#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

// How far back a call may have begun: its "(" must lie within this many
// lines above the caret.
constexpr int kLinesBack = 30;

} // namespace

void installCallTips(ScriptEditor &editor)
{
    new CallTips(editor); // owned by the editor
}

CallTips::CallTips(ScriptEditor &editor)
    : QObject(&editor.widget())
    , m_editor(editor)
    , m_script(editor.widget())
{
    setObjectName(u"callTips"_s);
    connect(&editor, &ScriptEditor::changed, this, &CallTips::onChanged);
    connect(&editor, &ScriptEditor::updated, this, &CallTips::onUpdate);
    m_script.installEventFilter(this);
}

QLabel *CallTips::tip()
{
    if (m_tip)
        return m_tip;
    m_tip = new QLabel(&m_script, Qt::ToolTip | Qt::FramelessWindowHint);
    m_tip->setObjectName(u"callTip"_s);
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
    return m_tip && m_tip->isVisible() ? m_tip->text() : QString();
}

void CallTips::onChanged(const TextChange &change)
{
    // A "(" or "," that just arrived starts the tip, however it came: typed,
    // or written together with a completed name.
    if (!change.inserted || change.length <= 0)
        return;
    const long end = change.position + change.length;
    const char last = m_editor.document().charAt(end - 1);
    if (last == '(' || last == ',')
        m_triggerEnd = end;
}

void CallTips::onUpdate()
{
    const Document &document = m_editor.document();
    const long caret = m_editor.view().caret();
    if (m_triggerEnd >= 0) {
        // Only when the caret stands right behind it, as after typing.
        m_active = m_active || m_triggerEnd == caret;
        m_triggerEnd = -1;
    }
    if (!m_active)
        return;
    const int line = document.lineOf(caret);
    const long start = document.lineStart(std::max(0, line - kLinesBack));
    const QString before = document.text(start, caret);
    const std::optional<CallContext> call = callAtEnd(before);
    if (!call || !m_script.hasFocus()) {
        hide();
        return;
    }
    const CallTipParts parts = callTipParts(call->row, call->argument);
    QLabel *const label = tip();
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
    const int x = m_editor.view().pointOf(paren).x();
    const int y = m_editor.view().pointOf(caret).y();
    QPoint at = m_script.viewport()->mapToGlobal(QPoint(x, y - label->height() - 1));
    if (QScreen *screen = m_script.screen()) {
        const QRect area = screen->availableGeometry();
        at.setX(
            std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - label->width())));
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
    return false;
}

} // namespace zarvane
