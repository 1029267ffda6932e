/*
 * Tests how script files are read into lines or into one UTF-8 text, and how they are written back
 * to bytes. The line-break style and encoding found on reading are kept on writing. The exception
 * is text holding characters outside Latin-1, which is written as UTF-8 even when Latin-1 was
 * asked for. The two paths, through a list of lines and through a single text, must give equal
 * lines, styles, encodings and bytes; the helpers below check this and the random tests drive it.
 * Cutting long lines is checked on both forms as well.
 */
#include "editor/scriptfile.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <random>

using namespace zarvane;
using namespace Qt::StringLiterals;

namespace {

// A negative size takes the text up to its first NUL. A given size keeps embedded NULs, as in
// "a\0b\n" with size 4.
QByteArray bytes(const char *text, qsizetype size = -1)
{
    return size < 0 ? QByteArray(text) : QByteArray(text, size);
}

// Every write check runs through all of these, so each input covers six combinations of break and
// encoding.
constexpr LineBreak kBreaks[] = { LineBreak::CrLf, LineBreak::Lf, LineBreak::Cr };
constexpr TextEncoding kEncodings[] = { TextEncoding::Utf8, TextEncoding::Latin1 };

// The editor's UTF-8 text written as bytes, once through its lines and once
// in one pass, in every style and encoding: both must give the same bytes.
void expectSameBytesWritten(const QByteArray &utf8)
{
    const QStringList lines = linesOfText(decodeUtf8(utf8));
    for (const LineBreak lineBreak : kBreaks) {
        for (const TextEncoding encoding : kEncodings) {
            // The trace packs both loop values into one number, break times ten plus encoding, so
            // a failure shows which pair it came from.
            SCOPED_TRACE(int(lineBreak) * 10 + int(encoding));
            // The requested encoding may be widened to UTF-8 here, and the one-pass writer must
            // report the same choice it made.
            const TextEncoding used = encodingToWrite(lines, encoding);
            const ScriptBytes written = writeScriptText(utf8, lineBreak, encoding);
            EXPECT_EQ(written.bytes, writeScriptFile(lines, lineBreak, used));
            EXPECT_EQ(written.encoding, used);
        }
    }
}

// A file read as the editor's one text agrees with the file read as lines
// and joined, and both ways of writing that text back agree.
void expectBothPathsAgree(const QByteArray &in)
{
    // Both readers run on the same bytes. The single text must equal the lines joined by LF, so
    // whatever breaks the file used, the text holds only LF.
    const ScriptFile file = readScriptFile(in);
    const ScriptText text = readScriptText(in);
    EXPECT_EQ(text.utf8, file.lines.join(u'\n').toUtf8());
    EXPECT_EQ(text.lineBreak, file.lineBreak);
    EXPECT_EQ(text.encoding, file.encoding);
    expectSameBytesWritten(text.utf8);
}

// Random pieces: breaks, NUL, valid and broken UTF-8, a byte-order mark.
QByteArray randomBytes(std::mt19937 &random, int pieces)
{
    // The first nine entries are the pieces validOnly limits the draw to. The remaining entries
    // come in only when validOnly is false.
    static const char *const kPieces[]
        = { "a", " ", "\r", "\n", "\r\n", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80",
              "\xEF\xBB\xBF", "\xE9", "\xC3", "\xE2\x82", "\xFF", "\xED\xA0\x80", "\x80" };
    QByteArray bytes;
    // One draw per input decides whether the whole input uses only the first nine pieces.
    const bool validOnly = random() % 2 == 0;
    for (int i = 0; i < pieces; ++i) {
        const size_t n = validOnly ? 9 : std::size(kPieces);
        // About one draw in sixteen adds a NUL byte instead of a piece; the cases below show that
        // a NUL splits lines on reading.
        if (random() % 16 == 0)
            bytes += '\0';
        else
            bytes += kPieces[random() % n];
    }
    return bytes;
}

} // namespace

TEST(ScriptFile, ReadsLinesAndStyleAndWritesThemBack)
{
    struct Case {
        const char *name;
        QByteArray in;
        QStringList lines;
        LineBreak style;
        // out is written from the lines read, using the style and encoding that were found.
        QByteArray out; // the bytes written back unchanged
    };
    // Traced: "a\rb\nc\r\nd" reads as four lines with CrLf chosen, and it is written with CR LF
    // after every line. One final break adds no empty line, but a second one does. A file with no
    // break, or an empty file, reports CrLf.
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
        // Writing puts the style's break after every line, so a missing final break is added; an
        // empty list of lines writes no bytes.
        EXPECT_EQ(writeScriptFile(file.lines, file.lineBreak, file.encoding), c.out);
        expectBothPathsAgree(c.in);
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
    // In these cases any truncated or ill-formed UTF-8 sequence makes the whole file Latin-1,
    // where each byte is one character, so the same bytes come back. A byte-order mark stays in
    // the first line as U+FEFF.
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
        // ASSERT ends this case before first() could be called on an empty list.
        ASSERT_FALSE(file.lines.isEmpty());
        EXPECT_EQ(file.lines.first(), c.firstLine);
        // An empty out means the input itself must come back. out is set only where the missing
        // final break is added as CR LF.
        EXPECT_EQ(writeScriptFile(file.lines, file.lineBreak, file.encoding),
            c.out.isEmpty() ? c.in : c.out);
        expectBothPathsAgree(c.in);
    }
}

// Any file ending in a byte from C0 to FF without a final break: the last
// byte is part of the text whatever it is.
TEST(ScriptFile, KeepsTheLastByteOfEveryFileEndingInALeadByte)
{
    // None of these bytes can finish a UTF-8 sequence, so the file ends on a cut-short character.
    // Writing must still return every input byte, followed by the default CR LF for the missing
    // break.
    for (int last = 0xC0; last <= 0xFF; ++last) {
        const QByteArray in = bytes("name = \"Ren") + char(last);
        const ScriptFile file = readScriptFile(in);
        EXPECT_EQ(writeScriptFile(file.lines, file.lineBreak, file.encoding), in + "\r\n")
            << std::hex << last;
        expectBothPathsAgree(in);
    }
}

TEST(ScriptFile, LatinOneDocumentWithWiderCharactersIsWrittenAsUtf8)
{
    // é fits in Latin-1 but € does not. Asking for Latin-1 therefore yields UTF-8 for both lines
    // together, while the first line alone stays Latin-1.
    const QStringList lines { QString::fromLatin1("caf\xE9"), QString::fromUtf8("\xE2\x82\xAC") };
    EXPECT_EQ(encodingToWrite(lines, TextEncoding::Latin1), TextEncoding::Utf8);
    EXPECT_EQ(writeScriptFile(lines, LineBreak::Lf, TextEncoding::Latin1),
        bytes("caf\xC3\xA9\n\xE2\x82\xAC\n"));
    EXPECT_EQ(encodingToWrite(lines.mid(0, 1), TextEncoding::Latin1), TextEncoding::Latin1);
}

TEST(ScriptFile, EditorTextKeepsItsLastEmptyLine)
{
    // readScriptFile adds no line for a final break, but here a trailing LF gives a last empty
    // line. CR LF and a lone CR also split.
    EXPECT_EQ(linesOfText(""), QStringList {});
    EXPECT_EQ(linesOfText("a"), QStringList { "a" });
    EXPECT_EQ(linesOfText("a\n"), (QStringList { "a", "" }));
    EXPECT_EQ(linesOfText("a\r\nb\rc"), (QStringList { "a", "b", "c" }));
}

TEST(ScriptFile, OnePassAndLinesAgreeOnRandomBytes)
{
    // The fixed seed makes the 3000 random inputs the same on every run, and the hex trace shows
    // which input failed.
    std::mt19937 random(7);
    for (int i = 0; i < 3000; ++i) {
        const QByteArray in = randomBytes(random, int(random() % 24));
        SCOPED_TRACE(in.toHex().toStdString());
        expectBothPathsAgree(in);
        // What the editor could hold, broken UTF-8 included.
        expectSameBytesWritten(in);
    }
}

TEST(ScriptFile, LatinOneTextWithWiderCharactersIsWrittenAsUtf8InOnePass)
{
    // The € forces UTF-8, so the bytes stay as given plus a final LF. The second text holds only é
    // and ÿ, so it is written as the single bytes E9 and FF and ends with CR.
    const QByteArray text("caf\xC3\xA9\n\xE2\x82\xAC");
    const ScriptBytes written = writeScriptText(text, LineBreak::Lf, TextEncoding::Latin1);
    EXPECT_EQ(written.encoding, TextEncoding::Utf8);
    EXPECT_EQ(written.bytes, bytes("caf\xC3\xA9\n\xE2\x82\xAC\n"));
    const ScriptBytes latin1
        = writeScriptText("caf\xC3\xA9\xC3\xBF", LineBreak::Cr, TextEncoding::Latin1);
    EXPECT_EQ(latin1.encoding, TextEncoding::Latin1);
    EXPECT_EQ(latin1.bytes, bytes("caf\xE9\xFF\r"));
}

// The cut on the editor's UTF-8 text matches the cut on its lines, lengths
// in UTF-16 units, never splitting a character outside the BMP.
TEST(ScriptFile, CutsLongLinesOfTheTextAsOfItsLines)
{
    std::mt19937 random(11);
    for (int i = 0; i < 2000; ++i) {
        const QByteArray in = randomBytes(random, int(random() % 30));
        const QByteArray text = readScriptText(in).utf8;
        // The limit runs from 1 to 6 UTF-16 units.
        const qsizetype maxLength = qsizetype(random() % 6) + 1;
        SCOPED_TRACE(text.toHex().toStdString() + " max " + std::to_string(maxLength));
        // The text from readScriptText uses LF only, so splitting on LF gives the same lines the
        // text path works on.
        QStringList lines = decodeUtf8(text).split(u'\n');
        // The return value tells whether anything was cut, and both overloads must agree on it and
        // on the resulting text.
        const bool cutLines = cutLongLines(lines, maxLength);
        QByteArray cutText = text;
        EXPECT_EQ(cutLongLines(cutText, maxLength), cutLines);
        EXPECT_EQ(cutText, lines.join(u'\n').toUtf8());
    }
    QByteArray shared = "abcdef\nxy";
    const QByteArray copy = shared;
    // With a limit of 2, "abcdef" keeps only "ab" while "xy" already fits, so the call reports a
    // cut.
    EXPECT_TRUE(cutLongLines(shared, 2));
    EXPECT_EQ(shared, "ab\nxy");
    EXPECT_EQ(copy, "abcdef\nxy"); // a shared text is copied, not cut for both
}
