/*
 * Checks how the main window's disk watch reacts when the open script changes or disappears on
 * disk. The fixture shows the window and replaces the watch's three questions with lambdas. Each
 * lambda logs a line into `asked` and replies with the fixture's `answer` or `saveOver`. The
 * fixture then opens a script holding "old\n" through the scripted file dialogs. Tests then
 * rewrite or remove the file, call check() or switch window activation, and compare the log, the
 * editor text and the results of save() and queryClose().
 */
#include "app/gui/diskwatch.h"
#include "app/gui/filecommands.h"
#include "app/gui/mainwindow.h"
#include "support/files.h"
#include "support/scriptedfiles.h"

#include <Qsci/qsciscintilla.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace zarvane;
using namespace Qt::StringLiterals;

namespace {

class DiskWatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        window.show();
        // The questions are replaced before the script is opened below, so every question the
        // watch asks from then on lands in the log.
        DiskQuestions &q = watch().questions();
        q.changed = [this](const QString &path) {
            asked << u"changed "_s + path;
            return answer;
        };
        q.deleted = [this](const QString &path) { asked << u"deleted "_s + path; };
        q.saveOverChanged = [this](const QString &path) {
            asked << u"save over "_s + path;
            return saveOver;
        };
        // The script must exist with known bytes before Opengml1 runs, because tests compare the
        // editor with "old" and the disk with "old\n".
        writeBytes(script, "old\n");
        files.openAnswers.push_back(script);
        trigger(window, "Opengml1");
    }

    DiskWatch &watch() { return window.fileCommands()->diskWatch(); }
    QsciScintilla &editor() { return *window.editor(); }

    QTemporaryDir dir;
    // Members are initialised in declaration order, so dir already exists when filePath is called
    // here.
    const QString script = dir.filePath(u"s.gml"_s);
    MainWindow window;
    // Declared after window, which it takes by reference, so window is built first and destroyed
    // last.
    ScriptedFiles files { window };
    QStringList asked;
    // KeepMine is the default reply, so a change a test does not expect leaves the editor text
    // alone.
    ChangedAnswer answer = ChangedAnswer::KeepMine;
    bool saveOver = false;
};

} // namespace

TEST_F(DiskWatchTest, AChangeIsToldOnceAndReloadReplacesTheTextAndItsHistory)
{
    // Straight after opening, the disk still matches what was loaded, so check() must ask nothing.
    watch().check();
    EXPECT_TRUE(asked.isEmpty()); // nothing changed

    // An unsaved edit is made first, so Reload has to throw it away from both the text and the
    // undo history.
    QTest::keyClicks(&editor(), u"x"_s);
    writeBytes(script, "new text\n");
    answer = ChangedAnswer::Reload;
    watch().check();
    EXPECT_EQ(asked, QStringList { u"changed "_s + script });
    EXPECT_EQ(editor().text(), u"new text"_s);
    EXPECT_FALSE(editor().isModified());
    EXPECT_FALSE(editor().isUndoAvailable()); // old edits cannot reach the new text
    // The disk state has not changed since the reload, so this check must not ask again.
    watch().check();
    EXPECT_EQ(asked.size(), 1);
}

TEST_F(DiskWatchTest, KeepMineKeepsTheTextAsUnsavedAndSavingOverAsksFirst)
{
    writeBytes(script, "theirs\n");
    answer = ChangedAnswer::KeepMine;
    watch().check();
    watch().check(); // the same state of the file is told once
    EXPECT_EQ(asked, QStringList { u"changed "_s + script });
    // The editor shows "old" without the newline the file holds; saving later writes "old\n" back.
    EXPECT_EQ(editor().text(), u"old"_s);
    // Cancel makes queryClose return false, which shows that the kept text now counts as unsaved.
    files.unsaved = UnsavedAnswer::Cancel;
    EXPECT_FALSE(window.fileCommands()->queryClose()); // closing now asks about it

    saveOver = false;
    EXPECT_FALSE(window.fileCommands()->save());
    EXPECT_EQ(readBytes(script), QByteArray("theirs\n"));
    EXPECT_TRUE(files.errors.isEmpty()); // declined, not failed

    saveOver = true;
    EXPECT_TRUE(window.fileCommands()->save());
    EXPECT_EQ(readBytes(script), QByteArray("old\n"));
    // Two save-over questions so far: one for the declined save and one for the accepted save.
    EXPECT_EQ(asked.count(u"save over "_s + script), 2);
    EXPECT_TRUE(window.fileCommands()->save()); // written by us: no question
    EXPECT_EQ(asked.count(u"save over "_s + script), 2);

    writeBytes(script, "theirs again\n");
    watch().check();
    EXPECT_EQ(asked.count(u"changed "_s + script), 2); // a new change is told again
}

TEST_F(DiskWatchTest, ADeletedFileIsToldAndTheTextKeptAsUnsaved)
{
    ASSERT_TRUE(QFile::remove(script));
    watch().check();
    // Checked twice to show that the deletion is told only once.
    watch().check();
    EXPECT_EQ(asked, QStringList { u"deleted "_s + script });
    EXPECT_EQ(editor().text(), u"old"_s);
    EXPECT_FALSE(window.fileCommands()->queryClose());
    // The question about the kept text names the file as "s.gml".
    EXPECT_EQ(files.askedAbout, QStringList { u"s.gml"_s });
    EXPECT_TRUE(window.fileCommands()->save()); // nothing on disk to lose: no question
    EXPECT_EQ(readBytes(script), QByteArray("old\n"));
    EXPECT_TRUE(window.fileCommands()->queryClose()); // saved: nothing more to ask

    // Kept once more, then discarded by New: the empty document asks nothing.
    ASSERT_TRUE(QFile::remove(script));
    // The file is removed again so the text is unsaved when New runs. Discard lets New drop it,
    // and clearing askedAbout leaves only what queryClose asks about the new empty document.
    watch().check();
    files.unsaved = UnsavedAnswer::Discard;
    trigger(window, "New1");
    files.askedAbout.clear();
    EXPECT_TRUE(window.fileCommands()->queryClose());
    EXPECT_TRUE(files.askedAbout.isEmpty());
}

TEST_F(DiskWatchTest, OnlyTheCurrentFileIsWatchedAndTheWindowAsksWhenActivated)
{
    // After New with Discard no file is current, so a change to the old path goes unnoticed.
    files.unsaved = UnsavedAnswer::Discard;
    trigger(window, "New1");
    writeBytes(script, "changed after New\n");
    watch().check();
    EXPECT_TRUE(asked.isEmpty());

    files.openAnswers.push_back(script);
    trigger(window, "Opengml1");
    writeBytes(script, "changed while away\n");
    EXPECT_TRUE(asked.isEmpty()); // nothing is said while the window stays as it is

    // Another window takes the activation, then the main window gets it back.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_TRUE(asked.isEmpty());
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // QTRY_COMPARE keeps processing events until the log matches, so the question may arrive some
    // time after activation, within its timeout.
    QTRY_COMPARE(asked, QStringList { u"changed "_s + script });
}
