#include "app/core/settings.h"
#include "app/core/startoptions.h"
#include "app/gui/filecommands.h"
#include "app/gui/guiapplication.h"
#include "app/gui/mainwindow.h"
#include "app/gui/programstyle.h"
#include "app/gui/windowmemory.h"
#include "cli/commandline.h"
#include "cli/errorline.h"
#include "common/firstpaint.h"
#include "editor/filenames.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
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
    for (const QString &line : result.fileErrors)
        std::fprintf(stderr, "zarvane: %s\n", zarvane::oneLine(line).toUtf8().constData());
    if (!result.error.isEmpty())
        std::fprintf(stderr, "zarvane: %s\n", zarvane::oneLine(result.error).toUtf8().constData());
    if (!written) {
        std::fprintf(stderr, "zarvane: cannot write the output: %s\n", std::strerror(writeError));
        return 1;
    }
    return result.exitCode;
}

// A settings file that cannot be read is set aside with one warning; the
// program starts with its defaults.
void checkSettings()
{
    QSettings settings;
    if (const QString warning = zarvane::dropUnreadableSettings(settings); !warning.isEmpty())
        std::fprintf(stderr, "%s\n", warning.toLocal8Bit().constData());
}

int runWindow(const zarvane::StartOptions &options, const char *program)
{
    zarvane::GuiApplication gui(options, program);
    zarvane::installProgramStyle();
    QApplication::setApplicationName(QStringLiteral("Zarvane"));
    QApplication::setDesktopFileName(QStringLiteral("org.zarvane.zarvane"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/art/zarvane.svg")));
    // The window's font: a small sans serif of 8 points (11 pixels at 96 dpi).
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    QApplication::setFont(font);
    checkSettings();

    zarvane::MainWindow window;
    zarvane::restoreWindowPlace(window);
    QObject::connect(&gui.app(), &QCoreApplication::aboutToQuit, &window,
        [&window] { zarvane::saveWindowPlace(window); });
    zarvane::reportFirstPaint(window);
    window.show();
    // The first script named is loaded; further names are ignored.
    if (!options.script.isEmpty())
        window.fileCommands()->openFromCommandLine(options.script);
    return QApplication::exec();
}

} // namespace

int main(int argc, char **argv)
{
    using zarvane::StartMode;
    QCoreApplication::setOrganizationName(QStringLiteral("Zarvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Zarvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZARVANE_VERSION));

    // The command line is read before any window exists, so that --help,
    // --version, the tools and mistakes never need a display.
    const zarvane::StartOptions options
        = zarvane::parseStartOptions(zarvane::decodeArguments(argc, argv).mid(1));
    switch (options.mode) {
    case StartMode::Help:
        return finish({ 0, zarvane::helpText().toUtf8(), {} });
    case StartMode::Version:
        return finish({ 0, zarvane::versionText().toUtf8(), {} });
    case StartMode::Error:
        return finish({ 2, {}, options.error });
    case StartMode::ListActions:
        return finish(zarvane::listActions());
    case StartMode::Action:
        return finish(zarvane::runAction(options.values));
    case StartMode::Recognize:
        return finish(zarvane::recognizeFile(options.values.first()));
    case StartMode::ExportHtml:
        return finish(zarvane::exportHtmlFile(options.values.first()));
    case StartMode::Check:
        return finish(zarvane::checkFiles(options.values));
    case StartMode::Gui:
        break;
    }
    return runWindow(options, argv[0]);
}
