#pragma once

#include <QString>
#include <optional>

namespace zarvane {

// A colour as 0xRRGGBB.
using Rgb = quint32;

constexpr Rgb rgb(int r, int g, int b)
{
    return (Rgb(r & 0xff) << 16) | (Rgb(g & 0xff) << 8) | Rgb(b & 0xff);
}

// The number GML uses for a colour: R + 256*G + 65536*B.
constexpr quint32 colourNumber(Rgb c)
{
    return ((c >> 16) & 0xff) + 256u * ((c >> 8) & 0xff) + 65536u * (c & 0xff);
}

// "#RRGGBB" to a colour; nullopt when the text has another form.
std::optional<Rgb> parseHexColour(const QString &text);
QString hexColour(Rgb c);

// A font as the font dialog confirms it.
struct FontSpec {
    QString family = QStringLiteral("Times New Roman");
    int pointSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    Rgb color = 0;

    bool operator==(const FontSpec &) const = default;
};

// "FACE,POINTS[,bold][,italic][,underline][,strikeout]"; the colour is kept
// from `base`. nullopt when the text does not have that form.
std::optional<FontSpec> parseFontSpec(const QString &text, const FontSpec &base = {});

// The GML style word: fs_normal, fs_bold, fs_italic or fs_bold+fs_italic,
// then "+fs_underline" and "+fs_strikeout" as they apply.
QString fontStyleWord(const FontSpec &font);

} // namespace zarvane
