#include "app/gui/actionedit.h"

#include "actions/core/palette.h"
#include "actions/gui/actiondialog.h"
#include "actions/gui/previewstrip.h"
#include "app/gui/editortext.h"
#include "app/gui/mainwindow.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QMenu>
#include <QToolTip>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

using Sci = QsciScintillaBase;

QAction *addItem(QMenu *menu, const QString &name, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

// The selection as anchor and caret, to be put back as it was.
struct Selection {
    long anchor;
    long caret;
};

Selection selectionOf(const QsciScintilla &script)
{
    return { script.SendScintilla(Sci::SCI_GETANCHOR),
        script.SendScintilla(Sci::SCI_GETCURRENTPOS) };
}

void select(QsciScintilla &script, Selection selection)
{
    script.SendScintilla(Sci::SCI_SETSEL, selection.anchor, selection.caret);
}

} // namespace

QStringList editorLines(const QsciScintilla &script, LineRange lines)
{
    QStringList text;
    text.reserve(std::max(0, lines.size()));
    for (int line = lines.first; line <= lines.last; ++line) {
        const long start = script.SendScintilla(Sci::SCI_POSITIONFROMLINE, long(line));
        const long end = script.SendScintilla(Sci::SCI_GETLINEENDPOSITION, long(line));
        text << textBetween(script, start, end);
    }
    return text;
}

ActionEditing::ActionEditing(MainWindow &window)
    : QObject(&window)
    , m_window(window)
    , m_script(*window.editor())
{
    setObjectName(u"actionEditing"_s);
}

void ActionEditing::editAtCaret()
{
    const int line = placeOf(m_script, m_script.SendScintilla(Sci::SCI_GETCURRENTPOS)).line;
    // Only the lines that a span through the caret's line can reach.
    const LineRange window
        = linesAround(line, m_script.lines(), ActionRecognizer::instance().maxSpanLines());
    const QStringList lines = editorLines(m_script, window);
    const std::optional<ActionReading> reading = readingOfLine(lines, window.first, line);
    if (!reading) {
        note(u"No action on this line"_s);
        return;
    }
    const PaletteIcon *icon = findPaletteIcon(reading->icon);
    const bool hasDialog = icon && icon->action == PaletteAction::Dialog;
    ActionDialog *dialog = hasDialog ? m_window.actionDialog(icon->target) : nullptr;
    const std::optional<DialogState> state = readingState(*reading);
    const std::optional<QString> replayed = replayReading(*reading);
    if (!dialog || !state || !replayed) {
        // An action without a dialog of its own says which action it is.
        note(icon ? icon->hint : reading->action);
        return;
    }

    const Selection before = selectionOf(m_script);
    const QStringList span
        = lines.mid(reading->firstLine - window.first, reading->lastLine - reading->firstLine + 1);
    select(m_script,
        { m_script.SendScintilla(Sci::SCI_POSITIONFROMLINE, long(reading->firstLine)),
            m_script.SendScintilla(Sci::SCI_GETLINEENDPOSITION, long(reading->lastLine)) });

    // The dialog shows the values read; what the palette had it showing
    // comes back afterwards, so that reading a script never changes them.
    const FieldValues paletteValues = dialog->currentValues();
    dialog->showValues(state->values());
    m_indents = userIndents(span, *replayed);
    const bool accepted = dialog->exec(OpeningFocus::FirstTextField) == QDialog::Accepted;
    m_indents.reset();
    dialog->showValues(paletteValues);
    if (!accepted)
        select(m_script, before);
    m_window.activateWindow();
    m_script.setFocus(Qt::OtherFocusReason);
}

QString ActionEditing::fitToSpan(const QString &stagingText) const
{
    return m_indents ? indentedText(stagingText, *m_indents) : stagingText;
}

void ActionEditing::note(const QString &text)
{
    m_lastNote = text;
    const long caret = m_script.SendScintilla(Sci::SCI_GETCURRENTPOS);
    const QPoint at(int(m_script.SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, caret)),
        int(m_script.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, caret)));
    QToolTip::showText(m_script.viewport()->mapToGlobal(at), text, m_script.viewport());
}

void ActionEditing::addEditItem(QMenu *edit)
{
    // Ctrl+E is free in the editor's keystroke table.
    QAction *item = addItem(edit, u"EditAction1"_s, u"&Edit Action..."_s);
    item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(item, &QAction::triggered, this, &ActionEditing::editAtCaret);
}

void ActionEditing::addContextItem(QMenu *popup)
{
    // The key is shown as a reminder only; the Edit menu's item owns it.
    QAction *item = addItem(popup, u"EditAction2"_s, u"Edit Action...\tCtrl+E"_s);
    connect(item, &QAction::triggered, this, &ActionEditing::editAtCaret);
}

void ActionEditing::addViewItems(QMenu *view, QAction *panelItem)
{
    view->addSeparator()->setObjectName(u"NActions"_s);
    view->addAction(panelItem);
    QAction *preview = addItem(view, u"PreviewInDialogs1"_s, u"&Preview in Dialogs"_s);
    preview->setCheckable(true);
    preview->setChecked(previewInDialogs());
    connect(preview, &QAction::toggled, this, [](bool on) { setPreviewInDialogs(on); });
}

} // namespace zarvane
