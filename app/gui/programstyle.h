#pragma once

#include <QImage>
#include <QProxyStyle>

class QStyleOptionTab;

namespace zarvane {

// The application style: the style Qt chose (or the one given with -style),
// drawing and measuring everything as it does, with changes that only make
// start-up cheaper:
// - the standard icons of title bar and tool bar buttons, which menu bars
//   and dock panels make when they are built but seldom show, are read
//   from their files when first drawn;
// - with the Fusion style, a group box's frame is drawn from the style's own
//   frame image, copied into the program when it is built, instead of
//   decoding that image at run time and drawing it in nine scaled pieces;
// - with the Fusion style, tabs and those frames are drawn in pieces small
//   enough that the raster engine does not hand them to its worker threads,
//   which for shapes this size costs more than drawing them.
// The pixels are the same, but for a level of rounding here and there.
class ProgramStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Takes `base` over; it must not be null.
    explicit ProgramStyle(QStyle *base);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap which, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr) const override;

private:
    int groupFrameTop(const QStyleOption &option, const QWidget *widget) const;
    bool drawGroupFrame(const QRect &frame, QPainter *painter) const;
    bool drawTabShape(const QStyleOption *option, QPainter *painter, const QWidget *widget) const;
    QImage stretchedTab(
        const QStyleOptionTab &tab, const QRect &bounds, qreal ratio, const QWidget *widget) const;
    QImage tabShapeIn(
        const QStyleOptionTab &tab, const QRect &area, qreal ratio, const QWidget *widget) const;

    bool m_fusion = false;
};

// Makes the application's style a ProgramStyle over the style in use.
void installProgramStyle();

} // namespace zarvane
