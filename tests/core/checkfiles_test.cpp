#include "app/core/startoptions.h"
#include "cli/commandline.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace zarvane;
using namespace Qt::StringLiterals;

namespace {

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

// Files are read like scripts: CR LF, CR and NUL break lines, and a file
// that is not UTF-8 is read as Latin-1, so lines and columns count what the
// editor shows.
TEST(CheckFiles, ProblemLinesCountLinesAndCharactersAsTheEditorDoes)
{
    QTemporaryDir dir;
    struct Case {
        const char *name;
        QByteArray bytes;
        QByteArray out; // with FILE for the path
        int exitCode;
    };
    const Case cases[] = {
        { "clean", "x = 1\r\ny = 2\r\n", "", 0 },
        { "CR LF", "x = 1\r\ny = * 2\r\n", "FILE:2:5: error: expected an expression\n", 1 },
        { "lone CR", "x = 1\ry = * 2", "FILE:2:5: error: expected an expression\n", 1 },
        { "NUL", QByteArray("x = 1\0y = * 2", 13), "FILE:2:5: error: expected an expression\n", 1 },
        { "UTF-8 counts characters", "s = \"\xC3\xA9\xC3\xA9\" )",
            "FILE:1:10: error: unmatched ')'\n", 1 },
        { "Latin-1 counts characters", "s = \"\xE9\xE9\" )", "FILE:1:10: error: unmatched ')'\n",
            1 },
        { "a warning alone exits 0", "sound_play()",
            "FILE:1:1: warning: sound_play takes 1 argument, not 0\n", 0 },
    };
    for (const Case &c : cases) {
        const QString path = writeFile(dir, u"s.gml"_s, c.bytes);
        const CommandResult r = checkFiles({ path });
        QByteArray expected = c.out;
        expected.replace("FILE", path.toUtf8());
        EXPECT_EQ(r.out, expected) << c.name;
        EXPECT_EQ(r.exitCode, c.exitCode) << c.name;
        EXPECT_TRUE(r.fileErrors.isEmpty()) << c.name;
    }
}

// A file that cannot be read is reported with one line and status 2, which
// wins over the 1 of an error elsewhere; the other files are still checked.
TEST(CheckFiles, UnreadableFilesGiveStatusTwoAndTheRestIsChecked)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(u"pipe.gml"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString bad = writeFile(dir, u"bad.gml"_s, "x = (");
    const QString missing = dir.filePath(u"missing.gml"_s);
    const CommandResult r = checkFiles({ missing, bad, dir.path(), fifo });
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, bad.toUtf8() + ":1:6: error: expected an expression\n");
    ASSERT_EQ(r.fileErrors.size(), 3);
    EXPECT_TRUE(r.fileErrors[0].startsWith(u"Cannot open file "_s + missing + u". "_s));
    EXPECT_TRUE(r.fileErrors[1].contains(dir.path()));
    EXPECT_TRUE(r.fileErrors[2].contains(fifo));
}

// --check takes one FILE or more, "-" among them, and no other tool.
TEST(CheckFiles, CommandLineTakesOneFileOrMore)
{
    StartOptions options = parseStartOptions({ u"--check"_s, u"a.gml"_s, u"-"_s, u"b.gml"_s });
    EXPECT_EQ(options.mode, StartMode::Check);
    EXPECT_EQ(options.values, QStringList({ u"a.gml"_s, u"-"_s, u"b.gml"_s }));
    for (const QStringList &wrong : { QStringList { u"--check"_s },
             QStringList { u"--check"_s, u"a.gml"_s, u"--export-html"_s, u"b.gml"_s } }) {
        options = parseStartOptions(wrong);
        EXPECT_EQ(options.mode, StartMode::Error) << wrong.join(u' ').toStdString();
        EXPECT_FALSE(options.error.isEmpty());
    }
}

} // namespace
