/*
 * Tests the File > Recent Files menu of MainWindow, with file dialogs and questions answered by
 * ScriptedFiles. RecentFilesTest owns a temporary folder, a shown window and the scripted answers.
 * open() queues a path and then triggers Opengml1. The static helpers read the RecentFiles1 menu
 * as it looks when opened. The tests cover newest-first order that survives a second MainWindow,
 * choosing an entry over unsaved edits, an entry whose file has vanished, and the folders the
 * dialogs start in.
 */
#include "app/core/settings.h"
#include "app/gui/filecommands.h"
#include "app/gui/mainwindow.h"
#include "app/gui/recentfiles.h"
#include "support/files.h"
#include "support/scriptedfiles.h"

#include <Qsci/qsciscintilla.h>

#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zarvane;
using namespace Qt::StringLiterals;

namespace {

class RecentFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        window.show();
    }

    QString makeFile(const char *name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(QString::fromUtf8(name));
        writeBytes(path, bytes);
        return path;
    }

    // The answer must be queued before the trigger, because the open command takes it from the
    // queue as soon as the action fires.
    void open(const QString &path)
    {
        files.openAnswers.push_back(path);
        trigger(window, "Opengml1");
    }

    // The entries of File > Recent Files as the menu shows them when opened.
    static QList<QAction *> entries(MainWindow &shown)
    {
        QMenu *menu = shown.findChild<QMenu *>(u"RecentFiles1"_s);
        EXPECT_NE(menu, nullptr);
        if (!menu)
            return {};
        // Emitting aboutToShow by hand gets the entries as an opened menu shows them, without
        // popping the menu up.
        emit menu->aboutToShow();
        return menu->actions();
    }

    static QStringList captions(MainWindow &shown)
    {
        QStringList result;
        for (const QAction *action : entries(shown))
            result << (action->isSeparator() ? u"-"_s : action->text());
        return result;
    }

    // Opens the menu and chooses the entry of that object name.
    static void choose(MainWindow &shown, const QString &name)
    {
        for (QAction *action : entries(shown)) {
            if (action->objectName() == name) {
                action->trigger();
                return;
            }
        }
        // A non-fatal failure: the test goes on, and later checks show what was on the menu
        // instead.
        ADD_FAILURE() << "no entry " << name.toStdString();
    }

    QTemporaryDir dir;
    MainWindow window;
    // Members are built in declaration order, and `files` takes `window`, so `window` must be
    // declared above it.
    ScriptedFiles files { window };
};

} // namespace

TEST_F(RecentFilesTest, OpenedAndSavedScriptsAreListedNewestFirstAcrossRestarts)
{
    const QString a = makeFile("a.gml", "a\n"), b = makeFile("b & c.gml", "b\n");
    // An empty list still shows the separator and Clear Menu.
    EXPECT_EQ(captions(window), (QStringList { u"-"_s, u"Clear Menu"_s }));
    open(a);
    open(b);
    const QString saved = dir.filePath(u"saved.gml"_s);
    files.saveAnswers.push_back(saved);
    trigger(window, "SaveAs1");
    open(a);

    // Reopening `a` moves it to the top without a duplicate, so three entries remain. The "&" in
    // "b & c.gml" is doubled so it is not read as a mnemonic, and each entry gets an "&1 "-style
    // number prefix.
    const QStringList expected { u"&1 "_s + a, u"&2 "_s + saved,
        u"&3 "_s + dir.filePath(u"b && c.gml"_s), u"-"_s, u"Clear Menu"_s };
    EXPECT_EQ(captions(window), expected);
    EXPECT_EQ(kLastFolder.read(), dir.path());

    // A fresh window reads the list back, so the same captions show what was stored by the first
    // window.
    MainWindow restarted;
    EXPECT_EQ(captions(restarted), expected);
    choose(restarted, u"ClearRecent1"_s);
    EXPECT_EQ(captions(restarted), (QStringList { u"-"_s, u"Clear Menu"_s }));
    // With nothing listed, Clear Menu, the last action, is disabled.
    EXPECT_FALSE(entries(restarted).last()->isEnabled());
    EXPECT_TRUE(kRecentFiles.read().isEmpty());
}

TEST_F(RecentFilesTest, ChoosingAnEntryAsksAboutUnsavedWorkThenOpensIt)
{
    const QString a = makeFile("a.gml", "first\n"), b = makeFile("b.gml", "second\n");
    open(a);
    open(b);
    window.editor()->setText(u"changed"_s);
    files.unsaved = UnsavedAnswer::Cancel;
    // RecentFile2 is `a`, because `b` was opened last. Cancelling the question about b.gml (asked
    // by file name only) leaves the edited text in place.
    choose(window, u"RecentFile2"_s);
    EXPECT_EQ(files.askedAbout, QStringList { u"b.gml"_s });
    EXPECT_EQ(window.editor()->text(), u"changed"_s);

    files.unsaved = UnsavedAnswer::Discard;
    choose(window, u"RecentFile2"_s);
    EXPECT_EQ(window.editor()->text(), u"first"_s);
    EXPECT_EQ(window.fileCommands()->currentFile(), a);
    EXPECT_EQ(window.fileCommands()->statusText(), a);
    // Opening from the menu starts a fresh undo history.
    EXPECT_FALSE(window.editor()->isUndoAvailable());
    EXPECT_EQ(window.fileCommands()->recentFiles().files(), (QStringList { a, b }));
}

TEST_F(RecentFilesTest, AnEntryWhoseFileIsGoneIsReportedAndDropped)
{
    const QString a = makeFile("a.gml", "a\n"), gone = makeFile("gone.gml", "g\n");
    open(gone);
    open(a);
    ASSERT_TRUE(QFile::remove(gone));
    // RecentFile2 is the deleted file. The error is reported, the current script stays `a`, and
    // the entry is dropped.
    choose(window, u"RecentFile2"_s);
    EXPECT_EQ(files.errors, QStringList { u"Cannot open file %1."_s.arg(gone) });
    EXPECT_EQ(window.editor()->text(), u"a"_s);
    EXPECT_EQ(window.fileCommands()->currentFile(), a);
    EXPECT_EQ(window.fileCommands()->recentFiles().files(), QStringList { a });
}

TEST_F(RecentFilesTest, FileDialogsStartInTheCurrentFilesFolderOrTheLastOne)
{
    const QString a = makeFile("a.gml", "a\n");
    open(a);
    EXPECT_EQ(files.openStarts, QStringList { QString() }); // nothing known yet
    files.saveAnswers.push_back(std::nullopt);
    trigger(window, "SaveAs1");
    files.exportAnswers.push_back(std::nullopt);
    trigger(window, "ExportHtml1");
    // Export proposes the script's name with an .html suffix in the same folder.
    EXPECT_EQ(files.saveStarts, QStringList { a }); // Save As proposes the script itself
    EXPECT_EQ(files.exportStarts, QStringList { dir.filePath(u"a.html"_s) });

    // Started again without a script: every dialog starts in that folder.
    MainWindow restarted;
    ScriptedFiles again { restarted };
    // Written only after `again` exists, since setting up the scripted answers clears this value.
    kLastFolder.write(dir.path()); // cleared by the scripted answers
    again.openAnswers.push_back(std::nullopt);
    trigger(restarted, "Opengml1");
    again.saveAnswers.push_back(std::nullopt);
    trigger(restarted, "SaveAs1");
    again.exportAnswers.push_back(std::nullopt);
    trigger(restarted, "ExportHtml1");
    EXPECT_EQ(again.openStarts, QStringList { dir.path() });
    // With no script, Save As proposes untitled.gml inside the remembered folder.
    EXPECT_EQ(again.saveStarts, QStringList { dir.filePath(u"untitled.gml"_s) });
    EXPECT_EQ(again.exportStarts, QStringList { dir.path() });

    // A folder that has gone since is not offered.
    kLastFolder.write(dir.filePath(u"gone"_s));
    again.openAnswers.push_back(std::nullopt);
    trigger(restarted, "Opengml1");
    EXPECT_EQ(again.openStarts.last(), QString());
}
