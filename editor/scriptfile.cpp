#include "editor/scriptfile.h"

#include <QStringDecoder>

#include <algorithm>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

bool isBreak(QChar c)
{
    return c == u'\r' || c == u'\n' || c == u'\0';
}

// Every piece between two breaks, the one after the last break included.
QStringList splitAtBreaks(QStringView text)
{
    QStringList pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isBreak(text[i]))
            continue;
        pieces << text.sliced(start, i - start).toString();
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    pieces << text.sliced(start).toString();
    return pieces;
}

LineBreak styleOf(const QByteArray &bytes)
{
    const bool hasCr = bytes.contains('\r');
    const bool hasLf = bytes.contains('\n');
    if (hasCr && !hasLf)
        return LineBreak::Cr;
    if (hasLf && !hasCr)
        return LineBreak::Lf;
    return LineBreak::CrLf;
}

QString breakText(LineBreak lineBreak)
{
    switch (lineBreak) {
    case LineBreak::Lf:
        return u"\n"_s;
    case LineBreak::Cr:
        return u"\r"_s;
    case LineBreak::CrLf:
        break;
    }
    return u"\r\n"_s;
}

bool fitsLatin1(const QString &line)
{
    return std::all_of(line.cbegin(), line.cend(), [](QChar c) { return c.unicode() <= 0xFF; });
}

} // namespace

ScriptFile readScriptFile(const QByteArray &bytes)
{
    ScriptFile file;
    file.lineBreak = styleOf(bytes);
    // A leading byte-order mark stays part of the text, so that it is
    // written back as it was read.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        file.encoding = TextEncoding::Latin1;
        text = QString::fromLatin1(bytes);
    }
    if (text.isEmpty())
        return file;
    file.lines = splitAtBreaks(text);
    if (isBreak(text.back()))
        file.lines.removeLast();
    return file;
}

TextEncoding encodingToWrite(const QStringList &lines, TextEncoding encoding)
{
    if (encoding == TextEncoding::Latin1 && !std::all_of(lines.cbegin(), lines.cend(), fitsLatin1))
        return TextEncoding::Utf8;
    return encoding;
}

QByteArray writeScriptFile(const QStringList &lines, LineBreak lineBreak, TextEncoding encoding)
{
    const QString lineEnd = breakText(lineBreak);
    QString text;
    for (const QString &line : lines)
        text += line + lineEnd;
    if (encodingToWrite(lines, encoding) == TextEncoding::Latin1)
        return text.toLatin1();
    return text.toUtf8();
}

QStringList linesOfText(const QString &text)
{
    if (text.isEmpty())
        return {};
    return splitAtBreaks(text);
}

} // namespace zarvane
