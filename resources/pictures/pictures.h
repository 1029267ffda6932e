#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStyle>

#include <functional>

namespace zarvane {

// The program's pictures, drawn at build time from the SVGs in resources/
// into ready pixels at their own size and at twice that size, so that
// showing one copies its pixels instead of parsing and drawing SVG. `name`
// is the picture's folder and base name, as "icons/Image40" or "art/dir1".

// The picture for the screens in use: the 2x drawing (device pixel ratio 2)
// where a screen has a device pixel ratio above 1, else the 1x one. Each is
// decoded once and kept in the pixmap cache.
QPixmap picture(const QString &name);
// The same as an image. The 1x drawings are stored unpacked, so where the
// screens need no more, the image reads the program's own bytes and nothing
// is copied or cached before it is drawn.
QImage pictureImage(const QString &name);
// The drawing at `scale` 1 or 2, whatever the screens.
QPixmap pictureDrawnAt(const QString &name, int scale);

// An icon of the picture, with the 2x drawing where a screen can show it.
QIcon pictureIcon(const QString &name);
// The same of a picture drawn in black, in `colour` instead: the shape's
// coverage kept, the colour replaced.
QIcon tintedPictureIcon(const QString &name, const QColor &colour);

// The icon of the file at `path` (an SVG of the resources), read from the
// file only when the icon is first drawn or measured: a menu item's icon
// is not needed until its menu opens, and reading an SVG at start-up costs
// more than the rest of building the menu.
QIcon iconReadWhenShown(const QString &path);
// The icon that `make` gives, made only when the icon is first drawn,
// measured or asked whether it is null.
QIcon iconMadeWhenShown(std::function<QIcon()> make);

// The application style's standard icon `which` (the dialogs' OK and
// Cancel), looked up once and then shared: the look-up reads the icon theme
// and its files, which is most of building a small dialog.
QIcon sharedStandardIcon(QStyle::StandardPixmap which);

} // namespace zarvane
