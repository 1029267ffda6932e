// Build-time tool: renders SVG pictures at their own size and at twice that
// size into pixel files the program shows as they are, without parsing SVG
// or decoding an image format at run time.
//
//   rasterize OUTPUT_DIR PICTURE.svg...
//
// Each PICTURE.svg becomes OUTPUT_DIR/<folder>/<name>.argb and
// <name>@2x.argb, <folder> being the name of the folder the SVG is in. A
// pixel file is the width and the height as two 32-bit numbers, then the
// rows of premultiplied ARGB pixels, 32 bits each, in this machine's byte
// order (the build runs where the program runs).

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

using namespace Qt::StringLiterals;

bool renderAt(QSvgRenderer &renderer, int scale, const QString &path)
{
    QImage image(renderer.defaultSize() * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        renderer.render(&painter);
    }
    QFile file(path);
    const quint32 size[2] = { quint32(image.width()), quint32(image.height()) };
    return file.open(QIODevice::WriteOnly)
        && file.write(reinterpret_cast<const char *>(size), sizeof size) == sizeof size
        && file.write(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes())
        == image.sizeInBytes()
        && file.flush();
}

} // namespace

int main(int argc, char **argv)
{
    // Text in the pictures needs fonts, which need a GUI application, but no
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: rasterize OUTPUT_DIR PICTURE.svg...\n");
        return 2;
    }
    const QDir output(args.at(1));
    for (const QString &svg : args.mid(2)) {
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
