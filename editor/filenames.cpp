/*
 * Converts file names between system bytes and QString without loss: valid UTF-8 decodes as usual,
 * and each byte outside a valid sequence becomes one lone low surrogate, which encodeFileName
 * turns back into that same byte, so decoding and then encoding gives back the input.
 */
#include "editor/filenames.h"

#include "editor/scriptfile.h"

namespace zarvane {

namespace {

// Added to a byte to make its escape, so byte 0x80 becomes 0xDC80 and 0xFF becomes 0xDCFF.
constexpr char16_t kEscapeBase = 0xDC00;

// The length of the valid UTF-8 sequence that starts at `i`, or 0.
qsizetype validSequenceAt(QByteArrayView bytes, qsizetype i)
{
    const uchar lead = uchar(bytes[i]);
    // The length is guessed from the lead byte alone and then checked as a whole, so a stray
    // continuation byte such as 0x9F claims length 2 and fails the check.
    const qsizetype length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (i + length > bytes.size())
        return 0;
    return bytes.sliced(i, length).isValidUtf8() ? length : 0;
}

} // namespace

int escapedByteAt(QStringView name, qsizetype i)
{
    const char16_t c = name[i].unicode();
    // A low surrogate right after a high one is half of a real character.
    if (c < 0xDC80 || c > 0xDCFF || (i > 0 && name[i - 1].isHighSurrogate()))
        return -1;
    return c - kEscapeBase;
}

QString decodeFileName(QByteArrayView bytes)
{
    if (bytes.isValidUtf8())
        return decodeUtf8(bytes);
    QString name;
    name.reserve(bytes.size());
    // For "a\xFFb" this yields 'a', U+DCFF, 'b'.
    for (qsizetype i = 0; i < bytes.size();) {
        const qsizetype length = validSequenceAt(bytes, i);
        if (length == 0) {
            name += QChar(char16_t(kEscapeBase + uchar(bytes[i])));
            ++i;
            continue;
        }
        name += decodeUtf8(bytes.sliced(i, length));
        i += length;
    }
    return name;
}

QByteArray encodeFileName(QStringView name)
{
    QByteArray bytes;
    qsizetype start = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const int byte = escapedByteAt(name, i);
        if (byte < 0)
            continue;
        bytes += name.sliced(start, i - start).toUtf8();
        bytes += char(byte);
        start = i + 1;
    }
    return bytes + name.sliced(start).toUtf8();
}

QStringList decodeArguments(int argc, const char *const *argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << decodeFileName(QByteArrayView(argv[i]));
    return arguments;
}

} // namespace zarvane
