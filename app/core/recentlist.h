#pragma once

#include <QString>
#include <QStringList>

namespace zarvane {

// How many scripts File > Recent Files remembers.
inline constexpr int kRecentFileCount = 10;

// `list` with its entries made absolute, each file once, blank entries
// dropped and at most kRecentFileCount kept.
QStringList tidyRecentFiles(const QStringList &list);

// `list` tidied, with `path` (made absolute) first, each file once, and at most
// kRecentFileCount entries.
QStringList withRecentFile(const QStringList &list, const QString &path);

// `list` tidied, without `path`.
QStringList withoutFile(const QStringList &list, const QString &path);

// The menu caption of the entry at `index` (0 for the most recent): its
// number as the access key (1 to 9, then 10 with the 0) and the path, with
// any "&" in it doubled so that it shows as written.
QString recentFileCaption(int index, const QString &path);

} // namespace zarvane
