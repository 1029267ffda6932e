/*
 * Tests the HTML export. exportHtml turns script text into a standalone HTML document whose <pre>
 * holds the text, each token in a span whose class names its kind. exportHtmlFile reads a file and
 * returns its output, error and exit code as a CommandResult. preOf cuts the <pre> body out of the
 * output so the cases compare just the coloured text. The cases cover escaping, comments and
 * strings that cross lines, line-break handling, byte-order marks, the style rules, reading a
 * Latin-1 file, and failure on an unreadable path.
 */
#include "cli/commandline.h"
#include "highlighter/core/htmlexport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zarvane {
namespace {

using namespace Qt::StringLiterals;

// The text between "<pre>" and "</pre>", less the one line break that the
// export writes after "<pre>" (and HTML parsers drop).
QString preOf(const QByteArray &utf8)
{
    const QString html = QString::fromUtf8(utf8);
    const qsizetype open = html.indexOf(u"<pre>\n");
    const qsizetype close = html.indexOf(u"</pre>");
    // When either tag is missing, the test fails but the function still returns a substring.
    EXPECT_TRUE(open >= 0 && close > open) << html.toStdString();
    // The 6 skips "<pre>\n" itself.
    return html.mid(open + 6, close - open - 6);
}

// A comment over several lines gets one span per line, and an empty line gets none. CR LF comes
// out as LF, and an unterminated string ends at the end of its line.
TEST(HtmlExport, ColoursTokensAndEscapesText)
{
    const struct {
        QString text;
        QString pre;
    } cases[] = {
        { u"if x<3 & \"a\"\">\""_s,
            u"<span class=\"keyword\">if</span> <span class=\"variable\">x</span>&lt;3 &amp; "
            u"<span class=\"string\">&quot;a&quot;</span><span class=\"string\">&quot;&gt;&quot;"
            u"</span>"_s },
        { u"/* a\n\nb */ c_red\r\ndraw_text(me)"_s,
            u"<span class=\"comment\">/* a</span>\n\n<span class=\"comment\">b */</span> "
            u"<span class=\"const\">c_red</span>\n<span class=\"function\">draw_text</span>(me)"_s },
        { u"\"open\nx"_s,
            u"<span class=\"string\">&quot;open</span>\n<span class=\"variable\">x</span>"_s },
        { u"caf\u00e9 // y\nx"_s,
            u"caf\u00e9 <span class=\"comment\">// y</span>\n<span class=\"variable\">x</span>"_s },
        { u""_s, u""_s },
        // A leading empty line and a byte-order mark come through.
        { u"\nx"_s, u"\n<span class=\"variable\">x</span>"_s },
        { u"\uFEFFx \uFEFF\"s\""_s,
            u"\uFEFF<span class=\"variable\">x</span> \uFEFF<span class=\"string\">&quot;s&quot;"
            u"</span>"_s },
    };
    // The whole <pre> body must match, so any extra span or unescaped character fails.
    for (const auto &c : cases)
        EXPECT_EQ(preOf(exportHtml(c.text)), c.pre) << c.text.toStdString();
}

TEST(HtmlExport, IsAStandaloneDocumentWithTheAttributeStyles)
{
    const QString html = QString::fromUtf8(exportHtml(u"x"_s));
    // The document is complete on its own: it opens with the doctype and ends with "</html>" and a
    // newline.
    EXPECT_TRUE(html.startsWith(u"<!DOCTYPE html>\n"));
    EXPECT_TRUE(html.endsWith(u"</html>\n"));
    for (const char *rule :
        { ".comment { color: #008000; font-style: italic; }", ".const { color: #800000; }",
            ".function { color: #000080; }", ".keyword { font-weight: bold; }",
            ".string { color: #FF0000; }", ".variable { color: #0000FF; }" })
        EXPECT_TRUE(html.contains(QLatin1StringView(rule))) << rule;
}

TEST(HtmlExport, ReadsFilesByTheScriptFileRules)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"s.gml"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // CR LF, a lone CR and a NUL each become one line break. 0xE9 is not valid UTF-8 and is read
    // as Latin-1 'é'. The final LF leaves no line break after "if".
    const char bytes[] = "x\r\ny\rcaf\xe9\0if\n";
    file.write(bytes, sizeof bytes - 1); // breaks CR LF, CR, NUL, LF; Latin-1
    file.close();
    const CommandResult r = exportHtmlFile(path);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.error.isEmpty());
    EXPECT_EQ(preOf(r.out),
        u"<span class=\"variable\">x</span>\n<span class=\"variable\">y</span>\ncaf\u00e9\n"
        u"<span class=\"keyword\">if</span>"_s);
}

TEST(HtmlExport, FailsCleanlyOnAnUnreadableFile)
{
    QTemporaryDir dir;
    // A missing file and a directory both fail with exit code 2, no output, and a one-line error
    // naming the path.
    for (const QString &path : { dir.filePath(u"missing.gml"_s), dir.path() }) {
        const CommandResult r = exportHtmlFile(path);
        EXPECT_EQ(r.exitCode, 2) << path.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.error.contains(path));
        EXPECT_FALSE(r.error.contains(u'\n'));
    }
}

} // namespace
} // namespace zarvane
