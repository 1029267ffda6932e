#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStyle>

namespace zarvane {

// The program's pictures, drawn at build time from the SVGs in resources/
// at their own size and at twice that size into plain pixels, so that
// showing one copies a few kilobytes instead of parsing and drawing SVG or
// decoding a PNG (the dialogs show ten or more each). `name` is the
// picture's folder and base name, as "icons/Image40" or "art/dir1".

// The picture for the screens in use: the 2x drawing (device pixel ratio 2)
// where a screen has a device pixel ratio above 1, else the 1x one. Each is
// made once and kept in the pixmap cache.
QPixmap picture(const QString &name);

// The drawing at `scale` 1 or 2, whatever the screens; each is made once
// and kept in the pixmap cache.
QPixmap pictureAt(const QString &name, int scale);

// An icon of the picture, with the 2x drawing where a screen can show it.
QIcon pictureIcon(const QString &name);

// The application style's standard icon `which` (the dialogs' OK and
// Cancel), looked up once and then shared: the look-up reads the icon theme
// and its files, which is most of building a small dialog.
QIcon sharedStandardIcon(QStyle::StandardPixmap which);

} // namespace zarvane
