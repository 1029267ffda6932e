/*
 * Builds the editor's extra aids around the QsciScintilla taken from the main window. The status
 * position, view settings, action finder and its button are made in the constructor. The find and
 * go-to bars are made on first request and placed in the bar column, so a menu key or item is what
 * first builds them. Choices in the action finder run through MainWindow::runActionFromKeyboard,
 * and icons clicked in the palette are passed to the finder as uses.
 */
#include "app/gui/editingaids.h"

#include "actions/gui/palettewidget.h"
#include "app/gui/actionfinder.h"
#include "app/gui/findbar.h"
#include "app/gui/gotoline.h"
#include "app/gui/linecomment.h"
#include "app/gui/mainwindow.h"
#include "app/gui/statusposition.h"
#include "app/gui/viewsettings.h"
#include "editor/gui/scripteditor.h"
#include "resources/pictures/pictures.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QBoxLayout>
#include <QMenu>
#include <QStatusBar>
#include <QToolButton>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

// The menu is the connection's context, so the handler is dropped along with the menu; an empty
// shortcut list leaves the action without a key.
QAction *addItem(QMenu *menu, const QString &name, const QString &caption,
    const QList<QKeySequence> &shortcuts, std::function<void()> handler)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcuts(shortcuts);
    QObject::connect(action, &QAction::triggered, menu, std::move(handler));
    return action;
}

} // namespace

EditingAids::EditingAids(MainWindow &window, QBoxLayout &barColumn, const QSettings &settings)
    : QObject(&window)
    , m_window(window)
    , m_script(*window.editor())
    , m_barColumn(barColumn)
    , m_status(new StatusPosition(ScriptEditor::of(m_script), *window.statusBar()))
    , m_view(new ViewSettings(m_script, settings))
    , m_finder(new ActionFinder(&window))
    , m_findActionButton(new QToolButton(&window))
{
    setObjectName(u"editingAids"_s);
    showMatchingBraces(m_script);

    m_findActionButton->setObjectName(u"FindActionButton"_s);
    m_findActionButton->setText(u"Find Action"_s);
    m_findActionButton->setToolTip(u"Find Action... (Ctrl+K)"_s);
    m_findActionButton->setAccessibleName(u"Find Action"_s);
    // A magnifying glass in the colour of the text.
    m_findActionButton->setIcon(
        tintedPictureIcon(u"art/search"_s, m_script.palette().color(QPalette::WindowText)));
    m_findActionButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_findActionButton->setAutoRaise(true);
    // Like the icons, the button never takes the focus: Tab still goes from
    // the editor straight to the palette's tabs.
    m_findActionButton->setFocusPolicy(Qt::NoFocus);
    connect(m_findActionButton, &QToolButton::clicked, this, &EditingAids::findAction);

    // An action picked in the finder is run by the window as if started from the keyboard.
    connect(m_finder, &ActionFinder::actionChosen, &window, &MainWindow::runActionFromKeyboard);
    // Clicks on palette icons are noted too, so the finder learns from use that does not go
    // through it.
    connect(window.palette(), &PaletteWidget::iconClicked, m_finder, &ActionFinder::noteUsed);
}

FindBar *EditingAids::findBar()
{
    if (!m_find) {
        // Right under the editor, above the go-to bar if that came first.
        m_find = new FindBar(m_script, &m_window);
        // With the column [editor, go-to], indexOf gives 0 and the find bar goes in at 1: [editor,
        // find, go-to]. If the editor were not in the column, indexOf would give -1 and the bar
        // would go to the top.
        m_barColumn.insertWidget(m_barColumn.indexOf(&m_script) + 1, m_find);
    }
    return m_find;
}

GoToLineBar *EditingAids::goToLineBar()
{
    if (!m_goTo) {
        m_goTo = new GoToLineBar(m_script, &m_window);
        // Appended at the end, so the go-to bar sits below a find bar made earlier.
        m_barColumn.addWidget(m_goTo);
    }
    return m_goTo;
}

void EditingAids::findAction()
{
    m_finder->open(&m_window);
}

void EditingAids::addEditItems(QMenu *edit)
{
    // Items from this class get object names ending in 1; the context menu's copy of the comment
    // item ends in 2, so the two can be told apart.
    edit->addSeparator()->setObjectName(u"NFind"_s);
    addItem(edit, u"Find1"_s, u"&Find..."_s, { QKeySequence(Qt::CTRL | Qt::Key_F) },
        [this] { findBar()->openFind(); });
    addItem(edit, u"FindNext1"_s, u"Find &Next"_s, { QKeySequence(Qt::Key_F3) },
        [this] { findBar()->findNext(); });
    addItem(edit, u"FindPrevious1"_s, u"Find Pre&vious"_s, { QKeySequence(Qt::SHIFT | Qt::Key_F3) },
        [this] { findBar()->findPrevious(); });
    addItem(edit, u"Replace1"_s, u"&Replace..."_s, { QKeySequence(Qt::CTRL | Qt::Key_H) },
        [this] { findBar()->openReplace(); });
    addItem(edit, u"GoToLine1"_s, u"&Go to Line..."_s, { QKeySequence(Qt::CTRL | Qt::Key_G) },
        [this] { goToLineBar()->open(); });
    edit->addSeparator()->setObjectName(u"NComment"_s);
    addItem(edit, u"ToggleLineComment1"_s, u"Toggle &Line Comment"_s,
        { QKeySequence(Qt::CTRL | Qt::Key_Slash) },
        [this] { toggleLineComment(ScriptEditor::of(m_script)); });
    addItem(edit, u"FindAction1"_s, u"Find &Action..."_s, { QKeySequence(Qt::CTRL | Qt::Key_K) },
        [this] { findAction(); });
}

void EditingAids::fillViewMenu(QMenu *view)
{
    // The handler is empty: the work is done through toggled below. The two connections keep the
    // item and the setting in step without a loop, because setChecked with an unchanged value does
    // not emit toggled.
    QAction *numbers = addItem(view, u"LineNumbers1"_s, u"Line &Numbers"_s, {}, [] {});
    numbers->setCheckable(true);
    numbers->setChecked(m_view->lineNumbers());
    connect(numbers, &QAction::toggled, m_view, &ViewSettings::setLineNumbers);
    connect(m_view, &ViewSettings::lineNumbersChanged, numbers, &QAction::setChecked);
    view->addSeparator()->setObjectName(u"NZoom"_s);
    // Ctrl++ comes as Ctrl+Shift+= on most keyboards; Ctrl+= and the keypad
    // keys do the same.
    addItem(view, u"ZoomIn1"_s, u"Zoom &In"_s,
        { QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
            QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus) },
        [this] { m_view->zoomIn(); });
    addItem(view, u"ZoomOut1"_s, u"Zoom &Out"_s,
        { QKeySequence(Qt::CTRL | Qt::Key_Minus),
            QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus) },
        [this] { m_view->zoomOut(); });
    // Reset Zoom has no key; it is reached only through the menu.
    addItem(view, u"ResetZoom1"_s, u"&Reset Zoom"_s, {}, [this] { m_view->resetZoom(); });
}

// The text after the tab shows in the menu's shortcut column without binding a key, so Ctrl+/ is
// not claimed by two actions, which Qt would treat as ambiguous.
void EditingAids::addContextItems(QMenu *popup)
{
    // The key is shown as a reminder only; the Edit menu's item owns it.
    addItem(popup, u"ToggleLineComment2"_s, u"Toggle Line Comment\tCtrl+/"_s, {},
        [this] { toggleLineComment(ScriptEditor::of(m_script)); });
}

} // namespace zarvane
