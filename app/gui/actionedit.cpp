/*
 * Reopens the palette dialog of the action written on the caret's line. It reads the lines around
 * the caret and recognises an action span, then fills that action's dialog with the values read.
 * On OK, the span is replaced by the newly written GML, keeping the user's indentation.
 * ActionEditing also adds the Edit menu, context menu and View menu items that lead to this, and
 * the preview toggle. The editor is held by reference, so it must outlive this object; dialogs
 * come from the DialogOf callback.
 */
#include "app/gui/actionedit.h"

#include "actions/core/palette.h"
#include "actions/gui/actiondialog.h"
#include "actions/gui/previewstrip.h"
#include "editor/gui/edittransaction.h"
#include "editor/gui/scripteditor.h"

#include <Qsci/qsciscintilla.h>

#include <utility>

#include <QAction>
#include <QMenu>
#include <QToolTip>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

QAction *addItem(QMenu *menu, const QString &name, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

} // namespace

QStringList editorLines(const Document &document, LineRange lines)
{
    QStringList text;
    // std::max keeps reserve from getting a negative count; an empty or reversed range yields no
    // lines.
    text.reserve(std::max(0, lines.size()));
    for (int line = lines.first; line <= lines.last; ++line)
        text << document.lineText(line);
    return text;
}

ActionEditing::ActionEditing(ScriptEditor &editor, DialogOf dialogOf, QObject *parent)
    : QObject(parent)
    , m_editor(editor)
    , m_dialogOf(std::move(dialogOf))
{
    setObjectName(u"actionEditing"_s);
}

void ActionEditing::editAtCaret()
{
    Document &document = m_editor.document();
    View &view = m_editor.view();
    const int line = document.lineOf(view.caret());
    // Only the lines that a span through the caret's line can reach.
    const LineRange window
        = linesAround(line, document.lineCount(), ActionRecognizer::instance().maxSpanLines());
    const QStringList lines = editorLines(document, window);
    // window.first tells readingOfLine which document line lines[0] is, so the reading's line
    // numbers are document lines.
    const std::optional<ActionReading> reading = readingOfLine(lines, window.first, line);
    if (!reading) {
        note(u"No action on this line"_s);
        return;
    }
    const PaletteIcon *icon = findPaletteIcon(reading->icon);
    // Only icons whose action is a Dialog ask m_dialogOf for a dialog; other icons leave `dialog`
    // null.
    const bool hasDialog = icon && icon->action == PaletteAction::Dialog;
    ActionDialog *dialog = hasDialog ? m_dialogOf(icon->target) : nullptr;
    const std::optional<DialogState> state = readingState(*reading);
    const std::optional<QString> replayed = replayReading(*reading);
    // Without a dialog or state, the dialog cannot be filled. Without the replayed text,
    // userIndents has nothing to compare the span with. So only a note is shown.
    if (!dialog || !state || !replayed) {
        // An action without a dialog of its own says which action it is.
        note(icon ? icon->hint : reading->action);
        return;
    }

    // The span is selected while its dialog shows the values read; OK
    // writes it anew behind the user's indentation, Cancel puts the
    // selection back.
    const Selection before = view.selection();
    const QStringList span
        = lines.mid(reading->firstLine - window.first, reading->lastLine - reading->firstLine + 1);
    view.select({ document.lineStart(reading->firstLine), document.lineEnd(reading->lastLine) });
    const std::optional<QString> text = dialog->run(state->values(), OpeningFocus::FirstTextField);
    // An empty result is taken as Cancel.
    if (text)
        insertProgramText(m_editor, indentedText(*text, userIndents(span, *replayed)));
    else
        view.select(before);
    // After either outcome, focus goes back to the editor's window and widget once the dialog has
    // returned.
    m_editor.widget().window()->activateWindow();
    m_editor.widget().setFocus(Qt::OtherFocusReason);
}

void ActionEditing::note(const QString &text)
{
    // The text is kept as well as shown, because the tooltip disappears on its own.
    m_lastNote = text;
    QWidget *viewport = m_editor.widget().viewport();
    // The caret's point is in viewport coordinates, so it is mapped to global coordinates for
    // QToolTip.
    const QPoint at = m_editor.view().pointOf(m_editor.view().caret());
    QToolTip::showText(viewport->mapToGlobal(at), text, viewport);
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
    // The toggle writes the shared preview setting at once. The check state is read only here when
    // the menu is built, so a change made elsewhere does not show on this item.
    connect(preview, &QAction::toggled, this, [](bool on) { setPreviewInDialogs(on); });
}

} // namespace zarvane
