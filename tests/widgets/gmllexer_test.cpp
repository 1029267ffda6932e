#include "bench/gmlcorpus.h"
#include "highlighter/gui/gmllexer.h"

#include <Qsci/qsciscintilla.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace zarvane;

namespace {

using Sci = QsciScintillaBase;

// One letter per style: . unscanned, c Comment, n CONST, f FUNCTIONS,
// i Identifier, k Reserved word, s Space, q String, v VARIABLES.
constexpr char kStyleLetters[] = ".cnfiksqv";

struct Editor {
    QsciScintilla script;
    Editor(const QString &text)
    {
        installGmlHighlighter(script);
        script.setText(text);
    }
    long send(unsigned int m, unsigned long w = 0, long l = 0)
    {
        return script.SendScintilla(m, w, l);
    }
    // What Scintilla asks for before drawing up to `position`: styles from
    // its styled end onward.
    void styleTo(long position) { send(Sci::SCI_COLOURISE, send(Sci::SCI_GETENDSTYLED), position); }
    void styleAll() { styleTo(send(Sci::SCI_GETLENGTH)); }
    long endStyled() { return send(Sci::SCI_GETENDSTYLED); }
    long lineStart(long line) { return send(Sci::SCI_POSITIONFROMLINE, line); }
    void insert(long position, const char *text)
    {
        script.SendScintilla(Sci::SCI_INSERTTEXT, position, text);
    }
    std::string styles()
    {
        std::string letters;
        for (long p = 0, n = send(Sci::SCI_GETLENGTH); p < n; ++p)
            letters += kStyleLetters[send(Sci::SCI_GETSTYLEAT, p)];
        return letters;
    }
};

TEST(GmlLexer, DrawsEveryTokenWithItsAttribute)
{
    const struct {
        const char *text;
        const char *styles;
    } cases[] = {
        { "if x /* a\nb */ \"s\" draw_text(c_red);",
            "kksvsccccs"
            "ccccsqqqsfffffffffinnnnnii" },
        { "\"open\n3 // y", "qqqqqsiscccc" }, // "//" to the line end
        { "/*\n\n*/", "ccsscc" },
        { "x\xc3\xa9", "vii" },
    };
    for (const auto &c : cases) {
        Editor e(QString::fromUtf8(c.text));
        e.styleAll();
        EXPECT_EQ(e.styles(), c.styles) << c.text;
    }
}

TEST(GmlLexer, TakesTheEditorsFontWithTheAttributesStyles)
{
    QsciScintilla script;
    QFont font(QStringLiteral("Courier New"));
    font.setPointSize(10);
    script.setFont(font);
    installGmlHighlighter(script);
    auto *lexer = qobject_cast<GmlLexer *>(script.lexer());
    ASSERT_NE(lexer, nullptr);
    EXPECT_EQ(lexer->objectName(), QStringLiteral("SynGMLSyn1"));
    const int comment = GmlLexer::styleOf(GmlAttributeId::Comment);
    const int key = GmlLexer::styleOf(GmlAttributeId::Key);
    EXPECT_EQ(lexer->font(comment).family(), font.family());
    EXPECT_EQ(lexer->font(comment).pointSize(), 10);
    EXPECT_TRUE(lexer->font(comment).italic());
    EXPECT_TRUE(lexer->font(key).bold());
    EXPECT_EQ(lexer->color(comment), QColor(0, 128, 0));
    EXPECT_EQ(lexer->color(GmlLexer::styleOf(GmlAttributeId::String)), QColor(255, 0, 0));
    EXPECT_EQ(lexer->description(GmlLexer::styleOf(GmlAttributeId::Key)),
        QStringLiteral("Reserved word"));
}

QString manyLines(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("x = y; // line\n");
    return text;
}

// Styling is lazy, and a rescan after an edit stops where the range is
// back to what it was: the lines after it keep their styles untouched.
TEST(GmlLexer, RestylesOnlyWhatIsAskedForAndStopsWhereNothingChanged)
{
    Editor e(manyLines(2000));
    e.styleTo(e.lineStart(20));
    EXPECT_EQ(e.endStyled(), e.lineStart(20));

    e.styleAll();
    e.insert(0, "y"); // changes no range
    e.styleTo(e.lineStart(1));
    EXPECT_EQ(e.endStyled(), e.send(Sci::SCI_GETLENGTH));

    e.insert(0, "/*"); // every later line is now comment
    e.styleTo(e.lineStart(10));
    EXPECT_EQ(e.endStyled(), e.lineStart(10));
    EXPECT_EQ(e.styles()[e.lineStart(9)], 'c');
    EXPECT_EQ(e.styles()[e.lineStart(1500)], 'v');

    e.insert(2, "*/"); // and back to code
    e.styleTo(e.lineStart(10));
    e.styleAll();
    Editor fresh(e.script.text());
    fresh.styleAll();
    EXPECT_EQ(e.styles(), fresh.styles());
}

// Random edits with partial styling in between must end in the same styles
// as styling the final text from scratch.
TEST(GmlLexer, IncrementalStylingMatchesAFreshScan)
{
    const char *pieces[] = { "/*", "*/", "\"", "\n", "x ", "/* a\nb */", "\r\n", "if" };
    std::mt19937 random(7);
    Editor e(manyLines(60));
    for (int step = 0; step < 400; ++step) {
        const long length = e.send(Sci::SCI_GETLENGTH);
        if (random() % 4 == 0 && length > 4) {
            const long at = long(random() % (length - 3));
            e.send(Sci::SCI_DELETERANGE, at, long(random() % 3 + 1));
        } else {
            e.insert(long(random() % (length + 1)), pieces[random() % std::size(pieces)]);
        }
        e.styleTo(long(random() % (e.send(Sci::SCI_GETLENGTH) + 1)));
    }
    e.styleAll();
    Editor fresh(e.script.text());
    fresh.styleAll();
    EXPECT_EQ(e.styles(), fresh.styles());
}

// The styles the scanner gives each byte, token by token and line by line:
// lines end at CR, LF or CR LF as in the editor, text after a zero byte is
// unscanned and line breaks are blank space.
std::string styleLettersOf(const QByteArray &text)
{
    TSynGMLSyn scanner;
    std::string letters;
    qsizetype begin = 0;
    while (begin < text.size()) {
        qsizetype end = begin;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n')
            ++end;
        const QByteArray line = text.mid(begin, end - begin); // zero-terminated
        qsizetype scanned = 0;
        for (scanner.StartLine(line.constData(), 0); !scanner.AtLineEnd(); scanner.NextToken()) {
            const int style = GmlLexer::styleOf(*attributeIdOf(scanner.TokenKind()));
            letters.append(size_t(scanner.TokenLength()), kStyleLetters[style]);
            scanned += scanner.TokenLength();
        }
        letters.append(size_t(line.size() - scanned), kStyleLetters[0]);
        qsizetype next = end;
        if (next < text.size())
            next += text.mid(next, 2) == "\r\n" ? 2 : 1;
        letters.append(size_t(next - end), 's');
        begin = next;
    }
    return letters;
}

// A whole script of several batches, styled in one go, is styled exactly as
// the scanner reads it line by line: with LF and CR LF line ends, long lines,
// block comments across lines and a zero byte inside a line.
TEST(GmlLexer, FirstStylingOfABigScriptMatchesTheScanner)
{
    GmlCorpusOptions options;
    options.maxBytes = 900'000;
    QByteArray lf = gmlCorpus(options);
    lf.insert(lf.indexOf("\n", 300'000) - 3, '\0');
    QByteArray crlf = lf;
    crlf.replace("\n", "\r\n");
    for (const QByteArray &text : { lf, crlf }) {
        QsciScintilla script;
        installGmlHighlighter(script);
        script.SendScintilla(Sci::SCI_APPENDTEXT, (unsigned long)text.size(), text.constData());
        script.SendScintilla(Sci::SCI_COLOURISE, 0L, -1L);
        std::string styles;
        for (qsizetype p = 0; p < text.size(); ++p)
            styles += kStyleLetters[script.SendScintilla(Sci::SCI_GETSTYLEAT, (unsigned long)p)];
        const std::string expected = styleLettersOf(text);
        ASSERT_EQ(styles.size(), expected.size());
        EXPECT_TRUE(styles == expected)
            << "first difference at byte "
            << std::mismatch(styles.begin(), styles.end(), expected.begin()).first - styles.begin();
    }
}

} // namespace

// A keystroke in a long line is styled as it happens, before anything is
// drawn, so that Scintilla lays the line out only once; the styles are those
// of a fresh scan.
TEST(GmlLexer, StylesAKeystrokeInALongLineAtOnce)
{
    QString line;
    while (line.size() < 8000)
        line += QStringLiteral("x = draw_text(1, \"s\"); ");
    Editor e(line + QStringLiteral("\nif"));
    e.styleAll();
    const char *keys[] = { "\"", "/", "*", "a", "/" };
    for (const char *key : keys) {
        e.insert(4, key);
        EXPECT_GE(e.endStyled(), e.lineStart(1)) << key;
        Editor fresh(e.script.text());
        fresh.styleAll();
        EXPECT_EQ(e.styles().substr(0, size_t(e.lineStart(1))),
            fresh.styles().substr(0, size_t(e.lineStart(1))))
            << key;
    }
}
