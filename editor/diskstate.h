#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace zarvane {

// What became of a script file on disk since the document and the file
// last agreed.
enum class DiskChange { None, Modified, Deleted };

// Tracks one script file against the text last read from or written to it.
// The file's size and time are compared first; when they differ the content
// is compared too, so a file merely touched counts as unchanged.
class DiskState {
public:
    // The document and the file at `path` agree as the file is now.
    void synced(const QString &path);
    void forget();
    const QString &path() const { return m_path; }

    // How the file differs from the text last read or written.
    DiskChange change();

    // The same, but only for a state of the file that has not been reported
    // yet; noticed() marks the file's present state as reported.
    DiskChange unreportedChange();
    void noticed();

private:
    struct Stamp {
        bool exists = false;
        qint64 size = -1;
        qint64 modified = 0; // milliseconds since the epoch
        QByteArray digest; // of the content; empty until read

        bool sameStat(const Stamp &other) const
        {
            return exists == other.exists && size == other.size && modified == other.modified;
        }
    };

    Stamp statNow() const;
    Stamp withDigest(Stamp stamp) const;
    bool sameContent(Stamp &now, const Stamp &known) const;

    QString m_path;
    Stamp m_synced;
    std::optional<Stamp> m_reported;
};

} // namespace zarvane
