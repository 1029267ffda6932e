#include "editor/gui/longlines.h"
#include "highlighter/core/htmlexport.h"
#include "support/filecommands_fixture.h"

#include <QDir>

#include <csignal>
#include <sys/resource.h>

using namespace zarvane;
using namespace Qt::StringLiterals;

namespace {

// The file commands where a fault would lose work: failed saves, bytes that
// must come back as they were, replacing files, lines too long to edit.
class FileSafetyTest : public FileCommandsTest { };

} // namespace

TEST_F(FileSafetyTest, FailedSaveAsReportsAndKeepsTheTextAndTheCurrentFile)
{
    const QString file = path("current.gml");
    writeBytes(file, "old\r\n");
    openFile(file);
    writeBytes(path("plain"), "x");
    QDir(dir.path()).mkdir(u"folder"_s);
    const QString cases[] = { path("plain/inside.gml"), path("folder"), path("no/such/dir.gml") };
    type(u"text"_s);
    for (const QString &bad : cases) {
        SCOPED_TRACE(bad.toStdString());
        errors.clear();
        reasons.clear();
        saveAnswers.push_back(bad);
        trigger("SaveAs1");
        EXPECT_EQ(errors, QStringList { u"Cannot create file %1."_s.arg(bad) });
        ASSERT_EQ(reasons.size(), 1);
        EXPECT_FALSE(reasons.first().isEmpty());
        EXPECT_EQ(editor().text(), u"textold"_s);
        EXPECT_TRUE(editor().isModified());
        EXPECT_EQ(files().currentFile(), file);
        EXPECT_EQ(files().statusText(), file);
    }
    EXPECT_EQ(readBytes(path("plain")), QByteArray("x"));
    // Save still goes to the document's own file, without a dialog.
    trigger("Save1");
    EXPECT_EQ(readBytes(file), QByteArray("textold\r\n"));
}

// Opened and saved unchanged, a file comes back byte for byte (but for the
// final line break that a last line gains).

TEST_F(FileSafetyTest, OpenAndSaveKeepEveryByte)
{
    const struct {
        const char *name;
        QByteArray in;
        QByteArray out;
    } cases[] = {
        { "byte-order mark", "\xEF\xBB\xBFx = 1;\r\ny = 2;\r\n",
            "\xEF\xBB\xBFx = 1;\r\ny = 2;\r\n" },
        { "only a byte-order mark", "\xEF\xBB\xBF\n", "\xEF\xBB\xBF\n" },
        { "U+FEFF inside", "a\xEF\xBB\xBF\n", "a\xEF\xBB\xBF\n" },
        { "Latin-1 letter last", "caf\xE9", "caf\xE9\r\n" },
        { "two of three bytes last", "a\xE2\x82", "a\xE2\x82\r\n" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path("round.gml");
        writeBytes(file, c.in);
        openFile(file);
        editor().setModified(true);
        trigger("Save1");
        EXPECT_EQ(readBytes(file), c.out);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u' ').toStdString();
}

TEST_F(FileSafetyTest, SaveThatFailsHalfWayKeepsTheOldFile)
{
    const QString file = path("big.gml");
    writeBytes(file, "old\r\n");
    files().openFromCommandLine(file);
    editor().setText(QString(100000, u'x'));

    // The process may write no file larger than 16 bytes: the new text
    // fails while it is written, whoever runs the test.
    rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto *oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    tiny.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    const bool savedOk = files().save();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(savedOk);
    EXPECT_EQ(errors, QStringList { u"Cannot create file %1."_s.arg(file) });
    EXPECT_EQ(readBytes(file), QByteArray("old\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { u"big.gml"_s });
}

TEST_F(FileSafetyTest, ExportAsksBeforeReplacingAFile)
{
    const QString file = path("page.html");
    writeBytes(file, "someone's page");
    editor().setText(u"x"_s);
    for (const bool replace : { false, true }) {
        askedToReplace.clear();
        replaceAnswer = replace;
        exportAnswers.push_back(file);
        EXPECT_EQ(files().exportAsHtml(), replace);
        EXPECT_EQ(askedToReplace, QStringList { file });
        EXPECT_EQ(readBytes(file), replace ? exportHtml(u"x"_s) : QByteArray("someone's page"));
    }
    // Save As asks the same question of a file that is not the script's.
    askedToReplace.clear();
    saveAnswers.push_back(file);
    trigger("SaveAs1");
    EXPECT_EQ(askedToReplace, QStringList { file });
    EXPECT_EQ(readBytes(file), QByteArray("x\r\n"));
}

// A line past the editable length opens cut and read-only, with a notice,
// and nothing can write the cut text anywhere; a line of exactly that length
// stays editable and is saved whole.
TEST_F(FileSafetyTest, OverLongLinesOpenReadOnlyAndAreNeverWritten)
{
    const QByteArray longest(kMaxEditableLineLength, 'a');
    const QString editable = path("editable.gml");
    writeBytes(editable, longest + "\nb\n");
    openFile(editable);
    EXPECT_TRUE(notices.isEmpty());
    EXPECT_FALSE(editor().isReadOnly());
    editor().setCursorPosition(0, kMaxEditableLineLength);
    type(u"x"_s);
    trigger("Save1");
    EXPECT_EQ(readBytes(editable), longest + "x\nb\n");

    const QByteArray tooLong = longest + "tail";
    const QString file = path("huge.gml");
    writeBytes(file, tooLong + "\nif (x) y = 1;\n");
    openFile(file);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices.first().startsWith(u"huge.gml has lines longer than 1,048,576"_s));
    EXPECT_TRUE(files().isCutDocument());
    EXPECT_TRUE(editor().isReadOnly());
    EXPECT_EQ(editor().text(0).size(), kMaxEditableLineLength + 1); // with its break
    EXPECT_EQ(editor().text(1), u"if (x) y = 1;"_s);

    type(u"zz"_s);
    editor().SendScintilla(QsciScintillaBase::SCI_REPLACESEL, 0UL, "zz"); // as an action would
    EXPECT_FALSE(editor().isModified());
    trigger("Save1");
    saveAnswers.clear();
    trigger("SaveAs1"); // refused before its dialog
    trigger("ExportHtml1");
    EXPECT_EQ(notices.size(), 4);
    EXPECT_TRUE(saveLastNames.isEmpty());
    EXPECT_TRUE(exportLastNames.isEmpty());
    EXPECT_EQ(readBytes(file), tooLong + "\nif (x) y = 1;\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
        (QStringList { u"editable.gml"_s, u"huge.gml"_s }));

    trigger("New1"); // a new document is editable again
    EXPECT_FALSE(files().isCutDocument());
    EXPECT_FALSE(editor().isReadOnly());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u' ').toStdString();
}
