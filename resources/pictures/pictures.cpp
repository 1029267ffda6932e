#include "resources/pictures/pictures.h"

#include "resources/pictures/rawpixels.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPixmapCache>
#include <QPointer>
#include <QResource>

#include <functional>
#include <optional>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

bool doubled()
{
    // The highest ratio of all screens, so that a window moved to the
    // sharper screen still has the sharp drawing.
    return qApp->devicePixelRatio() > 1.0;
}

QString picturePath(const QString &name, bool twice)
{
    return u":/pictures/"_s + name + (twice ? u"@2x.argb"_s : u".argb"_s);
}

// The picture at `path`, its pixels copied out of the program's resources
// (the doubled ones are stored packed, and unpacked here).
QImage readImage(const QString &path)
{
    const QResource resource(path);
    return resource.isValid() ? decodeRawPixels(resource.uncompressedData()) : QImage();
}

QPixmap load(const QString &name, bool twice)
{
    const QString path = picturePath(name, twice);
    QPixmap pixmap;
    if (QPixmapCache::find(path, &pixmap))
        return pixmap;
    pixmap = QPixmap::fromImage(readImage(path));
    if (pixmap.isNull())
        return pixmap;
    if (twice)
        pixmap.setDevicePixelRatio(2.0);
    QPixmapCache::insert(path, pixmap);
    return pixmap;
}

// Holds the way to make an icon until the icon is first asked for a
// drawing, a size or whether it is null, then stands for the icon made.
class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> make)
        : m_make(std::move(make))
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(
        const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return u"DeferredIconEngine"_s; }
    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon &icon()
    {
        if (!m_icon)
            m_icon = m_make();
        return *m_icon;
    }

    std::function<QIcon()> m_make;
    std::optional<QIcon> m_icon;
};

// The shared standard icons live as long as the application: they hold
// pixmaps, which must not outlive it.
class StandardIcons : public QObject {
public:
    using QObject::QObject;
    QHash<int, QIcon> icons;
};

} // namespace

QPixmap picture(const QString &name)
{
    return load(name, doubled());
}

QImage pictureImage(const QString &name)
{
    if (!doubled()) {
        const QResource resource(picturePath(name, false));
        if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
            QImage view = viewRawPixels(QByteArrayView(resource.data(), resource.size()));
            if (!view.isNull())
                return view;
        }
    }
    return picture(name).toImage();
}

QPixmap pictureDrawnAt(const QString &name, int scale)
{
    return load(name, scale > 1);
}

QIcon pictureIcon(const QString &name)
{
    QIcon icon;
    icon.addPixmap(load(name, false));
    if (doubled())
        icon.addPixmap(load(name, true));
    return icon;
}

QIcon tintedPictureIcon(const QString &name, const QColor &colour)
{
    // Read straight from the program's bytes: a tinted picture is made once
    // and never looked up again, so it goes neither through a pixmap nor
    // into the pixmap cache.
    const QRgb tint = colour.rgb();
    const int alpha = colour.alpha();
    QIcon icon;
    for (const bool twice : { false, true }) {
        if (twice && !doubled())
            break;
        QImage image = readImage(picturePath(name, twice));
        if (image.format() != QImage::Format_ARGB32_Premultiplied)
            continue;
        for (int y = 0; y < image.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                line[x] = qPremultiply(
                    qRgba(qRed(tint), qGreen(tint), qBlue(tint), qAlpha(line[x]) * alpha / 255));
        }
        QPixmap pixmap = QPixmap::fromImage(std::move(image));
        if (twice)
            pixmap.setDevicePixelRatio(2.0);
        icon.addPixmap(pixmap);
    }
    return icon;
}

QIcon iconMadeWhenShown(std::function<QIcon()> make)
{
    return QIcon(new DeferredIconEngine(std::move(make)));
}

QIcon iconReadWhenShown(const QString &path)
{
    return iconMadeWhenShown([path] { return QIcon(path); });
}

QIcon sharedStandardIcon(QStyle::StandardPixmap which)
{
    static QPointer<StandardIcons> shared;
    if (!shared)
        shared = new StandardIcons(qApp);
    auto found = shared->icons.constFind(which);
    if (found == shared->icons.cend())
        found = shared->icons.insert(which, QApplication::style()->standardIcon(which));
    return *found;
}

} // namespace zarvane
