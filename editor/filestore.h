#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace zarvane {

// The largest file that is read: a script is a few kilobytes, and anything
// near this size would not be usable in the editor anyway.
constexpr qint64 kMaxReadSizeMB = 256;
constexpr qint64 kMaxReadSize = kMaxReadSizeMB * 1024 * 1024;

// The whole content of the file, or nothing when it cannot be read: missing,
// no access, a read error, not a regular file (a folder, a FIFO that would
// block for ever, a device such as /dev/zero that never ends), or larger
// than kMaxReadSize. Nothing is read before the kind and size are known.
// `reason`, when given, receives why it failed, as a sentence.
std::optional<QByteArray> readWholeFile(const QString &path, QString *reason = nullptr);

// Standard input read to its end, refused like a file once it grows past
// kMaxReadSize; `reason` as above.
std::optional<QByteArray> readStandardInput(QString *reason = nullptr);

// Writes the bytes to a temporary file beside the target and then replaces
// the target with it, so a write that fails at any point leaves the old
// file as it was. The new file keeps the old one's permissions, and a
// symbolic link is followed, not replaced.
//
// Where no file can be created beside an existing, writable target (a
// folder the user cannot write to), the target is written in place instead.
// Its space is reserved before the first byte changes, so a full disk fails
// with the old content intact.
//
// False when the file cannot be created or written; `reason` as above.
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *reason = nullptr);

} // namespace zarvane
