#pragma once

class QMenu;

namespace zarvane {

class FileCommands;
class MainWindow;

// The main menu `Menu` (File, Edit, Help) on the window's menu bar.
void buildMainMenu(MainWindow &window, FileCommands &files);

// The editor's context menu `PopupMenu1`, shown on a right click in it.
QMenu *buildEditorMenu(MainWindow &window);

} // namespace zarvane
