#include "highlighter/core/htmlexport.h"

#include "editor/scriptfile.h"
#include "highlighter/core/scanner.h"

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

// The CSS class of each token kind that is coloured, indexed by ordinal;
// nullptr for the kinds that stand outside any span.
constexpr const char *kClassOfKind[gmlTokenKindCount] = {
    "comment",
    "const",
    "function",
    nullptr,
    "keyword",
    nullptr,
    nullptr,
    "string",
    nullptr,
    "variable",
};

QString cssColour(Rgb c)
{
    return u"#%1"_s.arg(c, 6, 16, QChar(u'0')).toUpper();
}

QString styleBlock()
{
    QString css = u"pre { font-family: \"Courier New\", monospace; font-size: 10pt; }\n"_s;
    for (int kind = 0; kind < gmlTokenKindCount; ++kind) {
        if (!kClassOfKind[kind])
            continue;
        const GmlAttribute &a = gmlAttributes()[quint8(*attributeIdOf(TGMLTokenKind(kind)))];
        QString rules;
        if (a.foreground)
            rules += u" color: "_s + cssColour(*a.foreground) + u';';
        if (a.background)
            rules += u" background-color: "_s + cssColour(*a.background) + u';';
        if (a.bold)
            rules += u" font-weight: bold;"_s;
        if (a.italic)
            rules += u" font-style: italic;"_s;
        css += u'.' + QLatin1StringView(kClassOfKind[kind]) + u" {"_s + rules + u" }\n"_s;
    }
    return css;
}

void appendEscaped(QString &out, QByteArrayView utf8)
{
    out += QString::fromUtf8(utf8).toHtmlEscaped();
}

// One line's tokens, each coloured token in its span. A zero byte inside the
// line ends its scan, as it ends a line for the editor; the rest of the line
// is written uncoloured so that no text is lost.
void appendLine(QString &out, TSynGMLSyn &scanner, const QString &line)
{
    const QByteArray bytes = line.toUtf8();
    for (scanner.StartLine(bytes.constData(), 0); !scanner.AtLineEnd(); scanner.NextToken()) {
        const char *cls = kClassOfKind[quint8(scanner.TokenKind())];
        if (cls)
            out += u"<span class=\""_s + QLatin1StringView(cls) + u"\">"_s;
        appendEscaped(out, scanner.TokenView());
        if (cls)
            out += u"</span>"_s;
    }
    appendEscaped(out, QByteArrayView(bytes).sliced(scanner.TokenStart()));
}

QString documentOf(const QStringList &lines)
{
    QString out = u"<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
                  u"<title>GML</title>\n<style>\n"_s
        + styleBlock() + u"</style>\n</head>\n<body>\n<pre>"_s;
    TSynGMLSyn scanner;
    scanner.ClearRange();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += u'\n';
        appendLine(out, scanner, lines.at(i));
    }
    return out + u"</pre>\n</body>\n</html>\n"_s;
}

} // namespace

QString exportHtml(const QString &text)
{
    return documentOf(linesOfText(text));
}

QString exportHtmlOfLines(const QStringList &lines)
{
    return documentOf(lines);
}

} // namespace zarvane
