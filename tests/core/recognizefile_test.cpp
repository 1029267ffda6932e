#include "cli/commandline.h"

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace zarvane;
using namespace Qt::StringLiterals;

namespace {

struct ScriptOnDisk {
    QTemporaryDir dir;
    QString path;

    explicit ScriptOnDisk(const QByteArray &bytes)
        : path(dir.filePath(u"script.gml"_s))
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
};

CommandResult recognizeBytes(const QByteArray &bytes)
{
    ScriptOnDisk script(bytes);
    return recognizeFile(script.path);
}

} // namespace

// One line per reading: FIRST, LAST, NAME and the values, tab-separated.
// The file is read with the line rules of Open; a byte-order mark is not
// part of the first line's text.
TEST(RecognizeFile, PrintsOneLinePerReadingInTextOrder)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        QByteArray out;
    };
    const Case cases[] = {
        { "example", "motion_set(90,4);", "1\t1\tDirSpeedForm\teDir=90\teSpeed=4\n" },
        { "nothing recognised", "/* a note */\n\n", "" },
        { "empty file", "", "" },
        { "every line break of Open",
            QByteArray("/* */\rgame_end();\nexit;\r\n/**/") + '\0' + "else ",
            "2\t2\tImage40\n3\t3\tImage59\n5\t5\tImage55\n" },
        { "byte-order mark", "\xEF\xBB\xBFgame_end();\r\n", "1\t1\tImage40\n" },
        { "Latin-1 file, UTF-8 values", "draw_text(0,0,\"caf\xE9\")\n",
            "1\t1\tDrawTextForm\teText=caf\xC3\xA9\teX=0\teY=0\n" },
        { "block", "x = 1;\nwith(other) \n{\npath_index=p;\nspeed=2;\npath_position=0;\n}\n",
            "1\t1\tVariableForm\tv_edit=x \tnv_edit= 1\n"
            "2\t7\tPathForm\trb_other=on\tePath=p\teSpeed=2\teStart=0\n" },
        // A value holding a tab would read as two fields: that reading is left out.
        { "tab in a value", "// a\tb\ngame_end();\n", "2\t2\tImage40\n" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CommandResult r = recognizeBytes(c.bytes);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.out, c.out);
        EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    }
}

TEST(RecognizeFile, AFileThatCannotBeReadGivesOneErrorLineAndStatusTwo)
{
    QTemporaryDir dir;
    // A FIFO would block a plain read for ever; it is refused like a folder.
    const QString fifo = dir.filePath(u"pipe.gml"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString &path : { dir.filePath(u"missing.gml"_s), dir.path(), fifo }) {
        const CommandResult r = recognizeFile(path);
        EXPECT_EQ(r.exitCode, 2) << path.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.error.contains(path)) << r.error.toStdString();
        EXPECT_FALSE(r.error.contains(u'\n'));
    }
}

// What --recognize prints is what --action takes: each line's NAME and
// values, given to --action, write the span's lines again.
TEST(RecognizeFile, EachPrintedLineReplaysThroughAction)
{
    const QByteArray script
        = "motion_set(90,4);\n"
          "    with(obj_door) if place_snapped(32,16)=false\n"
          "highscore_show_ext(score,sky,false,65280,255,\"Comic Sans MS\",12);\n"
          "font_color=16711680\nfont_size=9\nfont_style=fs_italic\n"
          "font_name=\"Times New Roman\"\n"
          "brush_color=8421504\npen_color=65535\n";
    const QList<QByteArray> lines = script.split('\n');
    const CommandResult r = recognizeBytes(script);
    ASSERT_EQ(r.exitCode, 0);
    const QList<QByteArray> printed = r.out.trimmed().split('\n');
    ASSERT_EQ(printed.size(), 5);
    for (const QByteArray &line : printed) {
        SCOPED_TRACE(line.toStdString());
        const QStringList fields = QString::fromUtf8(line).split(u'\t');
        const CommandResult replay = runAction(fields.mid(2));
        ASSERT_EQ(replay.exitCode, 0) << replay.error.toStdString();
        QList<QByteArray> expected
            = lines.mid(fields[0].toInt() - 1, fields[1].toInt() - fields[0].toInt() + 1);
        for (QByteArray &l : expected)
            l = l.trimmed(); // the indentation is the user's
        QByteArray written = replay.out;
        if (written.endsWith("\r\n"))
            written.chop(2);
        EXPECT_EQ(written, expected.join("\r\n"));
    }
}
