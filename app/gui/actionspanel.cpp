/*
 * A dock that keeps an ActionListModel in step with the script. Each editor change is recorded in
 * the model as an edit of lines, and a single-shot timer, restarted by every change, reads only
 * the pending window plus a margin once typing pauses. While the panel is hidden or stale, changes
 * are not tracked: m_stale is set, and the next showing reads the whole script again. Every model
 * reset runs inside keepPlace, so the view keeps its top line and current line, and followCaret
 * moves the current row with the caret.
 */
#include "app/gui/actionspanel.h"

#include "app/gui/actionedit.h"
#include "app/gui/actionlistmodel.h"
#include "editor/gui/scripteditor.h"

#include <Qsci/qsciscintilla.h>

#include <QHeaderView>
#include <QKeyEvent>
#include <QSettings>
#include <QTreeView>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

constexpr auto kPanelKey = "view/actionsPanel";

int margin()
{
    // The margin passed to pendingWindow: one less than the most lines a recognised span may take.
    return ActionRecognizer::instance().maxSpanLines() - 1;
}

} // namespace

bool ActionsPanel::shownLastTime(const QSettings &settings)
{
    return settings.value(QLatin1StringView(kPanelKey), false).toBool();
}

void ActionsPanel::remember(bool shown)
{
    // A default QSettings uses the application's organisation and name.
    QSettings().setValue(QLatin1StringView(kPanelKey), shown);
}

ActionsPanel::ActionsPanel(QsciScintilla &script, QWidget *parent)
    : QDockWidget(u"Actions"_s, parent)
    , m_script(script)
    , m_model(new ActionListModel(
          [&script](int line) { return ScriptEditor::of(script).document().lineText(line); }, this))
{
    setObjectName(u"ActionsPanel"_s);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);

    // Single-shot and restarted by each change, so readChanges runs only after kPauseMs (300 ms)
    // without edits.
    m_pause.setSingleShot(true);
    m_pause.setInterval(kPauseMs);
    connect(&m_pause, &QTimer::timeout, this, &ActionsPanel::readChanges);
    connect(&ScriptEditor::of(script), &ScriptEditor::changed, this, &ActionsPanel::noteChange);
    connect(this, &QDockWidget::visibilityChanged, this, &ActionsPanel::shown);
    connect(&script, &QsciScintilla::cursorPositionChanged, this,
        [this](int line, int) { followCaret(line); });

    // Hidden until asked for. The window's own menu of panels offers it too.
    setVisible(false);
    // triggered is emitted only when the action is used, not when setVisible changes the dock, so
    // only the user's choice is stored.
    connect(toggleViewAction(), &QAction::triggered, this, [](bool on) { remember(on); });
}

void ActionsPanel::setVisible(bool visible)
{
    // The view is made before the dock is shown, so the dock always has its widget.
    if (visible)
        view();
    QDockWidget::setVisible(visible);
}

QTreeView *ActionsPanel::view()
{
    if (m_view)
        return m_view;
    m_view = new QTreeView(this);
    m_view->setObjectName(u"ActionsList"_s);
    m_view->setAccessibleName(u"Actions"_s);
    m_view->setModel(m_model);
    m_view->setRootIsDecorated(false);
    m_view->setUniformRowHeights(true); // long scripts stay cheap to show
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setIconSize(QSize(16, 16));
    m_view->header()->setStretchLastSection(true);
    m_view->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // The filter catches Enter in the list.
    m_view->installEventFilter(this);
    connect(m_view, &QTreeView::clicked, this, &ActionsPanel::goTo);
    connect(m_view, &QTreeView::doubleClicked, this, &ActionsPanel::edit);
    setWidget(m_view);
    return m_view;
}

void ActionsPanel::noteChange(const TextChange &change)
{
    // Once stale, the next showing reads everything, so a single edit is not worth noting.
    if (m_stale || !isVisible()) {
        m_stale = true;
        return;
    }
    // Told after the change: the edit began on this line, and the lines
    // after it moved by linesAdded.
    const int line = ScriptEditor::of(m_script).document().lineOf(change.position);
    if (change.linesAdded >= 0)
        m_model->noteEdit(line, line, line + change.linesAdded);
    else
        m_model->noteEdit(line, line - change.linesAdded, line);
    m_pause.start();
}

void ActionsPanel::shown(bool visible)
{
    // A stale outline is read in full before the caret's row is looked up in it.
    if (visible && m_stale)
        readAll();
    if (visible)
        followCaret(currentLine());
}

void ActionsPanel::readNow()
{
    // Stopped first, so the timer cannot fire after this reading.
    m_pause.stop();
    if (m_stale)
        readAll();
    else
        readChanges();
}

void ActionsPanel::readAll()
{
    const int lines = m_script.lines();
    const QStringList text = editorLines(ScriptEditor::of(m_script).document(), { 0, lines - 1 });
    keepPlace([&] {
        m_model->change([&](ActionOutline &outline) {
            outline.reset(ActionRecognizer::instance().recognize(text), lines);
        });
    });
    m_stale = false;
}

void ActionsPanel::readChanges()
{
    // With no pending edits there is nothing to read.
    if (!m_model->outline().hasPendingEdits())
        return;
    // Hidden when the pause ended: it is not read now, and the next showing reads all.
    if (!isVisible()) {
        m_stale = true;
        return;
    }
    const LineRange window = m_model->outline().pendingWindow(margin());
    const QList<ActionReading> readings = ActionRecognizer::instance().recognize(
        editorLines(ScriptEditor::of(m_script).document(), window));
    keepPlace([&] {
        // Only the window's rows are replaced with the new readings.
        m_model->change([&](ActionOutline &outline) { outline.applyWindow(window, readings); });
    });
}

void ActionsPanel::keepPlace(const std::function<void()> &change)
{
    // The rows are read anew; the list stays at the line it showed.
    view();
    // The row at the view's top-left corner gives the line shown at the top.
    const QModelIndex top = m_view->indexAt(QPoint(0, 0));
    const int topLine = top.isValid() ? top.data(ActionListModel::kFirstLineRole).toInt() : 0;
    const QModelIndex current = m_view->currentIndex();
    const int currentLine
        = current.isValid() ? current.data(ActionListModel::kFirstLineRole).toInt() : -1;
    change();
    const ActionOutline &outline = m_model->outline();
    if (outline.rowCount() == 0)
        return;
    const int last = outline.lineCount() - 1;
    m_view->scrollTo(m_model->index(outline.rowOfLine(std::min(topLine, last)), 0),
        QAbstractItemView::PositionAtTop);
    if (currentLine >= 0)
        m_view->setCurrentIndex(m_model->index(outline.rowOfLine(std::min(currentLine, last)), 0));
}

void ActionsPanel::followCaret(int line)
{
    // The row of the caret's line is the current one, scrolled into view.
    if (!m_view || !isVisible() || m_stale)
        return;
    const ActionOutline &outline = m_model->outline();
    if (outline.rowCount() == 0)
        return;
    const QModelIndex row
        = m_model->index(outline.rowOfLine(std::min(line, outline.lineCount() - 1)), 0);
    if (row != m_view->currentIndex())
        m_view->setCurrentIndex(row);
    m_view->scrollTo(row);
}

int ActionsPanel::currentLine() const
{
    int line = 0, index = 0;
    // The line from getCursorPosition is 0-based, as the model's lines are.
    m_script.getCursorPosition(&line, &index);
    return line;
}

void ActionsPanel::goTo(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const int line = index.data(ActionListModel::kFirstLineRole).toInt();
    m_script.setCursorPosition(line, 0);
    m_script.ensureLineVisible(line);
}

void ActionsPanel::edit(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    goTo(index);
    // Action rows ask for the edit dialog; code rows give the focus back to the editor.
    if (index.data(ActionListModel::kIsActionRole).toBool())
        emit editRequested();
    else
        m_script.setFocus(Qt::OtherFocusReason);
}

void ActionsPanel::closeEvent(QCloseEvent *event)
{
    // The close button comes here, and remember(false) records it as the user's choice.
    remember(false);
    QDockWidget::closeEvent(event);
}

bool ActionsPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Enter in the list acts like a double click.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            edit(m_view->currentIndex());
            return true;
        }
    }
    return QDockWidget::eventFilter(watched, event);
}

} // namespace zarvane
