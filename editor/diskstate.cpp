#include "editor/diskstate.h"

#include "editor/filestore.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>

namespace zarvane {

void DiskState::synced(const QString &path)
{
    m_path = path;
    m_synced = withDigest(statNow());
    m_reported.reset();
}

void DiskState::forget()
{
    m_path.clear();
    m_synced = {};
    m_reported.reset();
}

DiskChange DiskState::change()
{
    if (m_path.isEmpty())
        return DiskChange::None;
    Stamp now = statNow();
    if (sameContent(now, m_synced)) {
        m_synced = now; // merely touched: remember the new time
        return DiskChange::None;
    }
    return now.exists ? DiskChange::Modified : DiskChange::Deleted;
}

DiskChange DiskState::unreportedChange()
{
    const DiskChange found = change();
    if (found == DiskChange::None || !m_reported)
        return found;
    Stamp now = statNow();
    return sameContent(now, *m_reported) ? DiskChange::None : found;
}

void DiskState::noticed()
{
    m_reported = withDigest(statNow());
}

DiskState::Stamp DiskState::statNow() const
{
    QFileInfo info(m_path);
    info.setCaching(false);
    Stamp stamp;
    stamp.exists = info.exists() && !info.isDir();
    if (stamp.exists) {
        stamp.size = info.size();
        stamp.modified = info.lastModified().toMSecsSinceEpoch();
    }
    return stamp;
}

namespace {

// 128 bits that tell one content from another. The digest is only compared
// within this run, to see whether a file whose time changed still holds what
// was read or written, so no cryptographic hash is needed: SHA-256 took
// about 90 ms on each open and save of a 20 MB script, Qt's seeded hash
// (AES-based where the processor has it) about 1 ms.
QByteArray digestOf(QByteArrayView bytes)
{
    const size_t parts[] = { qHash(bytes, 0x5a72766eu), qHash(bytes, 0x9e3779b9u) };
    return QByteArray(reinterpret_cast<const char *>(parts), sizeof parts);
}

} // namespace

DiskState::Stamp DiskState::withDigest(Stamp stamp) const
{
    if (!stamp.exists)
        return stamp;
    if (const std::optional<QByteArray> bytes = readWholeFile(m_path))
        stamp.digest = digestOf(*bytes);
    return stamp;
}

// Whether `now` (a fresh stat) is the file that `known` describes; the
// content is read only when size or time differ, and kept in `now`.
bool DiskState::sameContent(Stamp &now, const Stamp &known) const
{
    if (now.sameStat(known)) {
        now.digest = known.digest;
        return true;
    }
    if (!now.exists || !known.exists || now.size != known.size)
        return false;
    now = withDigest(now);
    return !now.digest.isEmpty() && now.digest == known.digest;
}

} // namespace zarvane
