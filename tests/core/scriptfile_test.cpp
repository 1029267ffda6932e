#include "editor/scriptfile.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace zarvane;
using namespace Qt::StringLiterals;

namespace {

QByteArray bytes(const char *text, qsizetype size = -1)
{
    return size < 0 ? QByteArray(text) : QByteArray(text, size);
}

} // namespace

TEST(ScriptFile, ReadsLinesAndStyleAndWritesThemBack)
{
    struct Case {
        const char *name;
        QByteArray in;
        QStringList lines;
        LineBreak style;
        QByteArray out; // the bytes written back unchanged
    };
    const Case cases[] = {
        { "LF, no final break", bytes("a\nb"), { "a", "b" }, LineBreak::Lf, bytes("a\nb\n") },
        { "one final CR LF", bytes("a\r\nb\r\n"), { "a", "b" }, LineBreak::CrLf,
            bytes("a\r\nb\r\n") },
        { "two final CR LF", bytes("a\r\nb\r\n\r\n"), { "a", "b", "" }, LineBreak::CrLf,
            bytes("a\r\nb\r\n\r\n") },
        { "mixed breaks", bytes("a\rb\nc\r\nd"), { "a", "b", "c", "d" }, LineBreak::CrLf,
            bytes("a\r\nb\r\nc\r\nd\r\n") },
        { "lone CR file", bytes("a\r\rb\r"), { "a", "", "b" }, LineBreak::Cr, bytes("a\r\rb\r") },
        { "LF then CR is two breaks", bytes("a\n\rb"), { "a", "", "b" }, LineBreak::CrLf,
            bytes("a\r\n\r\nb\r\n") },
        { "NUL splits", bytes("a\0b\n", 4), { "a", "b" }, LineBreak::Lf, bytes("a\nb\n") },
        { "final NUL adds no line", bytes("a\0", 2), { "a" }, LineBreak::CrLf, bytes("a\r\n") },
        { "no break at all", bytes("abc"), { "abc" }, LineBreak::CrLf, bytes("abc\r\n") },
        { "empty file", bytes(""), {}, LineBreak::CrLf, bytes("") },
        { "only LF breaks", bytes("\n\n"), { "", "" }, LineBreak::Lf, bytes("\n\n") },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ScriptFile file = readScriptFile(c.in);
        EXPECT_EQ(file.lines, c.lines);
        EXPECT_EQ(file.lineBreak, c.style);
        EXPECT_EQ(file.encoding, TextEncoding::Utf8);
        EXPECT_EQ(writeScriptFile(file.lines, file.lineBreak, file.encoding), c.out);
    }
}

TEST(ScriptFile, KeepsEveryByteOfTheEncodingItWasReadIn)
{
    struct Case {
        const char *name;
        QByteArray in;
        TextEncoding encoding;
        QString firstLine;
        QByteArray out = {}; // the bytes written back, when not `in`
    };
    const Case cases[] = {
        { "UTF-8", bytes("caf\xC3\xA9\n"), TextEncoding::Utf8, QString::fromUtf8("caf\xC3\xA9") },
        { "byte-order mark kept", bytes("\xEF\xBB\xBFx\n"), TextEncoding::Utf8, u"\uFEFFx"_s },
        { "Latin-1", bytes("caf\xE9\n"), TextEncoding::Latin1, QString::fromLatin1("caf\xE9") },
        { "truncated UTF-8 sequence", bytes("a\xC3\n"), TextEncoding::Latin1,
            QString::fromLatin1("a\xC3") },
        { "every high byte", bytes("\x80\x9F\xA0\xFF\n"), TextEncoding::Latin1,
            QString::fromLatin1("\x80\x9F\xA0\xFF") },
        // An incomplete sequence at the very end of the file, no final break.
        { "Latin-1 letter last", bytes("caf\xE9"), TextEncoding::Latin1,
            QString::fromLatin1("caf\xE9"), bytes("caf\xE9\r\n") },
        { "two of three bytes last", bytes("a\xE2\x82"), TextEncoding::Latin1,
            QString::fromLatin1("a\xE2\x82"), bytes("a\xE2\x82\r\n") },
        { "encoded surrogate", bytes("\xED\xA0\x80\n"), TextEncoding::Latin1,
            QString::fromLatin1("\xED\xA0\x80") },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ScriptFile file = readScriptFile(c.in);
        EXPECT_EQ(file.encoding, c.encoding);
        ASSERT_FALSE(file.lines.isEmpty());
        EXPECT_EQ(file.lines.first(), c.firstLine);
        EXPECT_EQ(writeScriptFile(file.lines, file.lineBreak, file.encoding),
            c.out.isEmpty() ? c.in : c.out);
    }
}

// Any file ending in a byte from C0 to FF without a final break: the last
// byte is part of the text whatever it is.
TEST(ScriptFile, KeepsTheLastByteOfEveryFileEndingInALeadByte)
{
    for (int last = 0xC0; last <= 0xFF; ++last) {
        const QByteArray in = bytes("name = \"Ren") + char(last);
        const ScriptFile file = readScriptFile(in);
        EXPECT_EQ(writeScriptFile(file.lines, file.lineBreak, file.encoding), in + "\r\n")
            << std::hex << last;
    }
}

TEST(ScriptFile, LatinOneDocumentWithWiderCharactersIsWrittenAsUtf8)
{
    const QStringList lines { QString::fromLatin1("caf\xE9"), QString::fromUtf8("\xE2\x82\xAC") };
    EXPECT_EQ(encodingToWrite(lines, TextEncoding::Latin1), TextEncoding::Utf8);
    EXPECT_EQ(writeScriptFile(lines, LineBreak::Lf, TextEncoding::Latin1),
        bytes("caf\xC3\xA9\n\xE2\x82\xAC\n"));
    EXPECT_EQ(encodingToWrite(lines.mid(0, 1), TextEncoding::Latin1), TextEncoding::Latin1);
}

TEST(ScriptFile, EditorTextKeepsItsLastEmptyLine)
{
    EXPECT_EQ(linesOfText(""), QStringList {});
    EXPECT_EQ(linesOfText("a"), QStringList { "a" });
    EXPECT_EQ(linesOfText("a\n"), (QStringList { "a", "" }));
    EXPECT_EQ(linesOfText("a\r\nb\rc"), (QStringList { "a", "b", "c" }));
}
