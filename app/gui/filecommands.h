#pragma once

#include <QObject>
#include <QString>

namespace zarvane {

class MainWindow;

// The File, Edit and Help menus, the editor's context menu, and the script
// file commands with `CurrentFile`.
class FileCommands : public QObject {
    Q_OBJECT
public:
    explicit FileCommands(MainWindow &window);

    // Loads the file named on the command line; it becomes CurrentFile.
    void openFromCommandLine(const QString &path);

    // Asked before the window closes; false keeps it open.
    bool queryClose();

private:
    MainWindow &m_window;
};

}  // namespace zarvane
