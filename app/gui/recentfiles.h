#pragma once

#include <QObject>
#include <QStringList>

class QMenu;
class QWidget;

namespace zarvane {

class FileCommands;

// File > "Recent Files": the scripts last opened or saved, most recent
// first, kept in the settings with the folder of the last one. Choosing an
// entry opens it as Open does; an entry whose file is gone is dropped when
// it fails to open.
class RecentFiles : public QObject {
    Q_OBJECT
public:
    RecentFiles(FileCommands &files, QWidget &parent);

    QMenu *menu() const { return m_menu; }
    QStringList files() const;
    void clear();

private:
    void remember(const QString &path);
    void forgetIfGone(const QString &path);
    void rebuild();

    FileCommands &m_files;
    QMenu *m_menu;
};

} // namespace zarvane
