// Build-time tool: renders SVG pictures to PNG files at their own size and
// at twice that size, so that the program only decodes small PNGs at run
// time instead of parsing and drawing SVG.
//
//   rasterize OUTPUT_DIR PICTURE.svg...
//
// Each PICTURE.svg becomes OUTPUT_DIR/<folder>/<name>.png and
// <name>@2x.png, <folder> being the name of the folder the SVG is in.

#include <QDir>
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
    return image.save(path, "PNG");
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
        if (!renderAt(renderer, 1, base + u".png"_s)
            || !renderAt(renderer, 2, base + u"@2x.png"_s)) {
            std::fprintf(stderr, "rasterize: cannot write %s.png\n", qPrintable(base));
            return 1;
        }
    }
    return 0;
}
