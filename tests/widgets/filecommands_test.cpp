/*
 * Tests the file and edit commands of MainWindow through the FileCommandsTest fixture, which
 * provides window, editor(), files() and trigger(), where trigger() fires an action by its object
 * name. Before acting, a test loads dialog answers into queues such as saveAnswers, openAnswers
 * and exportAnswers, and sets replaceAnswer and unsavedAnswer. Afterwards it reads what was asked
 * from saveLastNames, openLastNames, askedToReplace, askedAbout and errors. A std::nullopt in an
 * answer queue acts as cancelling that dialog. The checks cover menu layout, the bytes written on
 * save, prompts about unsaved work and replacing files, failed opens, and the edit commands.
 */
#include "actions/core/stagingtext.h"
#include "app/gui/filecommands.h"
#include "app/gui/mainwindow.h"
#include "editor/gui/longlines.h"
#include "highlighter/core/htmlexport.h"
#include "support/filecommands_fixture.h"
#include "support/modal.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <sys/stat.h>

using namespace zarvane;
using namespace Qt::StringLiterals;

namespace {

// One menu entry in the form it is compared: name is the submenu's object name for a submenu
// entry, otherwise the action's, and caption is "-" for a separator.
struct Item {
    QString name;
    QString caption;
    QKeySequence shortcut;
};

std::vector<Item> itemsOf(const QMenu *menu)
{
    std::vector<Item> items;
    for (const QAction *action : menu->actions())
        items.push_back({ action->menu() ? action->menu()->objectName() : action->objectName(),
            action->isSeparator() ? u"-"_s : action->text(), action->shortcut() });
    return items;
}

// The size check is an ASSERT, so a list of the wrong length stops here before the loop indexes
// past either vector.
void expectItems(const QMenu *menu, const std::vector<Item> &expected)
{
    ASSERT_NE(menu, nullptr);
    const std::vector<Item> items = itemsOf(menu);
    ASSERT_EQ(items.size(), expected.size()) << menu->objectName().toStdString();
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].name, expected[i].name);
        EXPECT_EQ(items[i].caption, expected[i].caption) << expected[i].name.toStdString();
        EXPECT_EQ(items[i].shortcut, expected[i].shortcut) << expected[i].name.toStdString();
    }
}

} // namespace

TEST_F(FileCommandsTest, MenusHaveTheirItemsInOrder)
{
    QMenuBar *bar = window.menuBar();
    EXPECT_EQ(bar->objectName(), u"Menu"_s);
    QStringList titles;
    for (const QAction *action : bar->actions())
        titles << action->menu()->objectName() + u' ' + action->text();
    EXPECT_EQ(titles,
        (QStringList { u"File1 &File"_s, u"Edit1 &Edit"_s, u"View1 &View"_s, u"Help1 &Help"_s }));

    // An empty sequence, used for entries without a shortcut.
    const QKeySequence none;
    expectItems(window.findChild<QMenu *>(u"File1"_s),
        { { u"New1"_s, u"&New"_s, none },
            { u"Opengml1"_s, u"&Open gml"_s, QKeySequence(u"Ctrl+O"_s) },
            { u"RecentFiles1"_s, u"&Recent Files"_s, none },
            { u"Save1"_s, u"&Save gml"_s, QKeySequence(u"Ctrl+S"_s) },
            { u"SaveAs1"_s, u"Save gml &As..."_s, QKeySequence(u"Ctrl+Shift+S"_s) },
            { u"ExportHtml1"_s, u"&Export as HTML..."_s, none }, { u"N1"_s, u"-"_s, none },
            { u"Exit1"_s, u"E&xit"_s, none } });
    expectItems(window.findChild<QMenu *>(u"Edit1"_s),
        { { u"Undo1"_s, u"&Undo"_s, QKeySequence(u"Ctrl+Z"_s) }, { u"Redo2"_s, u"Redo"_s, none },
            { u"N5"_s, u"-"_s, none }, { u"SelectAll1"_s, u"Select All"_s, none },
            { u"N3"_s, u"-"_s, none }, { u"Cut1"_s, u"Cu&t"_s, QKeySequence(u"Ctrl+X"_s) },
            { u"Copy1"_s, u"&Copy"_s, QKeySequence(u"Ctrl+C"_s) },
            { u"Paste1"_s, u"&Paste"_s, QKeySequence(u"Ctrl+V"_s) },
            // Finding and comments, on keys the editor's table leaves free.
            { u"NFind"_s, u"-"_s, none }, { u"Find1"_s, u"&Find..."_s, QKeySequence(u"Ctrl+F"_s) },
            { u"FindNext1"_s, u"Find &Next"_s, QKeySequence(u"F3"_s) },
            { u"FindPrevious1"_s, u"Find Pre&vious"_s, QKeySequence(u"Shift+F3"_s) },
            { u"Replace1"_s, u"&Replace..."_s, QKeySequence(u"Ctrl+H"_s) },
            { u"GoToLine1"_s, u"&Go to Line..."_s, QKeySequence(u"Ctrl+G"_s) },
            { u"NComment"_s, u"-"_s, none },
            { u"ToggleLineComment1"_s, u"Toggle &Line Comment"_s, QKeySequence(u"Ctrl+/"_s) },
            { u"FindAction1"_s, u"Find &Action..."_s, QKeySequence(u"Ctrl+K"_s) },
            { u"EditAction1"_s, u"&Edit Action..."_s, QKeySequence(u"Ctrl+E"_s) } });
    expectItems(window.findChild<QMenu *>(u"View1"_s),
        { { u"LineNumbers1"_s, u"Line &Numbers"_s, none }, { u"NZoom"_s, u"-"_s, none },
            { u"ZoomIn1"_s, u"Zoom &In"_s, QKeySequence(u"Ctrl++"_s) },
            { u"ZoomOut1"_s, u"Zoom &Out"_s, QKeySequence(u"Ctrl+-"_s) },
            { u"ResetZoom1"_s, u"&Reset Zoom"_s, none }, { u"NActions"_s, u"-"_s, none },
            { u"ActionsPanel1"_s, u"&Actions"_s, none },
            { u"PreviewInDialogs1"_s, u"&Preview in Dialogs"_s, none } });
    expectItems(
        window.findChild<QMenu *>(u"Help1"_s), { { u"About1"_s, u"&About Zarvane"_s, none } });
    // The popup shows its shortcuts as caption text after a tab, for example "Toggle Line
    // Comment\tCtrl+/", so its actions carry no QKeySequence.
    expectItems(files().popupMenu(),
        { { u"Undo2"_s, u"Undo"_s, none }, { u"Redo1"_s, u"Redo"_s, none },
            { u"N4"_s, u"-"_s, none }, { u"SelectAll2"_s, u"Select All"_s, none },
            { u"N6"_s, u"-"_s, none }, { u"Commentselected1"_s, u"Comment selected"_s, none },
            { u"ToggleLineComment2"_s, u"Toggle Line Comment\tCtrl+/"_s, none },
            { u"EditAction2"_s, u"Edit Action...\tCtrl+E"_s, none }, { u"Cut2"_s, u"Cut"_s, none },
            { u"Copy2"_s, u"Copy"_s, none }, { u"Paste2"_s, u"Paste"_s, none } });
    EXPECT_FALSE(window.findChild<QAction *>(u"New1"_s)->icon().isNull());
    EXPECT_EQ(files().popupMenu()->objectName(), u"PopupMenu1"_s);
}

TEST_F(FileCommandsTest, OpenEditSaveKeepsTheFileFormat)
{
    const QString file = path("a.gml");
    // The file is read in the same encoding and written back with the same line breaks. As traced
    // below, a final break is added: after typing x at the start, saving gives "xcaf\xE9\nb\n".
    writeBytes(file, "caf\xE9\nb"); // LF style, Latin-1, no final break
    editor().setText(u"old"_s);
    editor().setModified(false);
    openFile(file);

    EXPECT_EQ(editor().text(), QString::fromLatin1("caf\xE9\nb"));
    EXPECT_EQ(files().currentFile(), file);
    EXPECT_EQ(files().statusText(), file);
    // Undo right after Open must change nothing, so loading the file does not count as an undoable
    // edit.
    trigger("Undo1"); // nothing to undo right after Open
    EXPECT_EQ(editor().text(), QString::fromLatin1("caf\xE9\nb"));
    int line = -1, index = -1;
    editor().getCursorPosition(&line, &index);
    EXPECT_EQ(line, 0);
    // The caret starts at (0,0), which is why the x typed below comes first in the saved bytes.
    EXPECT_EQ(index, 0);

    type(u"x"_s);
    trigger("Save1"); // no dialog: the opened file is written
    EXPECT_EQ(readBytes(file), QByteArray("xcaf\xE9\nb\n"));
    EXPECT_FALSE(editor().isModified());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u' ').toStdString();
}

TEST_F(FileCommandsTest, StatusBarShowsThePathOfTheScript)
{
    const QString file = path("cmd.gml");
    // The loaded text is "a" without its final CR LF, yet both Save and Save As write "a\r\n"
    // back, keeping the file's break style.
    writeBytes(file, "a\r\n");
    files().openFromCommandLine(file);
    EXPECT_EQ(editor().text(), u"a"_s);
    EXPECT_EQ(files().currentFile(), file);
    EXPECT_EQ(files().statusText(), file);

    trigger("Save1");
    EXPECT_EQ(files().statusText(), file);

    const QString other = path("other.gml");
    saveAnswers.push_back(other);
    trigger("SaveAs1");
    EXPECT_EQ(files().statusText(), other);
    EXPECT_EQ(readBytes(other), QByteArray("a\r\n"));

    // A hint passing over the status bar (a hovered menu item) keeps it.
    QStatusTipEvent tip(u"hint"_s);
    // A status tip with text followed by an empty one, as a hover over a menu item produces, must
    // leave the path shown afterwards.
    QApplication::sendEvent(&window, &tip);
    QStatusTipEvent none { QString() };
    QApplication::sendEvent(&window, &none);
    EXPECT_EQ(files().statusText(), other);

    // New keeps the old path shown until a file is saved.
    trigger("New1");
    EXPECT_EQ(files().currentFile(), QString());
    EXPECT_EQ(files().statusText(), other);
}

TEST_F(FileCommandsTest, SaveWithoutAFileAsksAndCancellingChangesNothing)
{
    type(u"abc"_s);
    saveAnswers.push_back(std::nullopt);
    trigger("Save1");
    // An unnamed document proposes untitled.gml; cancelling leaves the document unnamed and
    // modified, and the directory empty.
    EXPECT_EQ(saveLastNames, QStringList { u"untitled.gml"_s });
    EXPECT_EQ(files().currentFile(), QString());
    EXPECT_TRUE(editor().isModified());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    // A new document is written as UTF-8 with CR LF; an existing file is
    // replaced once the user agrees.
    const QString file = path("new.gml");
    writeBytes(file, "something else entirely");
    editor().setText(QString::fromUtf8("\xE2\x82\xAC\n"));
    saveAnswers.push_back(file);
    replaceAnswer = true;
    trigger("Save1");
    EXPECT_EQ(askedToReplace, QStringList { file });
    // Each "\n" is written as CR LF and a final break is added even though the text already ends
    // in one, which gives two CR LF pairs.
    EXPECT_EQ(readBytes(file), QByteArray("\xE2\x82\xAC\r\n\r\n"));
    EXPECT_EQ(files().currentFile(), file);
    // Saving does not raise the unsaved-work question.
    EXPECT_TRUE(askedAbout.isEmpty());
}

TEST_F(FileCommandsTest, EachDialogStartsWithTheNameLastChosenInIt)
{
    const QString first = path("first.gml"), second = path("second.gml");
    writeBytes(first, "1\n");
    openFile(first);
    saveAnswers.push_back(second);
    trigger("SaveAs1");
    saveAnswers.push_back(std::nullopt);
    trigger("SaveAs1");
    openAnswers.push_back(std::nullopt);
    trigger("Opengml1");

    // openFile also goes through the Open dialog, which starts with no name; the later Open starts
    // with first. Save As first proposes first, then second, the name the script was given.
    EXPECT_EQ(openLastNames, (QStringList { QString(), first }));
    // Save As always proposes the script's own name.
    EXPECT_EQ(saveLastNames, (QStringList { first, second }));
}

// Saving a script under another name never replaces a different file
// unasked, whatever the dialog last held; the script's own file is simply
// written again.
TEST_F(FileCommandsTest, SaveAsProposesTheScriptAndAsksBeforeReplacingAnother)
{
    const QString scratch = path("scratch.gml"), enemy = path("enemy.gml");
    type(u"draft"_s);
    saveAnswers.push_back(scratch);
    trigger("SaveAs1");
    EXPECT_EQ(saveLastNames.last(), u"untitled.gml"_s);
    // A new document is written with CR LF and a final break.
    ASSERT_EQ(readBytes(scratch), QByteArray("draft\r\n"));

    writeBytes(enemy, "hp = 3;\n");
    openFile(enemy);
    // Confirming the proposal writes the enemy script to itself, unasked.
    saveAnswers.push_back(std::nullopt);
    trigger("SaveAs1");
    EXPECT_EQ(saveLastNames.last(), enemy);
    saveAnswers.push_back(enemy);
    trigger("SaveAs1");
    // No replace question comes up when the chosen name is the script's own file, and its LF bytes
    // stay as they were.
    EXPECT_TRUE(askedToReplace.isEmpty());
    EXPECT_EQ(readBytes(enemy), QByteArray("hp = 3;\n"));

    // Choosing the other script asks; No goes back to the dialog, which
    // starts with that name, and cancelling there leaves both files alone.
    saveAnswers.push_back(scratch);
    // Two answers are queued because declining the replace question opens the Save dialog again,
    // and the second answer cancels it.
    saveAnswers.push_back(std::nullopt);
    trigger("SaveAs1");
    EXPECT_EQ(askedToReplace, QStringList { scratch });
    // The reopened dialog starts with the name that was declined.
    EXPECT_EQ(saveLastNames.last(), scratch);
    EXPECT_EQ(readBytes(scratch), QByteArray("draft\r\n"));
    EXPECT_EQ(files().currentFile(), enemy);

    // Yes replaces it, and the script takes that name.
    replaceAnswer = true;
    saveAnswers.push_back(scratch);
    trigger("SaveAs1");
    // The enemy script's bytes, LF style included, now fill scratch.gml.
    EXPECT_EQ(readBytes(scratch), QByteArray("hp = 3;\n"));
    EXPECT_EQ(files().currentFile(), scratch);
}

TEST_F(FileCommandsTest, NewClearsTheDocumentAndKeepsTheLineBreakStyle)
{
    const QString file = path("lf.gml");
    writeBytes(file, "a\nb\n");
    openFile(file);
    type(u"x"_s);
    editor().markerDefine(QsciScintilla::Circle, 1);
    editor().markerAdd(0, 1);
    // Discard lets New proceed without saving, so lf.gml keeps its original bytes.
    unsavedAnswer = UnsavedAnswer::Discard;

    trigger("New1");

    EXPECT_EQ(editor().text(), QString());
    EXPECT_FALSE(editor().isModified());
    EXPECT_FALSE(editor().isUndoAvailable());
    EXPECT_EQ(editor().markerFindNext(0, ~0u), -1);
    EXPECT_EQ(readBytes(file), QByteArray("a\nb\n"));

    type(u"n"_s);
    const QString saved = path("saved.gml");
    saveAnswers.push_back(saved);
    trigger("Save1");
    // After New the LF style of the last opened file is still used.
    EXPECT_EQ(readBytes(saved), QByteArray("n\n"));
}

TEST_F(FileCommandsTest, FailedOpenReportsAndChangesNothing)
{
    const QString file = path("kept.gml");
    writeBytes(file, "kept\r\n");
    openFile(file);
    QDir(dir.path()).mkdir(u"folder"_s);
    // mkfifo returns 0 on success; the ASSERT stops the test if the FIFO cannot be made.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0644), 0);
    // A FIFO would block for ever and /dev/zero never end: both are refused
    // before anything is read.
    const QString cases[] = { path("missing.gml"), path("folder"), path("fifo"), u"/dev/zero"_s };
    for (const QString &bad : cases) {
        SCOPED_TRACE(bad.toStdString());
        errors.clear();
        openFile(bad);
        // Each bad path gives the same message and leaves the editor, current file and status from
        // kept.gml in place.
        EXPECT_EQ(errors, QStringList { u"Cannot open file %1."_s.arg(bad) });
        EXPECT_EQ(editor().text(), u"kept"_s);
        EXPECT_EQ(files().currentFile(), file);
        EXPECT_EQ(files().statusText(), file);
    }
}

TEST_F(FileCommandsTest, MissingCommandLineFileStartsThatDocument)
{
    const QString file = path("later.gml");
    files().openFromCommandLine(file);
    // The load error is still reported, but the missing path becomes the current file, so the Save
    // below writes there without asking for a name.
    EXPECT_EQ(errors, QStringList { u"Cannot open file %1."_s.arg(file) });
    EXPECT_EQ(editor().text(), QString());
    EXPECT_EQ(files().currentFile(), file);

    type(u"hi"_s);
    trigger("Save1");
    EXPECT_EQ(readBytes(file), QByteArray("hi\r\n"));
    EXPECT_EQ(files().statusText(), file);
}

TEST_F(FileCommandsTest, NewAsksAboutUnsavedWork)
{
    struct Case {
        const char *name;
        UnsavedAnswer answer;
        std::optional<QString> saveDialog; // the name Save asks for
        bool cleared;
    };
    const QString target = path("kept.gml");
    // "save, failing" names a file in a directory that does not exist, so the save fails and the
    // work stays. The empty answer in the first two cases is never queued.
    const Case cases[] = {
        { "cancel", UnsavedAnswer::Cancel, {}, false },
        { "discard", UnsavedAnswer::Discard, {}, true },
        { "save, dialog cancelled", UnsavedAnswer::Save, std::nullopt, false },
        { "save, failing", UnsavedAnswer::Save, path("no/dir/x.gml"), false },
        { "save", UnsavedAnswer::Save, target, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        editor().setModified(false);
        // Marking the text unmodified first means this New asks nothing and only resets the
        // document.
        trigger("New1"); // a fresh unnamed document, nothing asked
        editor().setText(u"work"_s);
        askedAbout.clear();
        unsavedAnswer = c.answer;
        if (c.answer == UnsavedAnswer::Save)
            saveAnswers.push_back(c.saveDialog);
        trigger("New1");
        // An unnamed document is called "Untitled" in the question.
        EXPECT_EQ(askedAbout, QStringList { u"Untitled"_s });
        EXPECT_EQ(editor().text(), c.cleared ? QString() : u"work"_s);
        // Every Save case used up exactly the one answer it queued.
        EXPECT_TRUE(saveAnswers.empty());
    }
    // Only the last case wrote the file, with CR LF as a new document.
    EXPECT_EQ(readBytes(target), QByteArray("work\r\n"));
}

TEST_F(FileCommandsTest, OpenAndClosingAskAboutUnsavedWork)
{
    const QString file = path("named.gml");
    writeBytes(file, "a\r\n");
    openFile(file);
    type(u"x"_s);

    unsavedAnswer = UnsavedAnswer::Cancel;
    trigger("Opengml1"); // cancelled before the dialog opens
    // Only the earlier openFile reached the Open dialog; Cancel stops Open before its dialog
    // opens.
    EXPECT_TRUE(openLastNames.size() == 1);
    EXPECT_FALSE(files().queryClose());
    trigger("Exit1");
    EXPECT_TRUE(window.isVisible());
    // The question was asked three times, by Open, queryClose and Exit, each time naming the file
    // by its base name.
    EXPECT_EQ(askedAbout, QStringList(3, u"named.gml"_s));
    EXPECT_EQ(editor().text(), u"xa"_s);

    unsavedAnswer = UnsavedAnswer::Discard;
    EXPECT_TRUE(files().queryClose());
    const bool quits = QApplication::quitOnLastWindowClosed();
    // Turned off so that closing the last window does not quit the application in the middle of
    // the test; the old setting is restored right after.
    QApplication::setQuitOnLastWindowClosed(false);
    trigger("Exit1");
    QApplication::setQuitOnLastWindowClosed(quits);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(FileCommandsTest, CommentSelectedWrapsWithoutTheClipboard)
{
    struct Case {
        const char *name;
        QString text;
        int fromLine, fromIndex, toLine, toIndex; // the selection; -1: none, caret at to
        QString expected;
        int caretLine, caretIndex;
    };
    const Case cases[] = {
        { "inside a line", u"a x = 1; b"_s, 0, 2, 0, 8, u"a /*x = 1;*/ b"_s, 0, 12 },
        { "no selection", u"ab"_s, -1, -1, 0, 1, u"a/**/b"_s, 0, 5 },
        { "over lines", u"a\nb\nc"_s, 0, 0, 1, 1, u"/*a\nb*/\nc"_s, 1, 3 },
        { "ending in a break", u"a\nb"_s, 0, 0, 1, 0, u"/*a\n*/b"_s, 1, 2 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The clipboard is filled beforehand so the test can confirm that commenting leaves it
        // untouched.
        QApplication::clipboard()->setText(u"user's"_s);
        editor().setText(c.text);
        if (c.fromLine >= 0)
            editor().setSelection(c.fromLine, c.fromIndex, c.toLine, c.toIndex);
        else
            editor().setCursorPosition(c.toLine, c.toIndex);

        trigger("Commentselected1");

        EXPECT_EQ(editor().text(), c.expected);
        int line = -1, index = -1;
        editor().getCursorPosition(&line, &index);
        EXPECT_EQ(line, c.caretLine);
        EXPECT_EQ(index, c.caretIndex);
        EXPECT_EQ(QApplication::clipboard()->text(), u"user's"_s);
        // One Undo from the popup menu reverts the whole wrap, and one Redo brings it back.
        trigger("Undo2");
        EXPECT_EQ(editor().text(), c.text);
        trigger("Redo1");
        EXPECT_EQ(editor().text(), c.expected);
    }
}

TEST_F(FileCommandsTest, EditCommandsActOnTheEditor)
{
    editor().setText(u"one two"_s);
    window.activateWindow();
    // The window must be active before the test can check that Select All gives the cleared focus
    // back to the editor.
    QTRY_VERIFY(window.isActiveWindow());
    editor().clearFocus();
    trigger("SelectAll2");
    EXPECT_TRUE(editor().hasFocus());
    EXPECT_EQ(editor().selectedText(), u"one two"_s);

    editor().setSelection(0, 0, 0, 4);
    trigger("Cut1");
    EXPECT_EQ(QApplication::clipboard()->text(), u"one "_s);
    EXPECT_EQ(editor().text(), u"two"_s);
    trigger("SelectAll1");
    trigger("Copy2");
    EXPECT_EQ(QApplication::clipboard()->text(), u"two"_s);
    editor().setCursorPosition(0, 3);
    trigger("Paste1");
    EXPECT_EQ(editor().text(), u"twotwo"_s);
    trigger("Undo1");
    EXPECT_EQ(editor().text(), u"two"_s);
    trigger("Redo2");
    EXPECT_EQ(editor().text(), u"twotwo"_s);
    editor().setSelection(0, 0, 0, 3);
    trigger("Cut2");
    trigger("Paste2");
    // Cutting "two" and pasting it back restores the text, which shows the popup's Cut and Paste
    // use the clipboard.
    EXPECT_EQ(editor().text(), u"twotwo"_s);
}

TEST_F(FileCommandsTest, ExportWritesTheHtmlOfTheText)
{
    editor().setText(u"x = 1; // note"_s);
    const QString file = path("page.html");
    exportAnswers.push_back(file);
    trigger("ExportHtml1");
    // The file holds exactly the bytes exportHtml returns for the editor's text, and no replace
    // question is asked for a new file.
    EXPECT_EQ(readBytes(file), exportHtml(editor().text()));
    EXPECT_TRUE(askedToReplace.isEmpty());

    exportAnswers.push_back(path("no/dir/page.html"));
    trigger("ExportHtml1");
    EXPECT_EQ(errors, QStringList { u"Cannot create file %1."_s.arg(path("no/dir/page.html")) });
    // The Export dialog starts empty the first time, then with the last name chosen in it.
    EXPECT_EQ(exportLastNames, (QStringList { QString(), file }));
}

// Runs without the fixture, so a real message box opens. The whenModalOpens callback records the
// box and closes it, which lets openFromCommandLine return.
TEST(FileCommandsErrorBox, ShowsAStopBoxCaptionedZarvane)
{
    MainWindow window;
    window.show();
    const QString missing = u"/no/such/dir/file.gml"_s;
    QString caption, text, reason;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    whenModalOpens([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (box) {
            caption = box->windowTitle();
            text = box->text();
            reason = box->informativeText();
            icon = box->icon();
        }
        modal->close();
    });
    window.fileCommands()->openFromCommandLine(missing);
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(caption, u"Zarvane"_s);
    EXPECT_EQ(text, u"Cannot open file /no/such/dir/file.gml."_s);
    // The informative text carries the system's reason why the file could not be opened.
    EXPECT_EQ(reason, u"No such file or directory."_s);
}
