/*
 * Checks the SVG pictures bundled as resources. Each palette icon must parse, have its stated
 * size, draw something and differ from every other icon, and no file in the icon folder may lack a
 * palette icon. Dialog art is checked for its sizes, and the keypad direction glyphs for where
 * their ink lies. The helpers draw an SVG through QIcon into an ARGB32 image, then count its
 * visible pixels or find the alpha-weighted centre of its ink.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPointF>
#include <QSvgRenderer>

#include "actions/core/palette.h"

using namespace Qt::StringLiterals;

namespace {

// Converting to ARGB32 gives every image the same pixel layout, so qAlpha reads are valid and raw
// bytes can be compared.
QImage render(const QString &path, int width, int height)
{
    return QIcon(path).pixmap(width, height).toImage().convertToFormat(QImage::Format_ARGB32);
}

int opaquePixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return count;
}

// Alpha-weighted centre of the drawn pixels, relative to the picture's middle.
QPointF inkOffset(const QImage &image)
{
    double sum = 0, sx = 0, sy = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            sum += alpha;
            sx += alpha * (x + 0.5);
            sy += alpha * (y + 0.5);
        }
    // Example: on a 32-wide image with all its ink in columns 0 to 15, the weighted x is 8, so the
    // offset is -8.
    return { sx / sum - image.width() / 2.0, sy / sum - image.height() / 2.0 };
}

// A picture file that exists, parses, has the intended size and draws something.
void expectDrawable(const QString &path, QSize size)
{
    SCOPED_TRACE(path.toStdString());
    QSvgRenderer renderer(path);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.defaultSize(), size);
    const QImage image = render(path, size.width(), size.height());
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(opaquePixels(image), 0);
}

} // namespace

TEST(PaletteIcons, EveryIconHasItsOwnDistinctPicture)
{
    // Keyed by the raw pixel bytes, so two icons that render identically collide on one key.
    QHash<QByteArray, QString> seen;
    for (const zarvane::PaletteIcon &icon : zarvane::paletteIcons()) {
        const QString path = u":/icons/%1.svg"_s.arg(icon.name);
        expectDrawable(path, QSize(24, 24));
        const QImage image = render(path, 24, 24);
        const QByteArray pixels(
            reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
        EXPECT_FALSE(seen.contains(pixels)) << icon.name.toStdString() << " looks exactly like "
                                            << seen.value(pixels).toStdString();
        seen.insert(pixels, icon.name);
    }
    // The map holds one entry per distinct picture, so this equals the icon count only if no two
    // icons drew the same pixels.
    EXPECT_EQ(seen.size(), zarvane::kPaletteIconCount);
}

TEST(PaletteIcons, NoPictureWithoutAnIcon)
{
    const QStringList files = QDir(u":/icons"_s).entryList(QDir::Files);
    for (const QString &file : files) {
        QString name = file;
        name.chop(4); // ".svg"
        EXPECT_TRUE(file.endsWith(u".svg"_s) && zarvane::findPaletteIcon(name))
            << file.toStdString() << " belongs to no palette icon";
    }
}

TEST(DialogArt, GlyphsLoadAtTheirSizes)
{
    const struct {
        QString name;
        QSize size;
    } cases[] = {
        { u"menubutton"_s, { 16, 16 } },
        { u"colorbutton"_s, { 16, 16 } },
        { u"fontbutton"_s, { 16, 16 } },
        { u"new"_s, { 24, 24 } },
        { u"aboutlogo"_s, { 268, 52 } },
    };
    for (const auto &art : cases)
        expectDrawable(u":/art/%1.svg"_s.arg(art.name), art.size);
}

// The direction grid follows the numeric keypad: each glyph's weight (its
// arrow head) lies towards the direction of its key, and 5 is centred.
TEST(DialogArt, DirectionGlyphsPointLikeTheKeypad)
{
    for (int index = 1; index <= 9; ++index) {
        const QString path = u":/art/dir%1.svg"_s.arg(index);
        expectDrawable(path, QSize(16, 16));
        // Index 1 gives dx -1 and dy 1. Image y grows downwards, so that is the bottom left of the
        // keypad. Index 9 gives 1 and -1, and index 5 gives 0 and 0.
        const int dx = (index - 1) % 3 - 1;
        const int dy = 1 - (index - 1) / 3;
        const QPointF offset = inkOffset(render(path, 32, 32));
        SCOPED_TRACE(path.toStdString());
        // Offsets beyond half a pixel either way count as a side, and anything smaller counts as
        // centred.
        const auto side = [](double value) { return value > 0.5 ? 1 : value < -0.5 ? -1 : 0; };
        EXPECT_EQ(side(offset.x()), dx);
        EXPECT_EQ(side(offset.y()), dy);
    }
}
