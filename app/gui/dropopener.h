#pragma once

#include <QString>

#include <functional>

class QMimeData;

namespace zarvane {

class MainWindow;

// The first local file (not a folder) among the dropped URLs; empty when
// the drop carries none, as when text is dragged.
QString droppedScript(const QMimeData &mime);

// Makes a file dropped anywhere on the window, the editor included, open
// through `open`. Dropped text still goes into the editor as before.
void watchForDroppedFiles(MainWindow &window, std::function<void(const QString &path)> open);

} // namespace zarvane
