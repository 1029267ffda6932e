/*
 * Builds the fixed fonts for dialog edit fields and converts fonts between FontSpec and QFont.
 */
#include "actions/gui/dialogfonts.h"

namespace zarvane {

QFont dialogEditFont(EditFont font)
{
    switch (font) {
    case EditFont::Arial11px: {
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(11);
        return f;
    }
    case EditFont::CourierNew11px: {
        QFont f(QStringLiteral("Courier New"));
        f.setPixelSize(11);
        return f;
    }
    // CourierNew13px breaks out to the Courier New 13-pixel font after the switch, as does any
    // value the switch does not name.
    case EditFont::CourierNew13px:
        break;
    }
    QFont f(QStringLiteral("Courier New"));
    f.setPixelSize(13);
    return f;
}

QFont toQFont(const FontSpec &spec)
{
    QFont f(spec.family);
    f.setPointSize(spec.pointSize);
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    f.setUnderline(spec.underline);
    f.setStrikeOut(spec.strikeout);
    return f;
}

FontSpec fromQFont(const QFont &font, Rgb color)
{
    FontSpec spec;
    spec.family = font.family();
    // A font set only in pixels has no point size, so it is converted at 72/96. For example, 13 px
    // gives qRound(9.75) = 10 pt.
    spec.pointSize
        = font.pointSize() > 0 ? font.pointSize() : qRound(font.pixelSize() * 72.0 / 96.0);
    spec.bold = font.bold();
    spec.italic = font.italic();
    spec.underline = font.underline();
    spec.strikeout = font.strikeOut();
    spec.color = color;
    return spec;
}

} // namespace zarvane
