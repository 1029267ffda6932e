#include "app/gui/programstyle.h"

#include "resources/pictures/pictures.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <QtMath>

#include <algorithm>
#include <cstring>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

// The width of the frame image's border, which keeps its size; the parts
// between are stretched. It is the margin Fusion draws the image with.
constexpr int kFrameBorder = 6;

// The source row or column for `at` in a target `size` long, from an image
// `sourceSize` long: the `border` rows or columns at both ends as they are,
// the middle from the image's middle.
int sourceIndex(int at, int size, int sourceSize, int border = kFrameBorder)
{
    if (at < border)
        return at;
    if (at >= size - border)
        return sourceSize - (size - at);
    return border;
}

// True when every row and every column of the image's middle is one colour
// along its length, so that a stretched middle is that colour whatever the
// scaling; the frame is then the same drawn from any middle pixel.
bool middleIsUniform(const QImage &image)
{
    const int w = image.width(), h = image.height();
    const auto row
        = [&image](int y) { return reinterpret_cast<const QRgb *>(image.constScanLine(y)); };
    const QRgb *middleRow = row(kFrameBorder);
    for (int y = 0; y < h; ++y) {
        const QRgb *line = row(y);
        for (int x = kFrameBorder + 1; x < w - kFrameBorder; ++x)
            if (line[x] != line[kFrameBorder])
                return false;
        if (y > kFrameBorder && y < h - kFrameBorder && !std::equal(line, line + w, middleRow))
            return false;
    }
    return true;
}

// The frame of a group box `size` big, from the style's frame image, or a
// null image where that image is missing or not of the expected kind.
QImage composeFrame(QSize size)
{
    const QImage source = pictureDrawnAt(u"style/fusion_groupbox"_s, 1).toImage();
    const int w = source.width(), h = source.height();
    if (source.format() != QImage::Format_ARGB32_Premultiplied || w <= 2 * kFrameBorder
        || h <= 2 * kFrameBorder || !middleIsUniform(source))
        return {};
    QImage frame(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(
            source.constScanLine(sourceIndex(y, size.height(), h)));
        auto *to = reinterpret_cast<QRgb *>(frame.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            to[x] = from[sourceIndex(x, size.width(), w)];
    }
    return frame;
}

// Qt's raster engine hands a fill of 96 spans or more to its worker threads
// and waits for them. For the few dozen rows of a tab or of a group box's
// frame, waking the threads costs more than the fill, many times over on a
// busy or single-core machine. Drawn in bands of at most this many device
// rows, every fill stays on this thread: an antialiased outline gives at
// most four spans a row.
constexpr int kBandRows = 20;

// How far Fusion draws beyond a tab's rectangle: the overlap with the next
// tab and the outline's half pixel.
constexpr int kTabSpill = 4;
// How far into a tab its rounded ends reach, along the tab.
constexpr int kTabEnd = 5;

// Draws `image` (device pixels, with its device pixel ratio) at `at` in
// bands, with the same pixels as one drawing.
void drawImageInBands(QPainter *painter, QPoint at, const QImage &image)
{
    const qreal ratio = image.devicePixelRatio();
    for (int top = 0; top < image.height(); top += kBandRows) {
        const int rows = std::min(kBandRows, image.height() - top);
        painter->drawImage(
            QPointF(at.x(), at.y() + top / ratio), image, QRectF(0, top, image.width(), rows));
    }
}

// The icons that widgets make when they are built and show only now and
// then: a menu bar's overflow button, a dock panel's title bar buttons.
bool seldomShown(QStyle::StandardPixmap which)
{
    switch (which) {
    case QStyle::SP_ToolBarHorizontalExtensionButton:
    case QStyle::SP_ToolBarVerticalExtensionButton:
    case QStyle::SP_TitleBarNormalButton:
    case QStyle::SP_TitleBarCloseButton:
    case QStyle::SP_DockWidgetCloseButton:
        return true;
    default:
        return false;
    }
}

} // namespace

ProgramStyle::ProgramStyle(QStyle *base)
    : QProxyStyle(base)
    , m_fusion(base->name().compare(u"fusion"_s, Qt::CaseInsensitive) == 0)
{
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
    QPainter *painter, const QWidget *widget) const
{
    if (element == PE_FrameGroupBox && m_fusion
        && drawGroupFrame(option->rect.adjusted(0, groupFrameTop(*option, widget), 0, 0), painter))
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// Fusion leaves room above the frame for the title, and a little even where
// there is none.
int ProgramStyle::groupFrameTop(const QStyleOption &option, const QWidget *widget) const
{
    constexpr int kAboveFrame = 3;
    const auto *box = qobject_cast<const QGroupBox *>(widget);
    if (box && !box->isCheckable() && box->title().isEmpty())
        return kAboveFrame;
    return qMax(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight), option.fontMetrics.height())
        + kAboveFrame;
}

// Fusion draws the frame image over the whole rectangle, its 6-pixel border
// kept and the rest stretched. The same pixels, made once per size, are one
// unscaled picture to draw.
bool ProgramStyle::drawGroupFrame(const QRect &frame, QPainter *painter) const
{
    // Below two borders the stretched pieces would overlap; the style knows
    // how it draws those.
    if (frame.width() <= 2 * kFrameBorder || frame.height() <= 2 * kFrameBorder)
        return false;
    const QString key = u"zarvane/groupframe/%1x%2"_s.arg(frame.width()).arg(frame.height());
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        const QImage composed = composeFrame(frame.size());
        if (composed.isNull())
            return false;
        pixmap = QPixmap::fromImage(composed);
        QPixmapCache::insert(key, pixmap);
    }
    drawImageInBands(painter, frame.topLeft(), pixmap.toImage());
    return true;
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption *option,
    QPainter *painter, const QWidget *widget) const
{
    if (element == CE_TabBarTabShape && m_fusion && drawTabShape(option, painter, widget))
        return;
    QProxyStyle::drawControl(element, option, painter, widget);
}

// Fusion's tab is two antialiased rounded rectangles: for the page tabs at
// the side of the palette, a tall shape of many spans.
bool ProgramStyle::drawTabShape(
    const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option);
    if (!tab || painter->transform().type() > QTransform::TxTranslate || painter->opacity() < 1.0
        || painter->compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QRect bounds = tab->rect.adjusted(-kTabSpill, -kTabSpill, kTabSpill, kTabSpill);
    const qreal ratio = painter->device()->devicePixelRatio();
    const int rows = std::max(1, int(kBandRows / ratio));
    if (bounds.height() <= rows)
        return false;
    if (const QImage picture = stretchedTab(*tab, bounds, ratio, widget); !picture.isNull()) {
        drawImageInBands(painter, bounds.topLeft(), picture);
        return true;
    }
    // Each band is drawn by Fusion into a small picture of its own, whose
    // edges clip the drawing, and then onto the painter.
    for (int top = bounds.top(); top <= bounds.bottom(); top += rows)
        painter->drawImage(QPoint(bounds.left(), top),
            tabShapeIn(*tab, QRect(bounds.left(), top, bounds.width(), rows), ratio, widget));
    return true;
}

// The part of Fusion's drawing of `tab` that falls in `area`, as a picture
// at `ratio`; the picture's edges clip the drawing.
QImage ProgramStyle::tabShapeIn(
    const QStyleOptionTab &tab, const QRect &area, qreal ratio, const QWidget *widget) const
{
    QImage picture(qCeil(area.width() * ratio), qCeil(area.height() * ratio),
        QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.translate(-area.topLeft());
    baseStyle()->drawControl(CE_TabBarTabShape, &tab, &painter, widget);
    return picture;
}

// A tab at the side is the same along its length between its rounded ends,
// so Fusion draws a short one, and the long one is made of its ends and as
// many copies of one row between them as it needs. Where the rows between
// the short tab's ends differ (another style of tab), or at other scales,
// this gives a null picture.
QImage ProgramStyle::stretchedTab(
    const QStyleOptionTab &tab, const QRect &bounds, qreal ratio, const QWidget *widget) const
{
    const bool sideways = tab.shape == QTabBar::RoundedEast || tab.shape == QTabBar::RoundedWest;
    if (!sideways || ratio != 1.0)
        return {};
    QStyleOptionTab shortTab = tab;
    shortTab.rect.setHeight(2 * kTabEnd + 2);
    const QImage shortPicture = tabShapeIn(shortTab,
        shortTab.rect.adjusted(-kTabSpill, -kTabSpill, kTabSpill, kTabSpill), ratio, widget);
    const int ends = kTabSpill + kTabEnd;
    const auto rowBytes = size_t(shortPicture.bytesPerLine());
    if (std::memcmp(
            shortPicture.constScanLine(ends), shortPicture.constScanLine(ends + 1), rowBytes)
        != 0)
        return {};
    QImage picture(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y)
        std::memcpy(picture.scanLine(y),
            shortPicture.constScanLine(
                sourceIndex(y, picture.height(), shortPicture.height(), ends)),
            rowBytes);
    return picture;
}

QIcon ProgramStyle::standardIcon(
    StandardPixmap which, const QStyleOption *option, const QWidget *widget) const
{
    if (!seldomShown(which))
        return QProxyStyle::standardIcon(which, option, widget);
    // These icons depend on neither the option nor the widget beyond the
    // layout direction, which is the application's.
    return iconMadeWhenShown([style = QPointer<QStyle>(baseStyle()), which] {
        return (style ? style.data() : QApplication::style())->standardIcon(which);
    });
}

void installProgramStyle()
{
    QStyle *current = QApplication::style();
    if (qobject_cast<ProgramStyle *>(current))
        return;
    QStyle *base = QStyleFactory::create(current->name());
    if (base)
        QApplication::setStyle(new ProgramStyle(base));
}

} // namespace zarvane
