#include "actions/core/commandline.h"
#include "app/gui/filecommands.h"
#include "app/gui/mainwindow.h"
#include "highlighter/core/htmlexport.h"

#include <QApplication>
#include <QFont>
#include <QStringList>

#include <cstdio>

namespace {

// Command-line tools run without a window, so they work without a display.
int finish(const zarvane::CommandResult &result)
{
    if (!result.out.isEmpty())
        std::fwrite(result.out.constData(), 1, size_t(result.out.size()), stdout);
    if (!result.error.isEmpty())
        std::fprintf(stderr, "zarvane: %s\n", result.error.toUtf8().constData());
    std::fflush(stdout);
    return result.exitCode;
}

QStringList argumentsOf(int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}

} // namespace

int main(int argc, char **argv)
{
    const QStringList args = argumentsOf(argc, argv);
    if (!args.isEmpty()) {
        const QString &option = args.first();
        if (option == u"--list-actions")
            return finish(zarvane::listActions());
        if (option == u"--action")
            return finish(zarvane::runAction(args.mid(1)));
        if (option == u"--export-html") {
            if (args.size() != 2)
                return finish({ 2, {}, QStringLiteral("--export-html takes one FILE") });
            return finish(zarvane::exportHtmlFile(args.at(1)));
        }
        if (option == u"--recognize") {
            if (args.size() != 2)
                return finish(
                    { 2, {}, QStringLiteral("--recognize takes one FILE (- for standard input)") });
            return finish(zarvane::recognizeFile(args.at(1)));
        }
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zarvane"));
    // The window's font: a small sans serif of 8 points (11 pixels at 96 dpi).
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    QApplication::setFont(font);

    zarvane::MainWindow window;
    // The first argument names a script to load; further ones are ignored.
    const QStringList appArgs = QApplication::arguments().mid(1);
    window.show();
    if (!appArgs.isEmpty())
        window.fileCommands()->openFromCommandLine(appArgs.first());
    return app.exec();
}
