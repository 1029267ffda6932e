#include "resources/pictures/pictures.h"

#include <QApplication>
#include <QHash>
#include <QPixmapCache>
#include <QPointer>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

bool doubled()
{
    // The highest ratio of all screens, so that a window moved to the
    // sharper screen still has the sharp drawing.
    return qApp->devicePixelRatio() > 1.0;
}

QPixmap load(const QString &name, bool twice)
{
    const QString path = u":/pictures/"_s + name + (twice ? u"@2x.png"_s : u".png"_s);
    QPixmap pixmap;
    if (QPixmapCache::find(path, &pixmap))
        return pixmap;
    if (!pixmap.load(path))
        return pixmap;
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
