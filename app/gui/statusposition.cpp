#include "app/gui/statusposition.h"

#include "editor/gui/scripteditor.h"

#include <Qsci/qsciscintilla.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {
// The room a status bar leaves between its items.
constexpr int kStatusItemSpacing = 6;
} // namespace

StatusPosition::StatusPosition(ScriptEditor &editor, QStatusBar &bar)
    : QObject(&editor.widget())
    , m_editor(editor)
    , m_script(editor.widget())
{
    // Both labels stand in one box, added to the bar once: the bar lays
    // all its items out again for each one added.
    auto *box = new QWidget(&bar);
    box->setObjectName(u"CaretStatus"_s);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kStatusItemSpacing);
    m_position = new QLabel(box);
    m_mode = new QLabel(box);
    row->addWidget(m_position);
    row->addWidget(m_mode);
    setObjectName(u"statusPosition"_s);
    m_position->setObjectName(u"CaretPosition"_s);
    m_mode->setObjectName(u"TypingMode"_s);
    // Room for "OVR" and for a five-digit line and column, so that the
    // labels do not jump as the caret moves.
    m_mode->setMinimumWidth(m_mode->fontMetrics().horizontalAdvance(u"OVR"_s) + 8);
    m_mode->setAlignment(Qt::AlignCenter);
    m_position->setMinimumWidth(
        m_position->fontMetrics().horizontalAdvance(u"Ln 88888, Col 8888"_s) + 8);
    bar.addPermanentWidget(box);

    // Every caret move and change of the text or selection comes with an
    // update notice; the Ins key's mode switch does not, so key presses
    // are looked at once they have been handled.
    connect(&editor, &ScriptEditor::updated, this, &StatusPosition::refresh);
    m_script.installEventFilter(this);
    refresh();
}

void StatusPosition::refresh()
{
    const long pos = m_editor.view().caret();
    const int line = m_editor.document().lineOf(pos);
    // The column as shown: tabs expanded, and the room beyond the end of
    // the line that the caret may stand in.
    const long column = m_editor.document().column(pos) + m_editor.view().caretVirtualSpace();
    m_position->setText(u"Ln %1, Col %2"_s.arg(line + 1).arg(column + 1));
    m_mode->setText(m_script.overwriteMode() ? u"OVR"_s : u"INS"_s);
}

QString StatusPosition::positionText() const
{
    return m_position->text();
}

QString StatusPosition::modeText() const
{
    return m_mode->text();
}

bool StatusPosition::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress)
        QTimer::singleShot(0, this, &StatusPosition::refresh);
    return QObject::eventFilter(watched, event);
}

} // namespace zarvane
