#pragma once

#include "editor/diskstate.h"

#include <QObject>
#include <QString>

#include <functional>

namespace zarvane {

class FileCommands;
class MainWindow;

enum class ChangedAnswer { Reload, KeepMine };

// What the watch asks the user. The program shows message boxes; tests put
// their own answers in.
struct DiskQuestions {
    std::function<ChangedAnswer(const QString &path)> changed;
    std::function<void(const QString &path)> deleted;
    std::function<bool(const QString &path)> saveOverChanged;
};

// Notices when another program changes or deletes the open script. The
// next time the window becomes active it says so, once for each new state
// of the file, and offers to reload; a save over a file changed on disk
// asks first. Text kept against the disk counts as unsaved work.
class DiskWatch : public QObject {
    Q_OBJECT
public:
    DiskWatch(MainWindow &window, FileCommands &files);

    DiskQuestions &questions() { return m_questions; }

    // Compares the file with the document and asks when it changed.
    void check();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool allowSave(const QString &path);
    bool watchesCurrentFile() const;

    MainWindow &m_window;
    FileCommands &m_files;
    DiskQuestions m_questions;
    DiskState m_state;
    bool m_asking = false;
};

} // namespace zarvane
