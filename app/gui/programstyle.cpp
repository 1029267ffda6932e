#include "app/gui/programstyle.h"

#include "resources/pictures/pictures.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

// The width of the frame image's border, which keeps its size; the parts
// between are stretched. It is the margin Fusion draws the image with.
constexpr int kFrameBorder = 6;

// The source row or column for `at` in a target `size` long, from an image
// `sourceSize` long: the borders at both ends as they are, the middle from
// the image's middle.
int sourceIndex(int at, int size, int sourceSize)
{
    if (at < kFrameBorder)
        return at;
    if (at >= size - kFrameBorder)
        return sourceSize - (size - at);
    return kFrameBorder;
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
    painter->drawPixmap(frame.topLeft(), pixmap);
    return true;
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
