#include "resources/pictures/pictures.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

using namespace zarvane;
using namespace Qt::StringLiterals;

namespace {

// Every compiled-in SVG, as "folder/name".
QStringList svgPictures()
{
    QStringList names;
    for (const QString &folder : { u"icons"_s, u"art"_s }) {
        for (const QString &file : QDir(u":/"_s + folder).entryList({ u"*.svg"_s }, QDir::Files))
            names << folder + u'/' + file.chopped(4);
    }
    return names;
}

QImage drawSvg(const QString &name, int scale)
{
    QSvgRenderer renderer(u":/"_s + name + u".svg"_s);
    QImage image(renderer.defaultSize() * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

QImage premultiplied(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

// The pictures shown are the SVGs drawn at build time: at 1x exactly what
// drawing the SVG at its own size gives (what the program showed when it
// drew the SVGs itself), at 2x the SVG drawn twice as big, marked as such.
TEST(Pictures, AreTheSvgsDrawnAtOneAndTwoTimesTheirSize)
{
    const QStringList names = svgPictures();
    ASSERT_GT(names.size(), 0);
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        const QImage one = drawSvg(name, 1);
        const QPixmap shown = picture(name);
        ASSERT_FALSE(shown.isNull());
        EXPECT_EQ(premultiplied(shown), one);
        // What the palette and dialogs showed before: the SVG icon engine's
        // drawing at the picture's size.
        EXPECT_EQ(premultiplied(shown),
            premultiplied(QIcon(u":/"_s + name + u".svg"_s).pixmap(one.size())));

        const QPixmap sharp = pictureAt(name, 2);
        EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
        EXPECT_EQ(premultiplied(sharp), drawSvg(name, 2));
        const QIcon icon = pictureIcon(name);
        EXPECT_EQ(premultiplied(icon.pixmap(one.size())), one);
    }
}

// A picture is decoded once and then shared; a name without a picture gives
// an empty pixmap rather than failing.
TEST(Pictures, AreDecodedOnceAndMissingOnesAreEmpty)
{
    EXPECT_EQ(picture(u"icons/Image40"_s).cacheKey(), picture(u"icons/Image40"_s).cacheKey());
    EXPECT_TRUE(picture(u"icons/NoSuchPicture"_s).isNull());
    EXPECT_TRUE(pictureIcon(u"icons/NoSuchPicture"_s).pixmap(24, 24).isNull());
}

// The dialogs' OK and Cancel icons are the style's, looked up once.
TEST(Pictures, StandardIconsAreTheStylesAndShared)
{
    for (const auto which : { QStyle::SP_DialogOkButton, QStyle::SP_DialogCancelButton }) {
        const QIcon shared = sharedStandardIcon(which);
        EXPECT_EQ(shared.cacheKey(), sharedStandardIcon(which).cacheKey());
        EXPECT_EQ(premultiplied(shared.pixmap(16, 16)),
            premultiplied(QApplication::style()->standardIcon(which).pixmap(16, 16)));
    }
}
