#pragma once

class QMenu;

namespace zarvane {

class FileCommands;
class MainWindow;

// The main menu `Menu` (File, Edit, Help) on the window's menu bar.
void buildMainMenu(MainWindow &window, FileCommands &files);

// The editor's context menu `PopupMenu1`, which the file commands show on
// a right click in the editor.
QMenu *buildEditorMenu(MainWindow &window);

} // namespace zarvane
