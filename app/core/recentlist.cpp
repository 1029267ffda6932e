/*
 * Tidies the recent-files list: each entry is made absolute and cleaned, blanks and repeats are
 * dropped, and the list is cut to kRecentFileCount. Each menu caption numbers its entry with an
 * access key.
 */
#include "app/core/recentlist.h"

#include <QDir>
#include <QFileInfo>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

QString normalised(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The list's entries made absolute, blank ones and repeats of one file
// (a hand-edited list may hold them) dropped, and `gone` left out.
QStringList filtered(const QStringList &list, const QString &gone)
{
    QStringList result;
    QStringList seen;
    // Putting `gone` into `seen` first makes the loop drop it like a repeat, which is how
    // withRecentFile avoids a duplicate and withoutFile removes the file.
    if (!gone.isEmpty())
        seen << normalised(gone);
    for (const QString &entry : list) {
        if (entry.isEmpty())
            continue;
        const QString absolute = normalised(entry);
        if (seen.contains(absolute))
            continue;
        seen << absolute;
        result << absolute;
    }
    return result;
}

} // namespace

QStringList tidyRecentFiles(const QStringList &list)
{
    return filtered(list, QString()).mid(0, kRecentFileCount);
}

QStringList withRecentFile(const QStringList &list, const QString &path)
{
    QStringList result = filtered(list, path);
    // Prepending before mid keeps the new file even when the list was full; the oldest entry falls
    // off the end.
    result.prepend(normalised(path));
    return result.mid(0, kRecentFileCount);
}

QStringList withoutFile(const QStringList &list, const QString &path)
{
    return filtered(list, path).mid(0, kRecentFileCount);
}

QString recentFileCaption(int index, const QString &path)
{
    const int number = index + 1;
    QString shown = QDir::toNativeSeparators(path);
    shown.replace(u'&', u"&&"_s);
    // Index 9 gives number 10 and key "1&0", so the 0 becomes the access key.
    const QString key
        = number < 10 ? u"&%1"_s.arg(number) : u"%1&%2"_s.arg(number / 10).arg(number % 10);
    return key + u' ' + shown;
}

} // namespace zarvane
