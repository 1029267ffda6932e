#include "actions/core/commandline.h"
#include "app/core/errorline.h"
#include "app/core/filenames.h"
#include "app/gui/filecommands.h"
#include "app/gui/mainwindow.h"
#include "highlighter/core/htmlexport.h"

#include <QApplication>
#include <QFont>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Command-line tools run without a window, so they work without a display.
// Output that does not reach its file (a full disk, a closed pipe) is a
// failure, reported with its reason.
int finish(const zarvane::CommandResult &result)
{
    const auto size = size_t(result.out.size());
    const bool written = std::fwrite(result.out.constData(), 1, size, stdout) == size
        && std::fflush(stdout) == 0 && std::fclose(stdout) == 0;
    const int writeError = errno;
    if (!result.error.isEmpty())
        std::fprintf(stderr, "zarvane: %s\n", zarvane::oneLine(result.error).toUtf8().constData());
    if (!written) {
        std::fprintf(stderr, "zarvane: cannot write the output: %s\n", std::strerror(writeError));
        return 1;
    }
    return result.exitCode;
}

} // namespace

int main(int argc, char **argv)
{
    // File names stay the bytes the system gave, even when not UTF-8.
    const QStringList args = zarvane::decodeArguments(argc, argv).mid(1);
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
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zarvane"));
    // The window's font: a small sans serif of 8 points (11 pixels at 96 dpi).
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    QApplication::setFont(font);

    zarvane::MainWindow window;
    // The first argument names a script to load; further ones are ignored.
    const QStringList appArgs = zarvane::decodeArguments(argc, argv).mid(1);
    window.show();
    if (!appArgs.isEmpty())
        window.fileCommands()->openFromCommandLine(appArgs.first());
    return app.exec();
}
