#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace zarvane {

// The whole content of the file, or nothing when it cannot be read (missing,
// a directory, no access, a read error).
std::optional<QByteArray> readWholeFile(const QString &path);

// Writes the bytes to a temporary file beside the target and then replaces
// the target with it, so a write that fails at any point leaves the old
// file as it was. False when the file cannot be created or written.
bool writeFileAtomically(const QString &path, const QByteArray &bytes);

} // namespace zarvane
