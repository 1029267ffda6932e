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
    // Validity is decided on the whole file: a decoder fed the bytes in one
    // go keeps an incomplete sequence at the very end in its state without
    // reporting it, and that last character would be lost.
    QString text;
    if (QByteArrayView(bytes).isValidUtf8()) {
        text = decodeUtf8(bytes);
    } else {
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

QString decodeUtf8(QByteArrayView utf8)
{
    // ConvertInitialBom keeps a leading byte-order mark as U+FEFF, so that
    // it is written back as it was read.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(utf8);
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

bool cutLongLines(QStringList &lines, qsizetype maxLength)
{
    bool cut = false;
    for (QString &line : lines) {
        if (line.size() <= maxLength)
            continue;
        const bool splitsPair = line.at(maxLength - 1).isHighSurrogate();
        line.truncate(splitsPair ? maxLength - 1 : maxLength);
        cut = true;
    }
    return cut;
}

QStringList linesOfText(const QString &text)
{
    if (text.isEmpty())
        return {};
    return splitAtBreaks(text);
}

} // namespace zarvane
