/*
 * A bar for jumping to a line: a label showing the valid range and a line edit whose validator
 * keeps only text that checkLineInput allows for the document's current line count. The label
 * follows the editor through linesChanged. An event filter on the field turns Escape into close
 * and Enter into goToLine, which clamps the number, moves the caret and scrolls the line to the
 * middle of the view.
 */
#include "app/gui/gotoline.h"

#include "editor/gui/scripteditor.h"
#include "editor/linenumberinput.h"

#include <Qsci/qsciscintilla.h>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>

#include <algorithm>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

// Lets the field hold only what can still become a line of the document.
class LineValidator : public QValidator {
public:
    LineValidator(QsciScintilla &script, QObject *parent)
        : QValidator(parent)
        , m_script(script)
    {
    }
    State validate(QString &input, int &) const override
    {
        // The line count is read on every call, so the limit follows edits; Intermediate keeps
        // text that may still become a line, and hasAcceptableInput rejects it later on Enter.
        switch (checkLineInput(input, m_script.lines())) {
        case LineInput::Line:
            return Acceptable;
        case LineInput::Incomplete:
            return Intermediate;
        case LineInput::Refused:
            break;
        }
        return Invalid;
    }

private:
    QsciScintilla &m_script;
};

} // namespace

GoToLineBar::GoToLineBar(QsciScintilla &script, QWidget *parent)
    : QWidget(parent)
    , m_script(script)
    , m_label(new QLabel(this))
    , m_field(new QLineEdit(this))
{
    setObjectName(u"GoToLineBar"_s);
    m_label->setObjectName(u"lineLabel"_s);
    m_field->setObjectName(u"lineField"_s);
    m_field->setAccessibleName(u"Line"_s); // with its range once the bar opens
    // Parented to the field, so the validator is deleted with it.
    m_field->setValidator(new LineValidator(script, m_field));
    m_field->setMaximumWidth(100);
    m_label->setBuddy(m_field);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_label);
    layout->addWidget(m_field);
    layout->addStretch(1);

    m_field->installEventFilter(this);
    connect(&m_script, &QsciScintilla::linesChanged, this, &GoToLineBar::updateRange);
    hide();
}

void GoToLineBar::open()
{
    updateRange();
    m_field->clear();
    show();
    m_field->setFocus(Qt::ShortcutFocusReason);
}

void GoToLineBar::close()
{
    hide();
    m_script.setFocus(Qt::OtherFocusReason);
}

QString GoToLineBar::labelText() const
{
    return m_label->text();
}

void GoToLineBar::updateRange()
{
    m_label->setText(u"Line (1-%1):"_s.arg(m_script.lines()));
    m_field->setAccessibleName(m_label->text());
}

void GoToLineBar::goToLine(int line)
{
    // Clamped, then made 0-based: in a 5-line script, 9 becomes 5, then target 4.
    const long target = std::clamp(line, 1, m_script.lines()) - 1;
    m_script.setCursorPosition(int(target), 0);
    // The line in the middle of the view.
    View &view = ScriptEditor::of(m_script).view();
    view.setFirstVisibleLine(std::max(0, int(target) - view.linesOnScreen() / 2));
}

bool GoToLineBar::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses on the field are handled; every other event passes on unchanged.
    if (watched != m_field || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Escape) {
        close();
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Enter with incomplete input is swallowed and the bar stays open for correction.
        if (m_field->hasAcceptableInput()) {
            goToLine(m_field->text().toInt());
            close();
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zarvane
