/*
 * Checks that ProgramStyle, wrapped around a Fusion style made by QStyleFactory, paints group
 * boxes, tab bars and some standard icons the same as a plain Fusion style. Each widget case
 * renders the same widget once with each style, grabs it as an image and converts it to
 * premultiplied ARGB32. The two images must be the same size and differ by at most 2 in any colour
 * channel of any pixel. Icons are compared exactly at three sizes.
 */
#include "app/gui/programstyle.h"

#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QTabBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace zarvane;
using namespace Qt::StringLiterals;

namespace {

// Places the box 3 pixels inside a window 6 pixels larger in each direction, so the whole frame
// lies inside the grab. For example, a 73x121 box gives a 79x127 image. Both the window and the
// box are given the style directly, because a widget's style does not pass to its children.
QImage grabBox(QStyle &style, const QString &title, QSize size, bool flat, bool checkable)
{
    QWidget window;
    window.setStyle(&style);
    auto *box = new QGroupBox(title, &window);
    box->setStyle(&style);
    box->setFlat(flat);
    box->setCheckable(checkable);
    box->setGeometry(QRect(QPoint(3, 3), size));
    window.resize(size + QSize(6, 6));
    // Converting both grabs to one format lets largestDifference compare pixel values whatever
    // format grab() returns.
    return window.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Builds a bar of four tabs with short, long and one-letter captions, selects `current`, and grabs
// it with a 5-pixel margin on each side.
QImage grabTabs(QStyle &style, QTabBar::Shape shape, bool documentMode, int current)
{
    QWidget window;
    window.setStyle(&style);
    auto *bar = new QTabBar(&window);
    bar->setStyle(&style);
    bar->setShape(shape);
    bar->setDocumentMode(documentMode);
    for (const char *caption : { "Move", "Main1", "A much longer caption than the others", "x" })
        bar->addTab(QString::fromUtf8(caption));
    bar->setCurrentIndex(current);
    bar->move(5, 5);
    // The bar takes its size hint from the style under test, so a style that sizes tabs
    // differently shows up in the size assertion.
    bar->resize(bar->sizeHint());
    window.resize(bar->size() + QSize(10, 10));
    return window.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The largest difference of one colour channel between the two images.
int largestDifference(const QImage &a, const QImage &b)
{
    // Reads `b` at `a`'s coordinates, so `b` must be at least as large as `a`. Each caller asserts
    // equal sizes first. For example, pixels (10,20,30,255) and (12,20,29,255) give 2.
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest
                = std::max({ largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                    std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q)) });
        }
    }
    return largest;
}

} // namespace

// The frame drawn from the copied image is Fusion's own, pixel for pixel, at
// every size, with and without a title, including sizes too small to draw
// that way, which go to Fusion.
TEST(ProgramStyle, GroupBoxesLookAsFusionDrawsThem)
{
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(u"fusion"_s));
    // A second, separate Fusion instance, so the reference style is never the one ProgramStyle
    // wraps.
    ProgramStyle ours(QStyleFactory::create(u"fusion"_s));
    struct Case {
        const char *title;
        QSize size;
        bool flat;
        bool checkable;
    };
    // The cases cover tall boxes, an untitled box, a checkable box and a flat box. The 12x12 and
    // 30x13 boxes are the ones too small for the image-based frame.
    const Case cases[] = {
        { "Jump", { 73, 121 }, false, false },
        { "Move", { 73, 249 }, false, false },
        { "", { 73, 60 }, false, false },
        { "Applies to", { 200, 90 }, false, true },
        { "Flat", { 120, 50 }, true, false },
        { "", { 12, 12 }, false, false },
        { "Tiny", { 30, 13 }, false, false },
    };
    for (const Case &c : cases) {
        // Clearing the global pixmap cache keeps either style from reusing a pixmap cached by an
        // earlier render.
        QPixmapCache::clear();
        const QImage expected
            = grabBox(*fusion, QString::fromUtf8(c.title), c.size, c.flat, c.checkable);
        const QImage actual
            = grabBox(ours, QString::fromUtf8(c.title), c.size, c.flat, c.checkable);
        // The check stops the loop here on a size mismatch, because largestDifference needs equal
        // sizes.
        ASSERT_EQ(actual.size(), expected.size());
        EXPECT_LE(largestDifference(actual, expected), 2)
            << c.title << " " << c.size.width() << "x" << c.size.height();
    }
}

// Tabs drawn in bands look as Fusion draws them in one piece: tall and
// short, selected or not, first, last or between, on every side.
TEST(ProgramStyle, TabsLookAsFusionDrawsThem)
{
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(u"fusion"_s));
    ProgramStyle ours(QStyleFactory::create(u"fusion"_s));
    // Covers 4 shapes, 2 modes and 3 current tabs: 24 pairs of renders. Tabs 0, 2 and 3 are the
    // first tab, the long middle one and the last.
    for (const auto shape : { QTabBar::RoundedEast, QTabBar::RoundedWest, QTabBar::RoundedNorth,
             QTabBar::RoundedSouth })
        for (const bool documentMode : { true, false })
            for (const int current : { 0, 2, 3 }) {
                const QImage expected = grabTabs(*fusion, shape, documentMode, current);
                const QImage actual = grabTabs(ours, shape, documentMode, current);
                ASSERT_EQ(actual.size(), expected.size());
                EXPECT_LE(largestDifference(actual, expected), 2)
                    << "shape " << shape << " document mode " << documentMode << " current "
                    << current;
            }
}

// The icons made only when shown are the style's own once drawn.
TEST(ProgramStyle, SeldomShownIconsDrawAsTheStylesOwn)
{
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(u"fusion"_s));
    ProgramStyle ours(QStyleFactory::create(u"fusion"_s));
    for (const auto which :
        { QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
            QStyle::SP_TitleBarNormalButton, QStyle::SP_TitleBarCloseButton,
            QStyle::SP_DockWidgetCloseButton, QStyle::SP_DialogOkButton }) {
        const QIcon expected = fusion->standardIcon(which);
        const QIcon actual = ours.standardIcon(which);
        // A null icon on one side only fails here, before the pixmaps are compared.
        EXPECT_EQ(actual.isNull(), expected.isNull()) << which;
        for (const int side : { 10, 16, 32 })
            EXPECT_EQ(actual.pixmap(side).toImage(), expected.pixmap(side).toImage())
                << which << " at " << side;
    }
}
