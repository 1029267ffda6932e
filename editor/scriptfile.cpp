#include "editor/scriptfile.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstring>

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

// The bytes that differ between a file and the editor's text.
bool isBreakByte(char c)
{
    return c == '\r' || c == '\n' || c == '\0';
}

const char *findByte(const char *from, const char *end, char c)
{
    if (from == end)
        return nullptr; // an empty array may have no data at all
    return static_cast<const char *>(std::memchr(from, c, size_t(end - from)));
}

// Where the first CR or NUL stands: before it, a UTF-8 file already reads as
// the editor's text.
qsizetype firstCrOrNul(QByteArrayView bytes)
{
    const char *end = bytes.data() + bytes.size();
    const char *cr = findByte(bytes.data(), end, '\r');
    const char *nul = findByte(bytes.data(), cr ? cr : end, '\0');
    const char *first = nul ? nul : cr;
    return first ? first - bytes.data() : bytes.size();
}

// Every break from `from` on becomes "\n", in place: the text only shrinks,
// so what is written never overtakes what is still to be read.
qsizetype joinBreaksInPlace(char *data, qsizetype size, qsizetype from)
{
    qsizetype out = from;
    for (qsizetype in = from; in < size; ++in) {
        const char c = data[in];
        if (c == '\r' && in + 1 < size && data[in + 1] == '\n')
            ++in;
        data[out++] = isBreakByte(c) ? '\n' : c;
    }
    return out;
}

// Latin-1 bytes as UTF-8, every break as "\n".
QByteArray latin1AsText(QByteArrayView bytes)
{
    const auto high
        = std::count_if(bytes.begin(), bytes.end(), [](char c) { return uchar(c) >= 0x80; });
    QByteArray text(bytes.size() + high, Qt::Uninitialized);
    char *out = text.data();
    for (qsizetype in = 0; in < bytes.size(); ++in) {
        const auto c = uchar(bytes[in]);
        if (c >= 0x80) {
            *out++ = char(0xC0 | (c >> 6));
            *out++ = char(0x80 | (c & 0x3F));
            continue;
        }
        if (c == '\r' && in + 1 < bytes.size() && bytes[in + 1] == '\n')
            ++in;
        *out++ = isBreakByte(char(c)) ? '\n' : char(c);
    }
    text.truncate(out - text.data());
    return text;
}

// How many bytes of a line of valid UTF-8 hold at most maxUnits UTF-16
// units without splitting a character.
qsizetype prefixOfUnits(const char *line, qsizetype size, qsizetype maxUnits)
{
    qsizetype units = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const auto c = uchar(line[i]);
        if ((c & 0xC0) == 0x80)
            continue; // a continuation byte
        units += c >= 0xF0 ? 2 : 1; // four bytes make a surrogate pair
        if (units > maxUnits)
            return i;
    }
    return size;
}

// In valid UTF-8 every character above U+00FF starts with a byte of C4 or
// more, and no other byte is that high.
bool utf8FitsLatin1(QByteArrayView utf8)
{
    return std::none_of(utf8.begin(), utf8.end(), [](char c) { return uchar(c) >= 0xC4; });
}

// The file's bytes for valid UTF-8 text: every break as `lineEnd`, one more
// after the last line, and in Latin-1 every two-byte character as its byte.
template <bool ToLatin1> QByteArray encodeText(QByteArrayView utf8, QByteArrayView lineEnd)
{
    // Each break byte grows to at most the length of `lineEnd`.
    const auto breaks = std::count_if(utf8.begin(), utf8.end(), isBreakByte);
    QByteArray bytes(utf8.size() + (breaks + 1) * lineEnd.size(), Qt::Uninitialized);
    char *out = bytes.data();
    const char *in = utf8.data();
    const char *end = in + utf8.size();
    const auto putBreak = [&out, lineEnd] {
        std::memcpy(out, lineEnd.data(), size_t(lineEnd.size()));
        out += lineEnd.size();
    };
    while (in < end) {
        const char c = *in++;
        if (ToLatin1 && uchar(c) >= 0xC0) {
            *out++ = char(((uchar(c) & 0x1F) << 6) | (uchar(*in++) & 0x3F));
        } else if (!isBreakByte(c)) {
            *out++ = c;
        } else {
            if (c == '\r' && in < end && *in == '\n')
                ++in;
            putBreak();
        }
    }
    putBreak();
    bytes.truncate(out - bytes.data());
    return bytes;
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

ScriptText readScriptText(QByteArray bytes)
{
    ScriptText text;
    text.lineBreak = styleOf(bytes);
    const bool endsWithBreak = !bytes.isEmpty() && isBreakByte(bytes.back());
    // Valid UTF-8 is the editor's own encoding: only its breaks change.
    if (QByteArrayView(bytes).isValidUtf8()) {
        const qsizetype first = firstCrOrNul(bytes);
        if (first < bytes.size())
            bytes.truncate(joinBreaksInPlace(bytes.data(), bytes.size(), first));
        text.utf8 = std::move(bytes);
    } else {
        text.encoding = TextEncoding::Latin1;
        text.utf8 = latin1AsText(bytes);
    }
    // A break at the very end starts no further line.
    if (endsWithBreak)
        text.utf8.chop(1);
    return text;
}

bool cutLongLines(QByteArray &utf8, qsizetype maxLength)
{
    const qsizetype size = utf8.size();
    const char *begin = utf8.constData();
    char *data = nullptr; // taken at the first cut: most texts have none
    qsizetype read = 0;
    qsizetype write = 0;
    while (read < size) {
        const char *lineEnd = findByte(begin + read, begin + size, '\n');
        const qsizetype end = lineEnd ? lineEnd - begin : size;
        qsizetype keep = end - read;
        // A line's UTF-16 length is never more than its length in bytes.
        if (keep > maxLength)
            keep = prefixOfUnits(begin + read, keep, maxLength);
        if (keep < end - read && !data)
            begin = data = utf8.data();
        if (data) {
            std::memmove(data + write, data + read, size_t(keep));
            write += keep;
            if (end < size)
                data[write++] = '\n';
        } else {
            write = end + 1;
        }
        read = end + 1;
    }
    if (data)
        utf8.truncate(write);
    return data != nullptr;
}

ScriptBytes writeScriptText(QByteArrayView utf8, LineBreak lineBreak, TextEncoding encoding)
{
    // The editor only ever holds valid UTF-8; anything else is written as
    // its decoded text would be.
    if (!utf8.isValidUtf8()) {
        const QStringList lines = linesOfText(decodeUtf8(utf8));
        const TextEncoding used = encodingToWrite(lines, encoding);
        return { writeScriptFile(lines, lineBreak, used), used };
    }
    if (utf8.isEmpty())
        return { {}, encoding };
    const QByteArray lineEnd = breakText(lineBreak).toLatin1();
    if (encoding == TextEncoding::Latin1 && utf8FitsLatin1(utf8))
        return { encodeText<true>(utf8, lineEnd), TextEncoding::Latin1 };
    return { encodeText<false>(utf8, lineEnd), TextEncoding::Utf8 };
}

} // namespace zarvane
