#include "resources/pictures/pictures.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QPixmapCache>
#include <QPointer>
#include <QResource>

#include <cstring>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

bool doubled()
{
    // The highest ratio of all screens, so that a window moved to the
    // sharper screen still has the sharp drawing.
    return qApp->devicePixelRatio() > 1.0;
}

// The pixels of a picture file (see the build-time tool): width, height,
// then the rows. A file of any other length is no picture.
QImage readPixels(const QString &path)
{
    const QResource resource(path);
    const QByteArray data = resource.uncompressedData();
    quint32 size[2] = {};
    if (data.size() < qsizetype(sizeof size))
        return {};
    std::memcpy(size, data.constData(), sizeof size);
    constexpr quint32 kLargest = 1 << 14; // pixels a side; far above any picture
    const auto [width, height] = size;
    if (width == 0 || height == 0 || width > kLargest || height > kLargest
        || qint64(width) * height * 4 != data.size() - qint64(sizeof size))
        return {};
    const auto *pixels = reinterpret_cast<const uchar *>(data.constData() + sizeof size);
    const int bytesPerLine = int(width) * 4;
    // A copy: the data may be a decompressed buffer that goes with `data`.
    return QImage(
        pixels, int(width), int(height), bytesPerLine, QImage::Format_ARGB32_Premultiplied)
        .copy();
}

QPixmap load(const QString &name, bool twice)
{
    const QString path = u":/pictures/"_s + name + (twice ? u"@2x.argb"_s : u".argb"_s);
    QPixmap pixmap;
    if (QPixmapCache::find(path, &pixmap))
        return pixmap;
    QImage image = readPixels(path);
    if (image.isNull())
        return pixmap;
    pixmap = QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
    if (twice)
        pixmap.setDevicePixelRatio(2.0);
    QPixmapCache::insert(path, pixmap);
    return pixmap;
}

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

QPixmap pictureAt(const QString &name, int scale)
{
    return load(name, scale == 2);
}

QIcon pictureIcon(const QString &name)
{
    QIcon icon;
    icon.addPixmap(load(name, false));
    if (doubled())
        icon.addPixmap(load(name, true));
    return icon;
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
