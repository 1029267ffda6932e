#pragma once

#include <QObject>
#include <QStringList>

class QSettings;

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
    // The list is first read from `settings`.
    RecentFiles(FileCommands &files, QWidget &parent, const QSettings &settings);

    QMenu *menu() const { return m_menu; }
    QStringList files() const;
    void clear();

private:
    void remember(const QString &path);
    void forgetIfGone(const QString &path);
    void rebuild();
    static QStringList files(const QSettings &settings);
    // Adds the entries of `list` and "Clear Menu" to the empty menu.
    void fill(const QStringList &list);

    FileCommands &m_files;
    QMenu *m_menu;
};

} // namespace zarvane
