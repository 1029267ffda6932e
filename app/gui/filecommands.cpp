#include "app/gui/filecommands.h"

#include "app/gui/mainwindow.h"

namespace zarvane {

FileCommands::FileCommands(MainWindow &window) : QObject(&window), m_window(window)
{
}

void FileCommands::openFromCommandLine(const QString &)
{
}

bool FileCommands::queryClose()
{
    return true;
}

}  // namespace zarvane
