#pragma once

namespace zarvane {

class MainWindow;

// Puts the window where it was when the program last ended: geometry,
// maximized or not, bars and docks, and the palette page. Call before the
// window is first shown. Without a saved place that fits a screen the
// window keeps its first-start size and centre.
void restoreWindowPlace(MainWindow &window);

// Remembers the window's place for the next start.
void saveWindowPlace(const MainWindow &window);

} // namespace zarvane
