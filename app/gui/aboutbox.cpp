#include "app/gui/aboutbox.h"

#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

constexpr QSize kClientSize(298, 176);
constexpr QRect kPanel(8, 8, 281, 161);
constexpr QRect kLogo(8, 8, 268, 52);
constexpr QPoint kVersion(112, 64);
constexpr QRect kMaker(40, 96, 206, 24);
const QColor kSilver(0xc0, 0xc0, 0xc0);
const QColor kBlue(0x00, 0x00, 0xff);

// A black panel with a lowered outer and a raised inner bevel.
class BevelPanel : public QFrame {
public:
    explicit BevelPanel(QWidget *parent)
        : QFrame(parent)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        const QColor light = palette().color(QPalette::Light);
        const QColor shadow = palette().color(QPalette::Dark);
        bevel(painter, rect(), shadow, light); // outer, lowered
        bevel(painter, rect().adjusted(1, 1, -1, -1), light, shadow); // inner, raised
    }

private:
    static void bevel(
        QPainter &painter, const QRect &r, const QColor &topLeft, const QColor &bottomRight)
    {
        painter.setPen(topLeft);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    }
};

QLabel *makeLabel(QWidget *parent, const QString &text, const QColor &colour, int pixelHeight)
{
    auto *label = new QLabel(text, parent);
    QFont font(u"MS Sans Serif"_s);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

// The label's place grown to hold its whole text in the font that this
// platform really has (which may be wider than the one asked for), moved
// left as far as needed to stay inside the panel's bevel. Only a text wider
// than the whole panel makes the font smaller.
QRect fitToText(QLabel &label, const QRect &place, const QRect &inside)
{
    QFont font = label.font();
    while (label.sizeHint().width() > inside.width() && font.pixelSize() > 8) {
        font.setPixelSize(font.pixelSize() - 1);
        label.setFont(font);
    }
    QRect fitted(place.topLeft(), place.size().expandedTo(label.sizeHint()));
    if (fitted.right() > inside.right())
        fitted.moveRight(inside.right());
    return fitted;
}

// The logo is drawn from the compiled-in artwork, stretched to its place;
// without the artwork the place stays black.
QPixmap logoPicture()
{
    const QString path = u":/art/aboutlogo.svg"_s;
    QPixmap pixmap(kLogo.size());
    pixmap.fill(Qt::transparent);
    if (QFile::exists(path)) {
        QSvgRenderer renderer(path);
        QPainter painter(&pixmap);
        renderer.render(&painter);
    }
    return pixmap;
}

} // namespace

AboutBox::AboutBox(QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(u"AboutBox"_s);
    setWindowTitle(u"About"_s);
    setFixedSize(kClientSize);
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);

    auto *panel = new BevelPanel(this);
    panel->setObjectName(u"Panel1"_s);
    panel->setGeometry(kPanel);

    auto *logo = new QLabel(panel);
    logo->setObjectName(u"ProgramIcon"_s);
    logo->setGeometry(kLogo);
    logo->setScaledContents(true);
    logo->setPixmap(logoPicture());

    QLabel *version = makeLabel(panel, u"Version 1.0"_s, kSilver, 11);
    version->setObjectName(u"Version"_s);
    version->move(kVersion);
    version->adjustSize();

    QLabel *maker = makeLabel(panel, u"Made for Game Maker"_s, kBlue, 19);
    maker->setObjectName(u"Maker"_s);
    maker->setGeometry(fitToText(*maker, kMaker, panel->rect().adjusted(2, 2, -2, -2)));
}

bool AboutBox::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        centreOnScreen();
    return handled;
}

void AboutBox::centreOnScreen()
{
    // left = screen width div 2 - box width div 2, outer sizes, each half
    // taken separately.
    QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize outer = frameGeometry().size();
    move(area.x() + area.width() / 2 - outer.width() / 2,
        area.y() + area.height() / 2 - outer.height() / 2);
}

void showAboutBox(QWidget *parent)
{
    auto *box = parent ? parent->findChild<AboutBox *>(u"AboutBox"_s, Qt::FindDirectChildrenOnly)
                       : nullptr;
    if (!box)
        box = new AboutBox(parent);
    box->exec();
}

} // namespace zarvane
