// Build-time tool: draws SVG pictures at their own size and at twice that
// size into files of ready pixels, so that showing a picture at run time
// copies its pixels instead of parsing and drawing SVG or decoding PNG.
//
//   rasterize OUTPUT_DIR PICTURE.svg...
//
// Each PICTURE.svg becomes OUTPUT_DIR/<folder>/<name>.argb and
// <name>@2x.argb, <folder> being the name of the folder the SVG is in. A
// PICTURE that is one of Qt's own images (a path starting with ":/qt-project.org/")
// becomes OUTPUT_DIR/style/<name>.argb, as it is, at its own size only. The
// layout of those files is in resources/pictures/rawpixels.h.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "resources/pictures/rawpixels.h"

#include <cstdio>

namespace {

using namespace Qt::StringLiterals;

bool writePixels(const QImage &image, const QString &path)
{
    const QByteArray pixels = zarvane::encodeRawPixels(image);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(pixels) == pixels.size() && file.flush();
}

bool renderAt(QSvgRenderer &renderer, int scale, const QString &path)
{
    QImage image(renderer.defaultSize() * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        renderer.render(&painter);
    }
    return writePixels(image, path);
}

// One of the style's own images, which the program draws in the style's
// place without decoding it at run time.
bool copyStyleImage(const QString &source, const QDir &output)
{
    const QImage image(source);
    return !image.isNull() && output.mkpath(u"style"_s)
        && writePixels(image,
            output.filePath(u"style/"_s + QFileInfo(source).completeBaseName() + u".argb"_s));
}

} // namespace

int main(int argc, char **argv)
{
    // Text in the pictures needs fonts, which need a GUI application, but no
    // display; the style's images come with the widgets library.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: rasterize OUTPUT_DIR PICTURE.svg...\n");
        return 2;
    }
    const QDir output(args.at(1));
    for (const QString &svg : args.mid(2)) {
        if (svg.startsWith(u":/qt-project.org/"_s)) {
            if (!copyStyleImage(svg, output)) {
                std::fprintf(stderr, "rasterize: cannot copy %s\n", qPrintable(svg));
                return 1;
            }
            continue;
        }
        const QFileInfo info(svg);
        const QString folder = info.dir().dirName();
        QSvgRenderer renderer(svg);
        if (!renderer.isValid() || !output.mkpath(folder)) {
            std::fprintf(stderr, "rasterize: cannot render %s\n", qPrintable(svg));
            return 1;
        }
        const QString base = output.filePath(folder + u'/' + info.completeBaseName());
        if (!renderAt(renderer, 1, base + u".argb"_s)
            || !renderAt(renderer, 2, base + u"@2x.argb"_s)) {
            std::fprintf(stderr, "rasterize: cannot write %s.argb\n", qPrintable(base));
            return 1;
        }
    }
    return 0;
}
