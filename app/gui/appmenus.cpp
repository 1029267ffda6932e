/*
 * Builds the window's menu bar and the editor's context menu from QActions with fixed object names
 * and captions, each connected to a lambda over the editor or the file commands. Each menu gets
 * its own items first, then the items from the window's editingAids and actionEditing, so those
 * objects must exist before the menus are built. Paste runs through an EditTransaction so it is
 * one undo step, and Select All moves the focus to the editor first. The menu bar also gets the
 * Find Action button as its corner widget.
 */
#include "app/gui/appmenus.h"

#include "app/gui/aboutbox.h"
#include "app/gui/actionedit.h"
#include "app/gui/commentselected.h"
#include "app/gui/editingaids.h"
#include "app/gui/filecommands.h"
#include "app/gui/mainwindow.h"
#include "app/gui/recentfiles.h"
#include "editor/gui/edittransaction.h"
#include "editor/gui/scripteditor.h"
#include "resources/pictures/pictures.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include <functional>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

// The menu is the connection's context object, so the handler stays connected only as long as the
// menu exists; an empty shortcut means the item has none.
QAction *addItem(QMenu *menu, const QString &name, const QString &caption,
    std::function<void()> handler, const QKeySequence &shortcut = {})
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    QObject::connect(action, &QAction::triggered, menu, std::move(handler));
    return action;
}

void addSeparator(QMenu *menu, const QString &name)
{
    // The separator is named so that it can be found by its object name like the items.
    menu->addSeparator()->setObjectName(name);
}

QMenu *addMenu(QMenuBar *bar, const QString &name, const QString &caption)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(name);
    return menu;
}

// Paste over the selection, or at the caret, as one undo step.
void paste(QsciScintilla *editor)
{
    // The paste goes through an EditTransaction with program origin, and the transaction object
    // lives until this function returns.
    EditTransaction paste(ScriptEditor::of(*editor), EditTransaction::Origin::Program);
    paste.pasteOverSelection();
}

// Select All: the focus goes to the editor first, so that the selection is
// shown and typing replaces it.
void selectAll(QsciScintilla *editor)
{
    editor->setFocus(Qt::OtherFocusReason);
    // selectAll(true) selects the whole text; the false form would clear the selection.
    editor->selectAll(true);
}

void buildFileMenu(QMenu *menu, FileCommands &files)
{
    // The lambdas keep a reference to files, so the FileCommands must outlive the menu.
    addItem(menu, u"New1"_s, u"&New"_s, [&files] {
        files.newDocument();
    })->setIcon(iconReadWhenShown(u":/art/new.svg"_s));
    // Ctrl+O, Ctrl+S and Ctrl+Shift+S are free in the editor's keystroke
    // table; Ctrl+N keeps its editor meaning (insert a line).
    addItem(
        menu, u"Opengml1"_s, u"&Open gml"_s, [&files] { files.open(); },
        QKeySequence(Qt::CTRL | Qt::Key_O));
    // The recent-files submenu comes from RecentFiles.
    menu->addMenu(files.recentFiles().menu());
    addItem(
        menu, u"Save1"_s, u"&Save gml"_s, [&files] { files.save(); },
        QKeySequence(Qt::CTRL | Qt::Key_S));
    addItem(
        menu, u"SaveAs1"_s, u"Save gml &As..."_s, [&files] { files.saveAs(); },
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    addItem(menu, u"ExportHtml1"_s, u"&Export as HTML..."_s, [&files] { files.exportAsHtml(); });
    addSeparator(menu, u"N1"_s);
    addItem(menu, u"Exit1"_s, u"E&xit"_s, [&files] { files.exit(); });
}

void buildEditMenu(QMenu *menu, QsciScintilla *editor)
{
    addItem(
        menu, u"Undo1"_s, u"&Undo"_s, [editor] { editor->undo(); },
        QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Redo has no shortcut here, unlike Undo.
    addItem(menu, u"Redo2"_s, u"Redo"_s, [editor] { editor->redo(); });
    addSeparator(menu, u"N5"_s);
    addItem(menu, u"SelectAll1"_s, u"Select All"_s, [editor] { selectAll(editor); });
    addSeparator(menu, u"N3"_s);
    addItem(
        menu, u"Cut1"_s, u"Cu&t"_s, [editor] { editor->cut(); },
        QKeySequence(Qt::CTRL | Qt::Key_X));
    addItem(
        menu, u"Copy1"_s, u"&Copy"_s, [editor] { editor->copy(); },
        QKeySequence(Qt::CTRL | Qt::Key_C));
    addItem(
        menu, u"Paste1"_s, u"&Paste"_s, [editor] { paste(editor); },
        QKeySequence(Qt::CTRL | Qt::Key_V));
}

} // namespace

void buildMainMenu(MainWindow &window, FileCommands &files)
{
    QMenuBar *bar = window.menuBar();
    bar->setObjectName(u"Menu"_s);
    buildFileMenu(addMenu(bar, u"File1"_s, u"&File"_s), files);
    QMenu *edit = addMenu(bar, u"Edit1"_s, u"&Edit"_s);
    buildEditMenu(edit, window.editor());
    // The editing aids' items and then "Edit Action..." follow the standard edit items.
    window.editingAids()->addEditItems(edit);
    window.actionEditing()->addEditItem(edit);
    QMenu *view = addMenu(bar, u"View1"_s, u"&View"_s);
    window.editingAids()->fillViewMenu(view);
    // The panel's own toggle item is passed in, so the View menu shows the dock's item.
    window.actionEditing()->addViewItems(view, window.actionsPanelItem());
    QMenu *help = addMenu(bar, u"Help1"_s, u"&Help"_s);
    addItem(help, u"About1"_s, u"&About Zarvane"_s, [&window] { showAboutBox(&window); });

    // "Find Action" stands at the bar's right end, above the palette, no
    // taller than the bar's own items so that neither the bar nor the
    // palette changes size for it.
    QToolButton *finder = window.editingAids()->findActionButton();
    finder->setIconSize(QSize(12, 12));
    // The fixed height is the bar's own preferred height, so the button never makes the bar
    // taller.
    finder->setFixedHeight(bar->sizeHint().height());
    bar->setCornerWidget(finder, Qt::TopRightCorner);
    finder->show();
}

QMenu *buildEditorMenu(MainWindow &window)
{
    QsciScintilla *editor = window.editor();
    // The menu is parented to the window, so it goes with the window; the caller shows it.
    auto *menu = new QMenu(&window);
    menu->setObjectName(u"PopupMenu1"_s);
    addItem(menu, u"Undo2"_s, u"Undo"_s, [editor] { editor->undo(); });
    addItem(menu, u"Redo1"_s, u"Redo"_s, [editor] { editor->redo(); });
    addSeparator(menu, u"N4"_s);
    addItem(menu, u"SelectAll2"_s, u"Select All"_s, [editor] { selectAll(editor); });
    addSeparator(menu, u"N6"_s);
    addItem(menu, u"Commentselected1"_s, u"Comment selected"_s,
        [editor] { commentSelected(ScriptEditor::of(*editor)); });
    window.editingAids()->addContextItems(menu);
    window.actionEditing()->addContextItem(menu);
    // These items carry no shortcuts: the Edit menu's items have them.
    addItem(menu, u"Cut2"_s, u"Cut"_s, [editor] { editor->cut(); });
    addItem(menu, u"Copy2"_s, u"Copy"_s, [editor] { editor->copy(); });
    addItem(menu, u"Paste2"_s, u"Paste"_s, [editor] { paste(editor); });
    return menu;
}

} // namespace zarvane
