/*
 * Converts between text and the colour and font values: "#RRGGBB" in both directions, a
 * comma-separated font description into a FontSpec, and a FontSpec's flags into a GML style word.
 * The parsers return nullopt on any departure from the expected form.
 */
#include "common/fontchoice.h"

#include <QStringList>

namespace zarvane {

std::optional<Rgb> parseHexColour(const QString &text)
{
    // Exactly "#" and six hexadecimal digits: toUInt() alone would also take
    // a sign, blanks or a "0x" prefix.
    if (text.size() != 7 || !text.startsWith(u'#'))
        return std::nullopt;
    Rgb value = 0;
    for (const QChar c : QStringView(text).sliced(1)) {
        const char16_t u = c.unicode();
        int digit = -1;
        if (u >= u'0' && u <= u'9')
            digit = u - u'0';
        else if (u >= u'a' && u <= u'f')
            digit = u - u'a' + 10;
        else if (u >= u'A' && u <= u'F')
            digit = u - u'A' + 10;
        if (digit < 0)
            return std::nullopt;
        // Digits build up most significant first, so "#1A2B3C" gives 0x1A2B3C; six digits never
        // exceed 24 bits.
        value = value * 16 + Rgb(digit);
    }
    return value;
}

QString hexColour(Rgb c)
{
    // The mask drops bits above 24, and the field is zero-padded to six digits, so 0xFF gives
    // "#0000FF".
    return QStringLiteral("#%1").arg(c & 0xffffff, 6, 16, QChar(u'0')).toUpper();
}

std::optional<FontSpec> parseFontSpec(const QString &text, const FontSpec &base)
{
    // The family is kept untrimmed, while the size and the flags are trimmed and the flags
    // lower-cased; "Arial, 12, Bold" gives Arial, 12 points, bold.
    const QStringList parts = text.split(u',');
    if (parts.size() < 2 || parts[0].isEmpty())
        return std::nullopt;
    bool ok = false;
    const int points = parts[1].trimmed().toInt(&ok);
    // A size that is zero, negative or not a number rejects the whole text.
    if (!ok || points <= 0)
        return std::nullopt;
    FontSpec font;
    font.family = parts[0];
    font.pointSize = points;
    font.color = base.color;
    for (qsizetype i = 2; i < parts.size(); ++i) {
        const QString flag = parts[i].trimmed().toLower();
        if (flag == u"bold")
            font.bold = true;
        else if (flag == u"italic")
            font.italic = true;
        else if (flag == u"underline")
            font.underline = true;
        else if (flag == u"strikeout")
            font.strikeout = true;
        else
            return std::nullopt;
    }
    return font;
}

QString fontStyleWord(const FontSpec &font)
{
    // Each step replaces the word, in this order, so bold+italic wins last.
    QString word = QStringLiteral("fs_normal");
    if (font.bold)
        word = QStringLiteral("fs_bold");
    if (font.italic)
        word = QStringLiteral("fs_italic");
    if (font.bold && font.italic)
        word = QStringLiteral("fs_bold+fs_italic");
    if (font.underline)
        word += QStringLiteral("+fs_underline");
    if (font.strikeout)
        word += QStringLiteral("+fs_strikeout");
    return word;
}

} // namespace zarvane
