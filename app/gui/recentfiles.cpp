#include "app/gui/recentfiles.h"

#include "app/core/recentlist.h"
#include "app/core/settings.h"
#include "app/gui/filecommands.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

namespace zarvane {

using namespace Qt::StringLiterals;

RecentFiles::RecentFiles(FileCommands &files, QWidget &parent, const QSettings &settings)
    : QObject(&files)
    , m_files(files)
    , m_menu(new QMenu(u"&Recent Files"_s, &parent))
{
    m_menu->setObjectName(u"RecentFiles1"_s);
    connect(&files, &FileCommands::fileSynced, this, &RecentFiles::remember);
    connect(&files, &FileCommands::loadFailed, this, &RecentFiles::forgetIfGone);
    // Read again each time the menu opens: another Zarvane may have added
    // to the list meanwhile.
    connect(m_menu, &QMenu::aboutToShow, this, &RecentFiles::rebuild);
    fill(RecentFiles::files(settings));
}

QStringList RecentFiles::files() const
{
    return files(QSettings());
}

QStringList RecentFiles::files(const QSettings &settings)
{
    return tidyRecentFiles(kRecentFiles.read(settings));
}

void RecentFiles::clear()
{
    kRecentFiles.write({});
    rebuild();
}

void RecentFiles::remember(const QString &path)
{
    kRecentFiles.write(withRecentFile(files(), path));
    kLastFolder.write(QFileInfo(path).absolutePath());
    rebuild();
}

void RecentFiles::forgetIfGone(const QString &path)
{
    // A file that exists but cannot be read now (locked, no access) keeps
    // its place; one that is gone leaves the list.
    if (QFileInfo::exists(path))
        return;
    const QStringList list = files();
    const QStringList kept = withoutFile(list, path);
    if (kept != list) {
        kRecentFiles.write(kept);
        rebuild();
    }
}

void RecentFiles::rebuild()
{
    // The entry being chosen may be what led here, so the old entries are
    // deleted once its signal is over.
    for (QAction *action : m_menu->actions()) {
        m_menu->removeAction(action);
        action->deleteLater();
    }
    fill(files());
}

void RecentFiles::fill(const QStringList &list)
{
    for (int i = 0; i < list.size(); ++i) {
        const QString &path = list.at(i);
        QAction *action = m_menu->addAction(recentFileCaption(i, path));
        action->setObjectName(u"RecentFile%1"_s.arg(i + 1));
        connect(action, &QAction::triggered, this, [this, path] { m_files.openNamed(path); });
    }
    m_menu->addSeparator()->setObjectName(u"N7"_s);
    QAction *clearAction = m_menu->addAction(u"Clear Menu"_s, this, &RecentFiles::clear);
    clearAction->setObjectName(u"ClearRecent1"_s);
    clearAction->setEnabled(!list.isEmpty());
}

} // namespace zarvane
