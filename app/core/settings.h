#pragma once

#include <QByteArray>
#include <QRect>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace zarvane {

// One remembered setting: where it is kept, and the value that stands in
// when it is missing or holds something of another type. All settings live
// in the user's default QSettings (organization and application "Zarvane").
template <typename T> struct Setting {
    const char *key;
    T fallback {};

    T read() const { return read(QSettings()); }
    // Read from `settings`, which a caller reading several settings at once
    // makes once: making one looks for the settings files on disk.
    T read(const QSettings &settings) const
    {
        QVariant value = settings.value(QLatin1StringView(key));
        if (!value.isValid() || !value.convert(QMetaType::fromType<T>()))
            return fallback;
        return value.value<T>();
    }
    void write(const T &value) const { QSettings().setValue(QLatin1StringView(key), value); }
};

// The main window's place: its normal geometry (inside the frame), whether
// it was maximized, the state of its bars and docks, and the palette page.
inline const Setting<QRect> kWindowGeometry { "window/geometry" };
inline const Setting<bool> kWindowMaximized { "window/maximized", false };
inline const Setting<QByteArray> kWindowState { "window/state" };
inline const Setting<int> kWindowPage { "window/page", 0 };

// The folder of the script last opened or saved, and the recent scripts,
// most recent first.
inline const Setting<QString> kLastFolder { "files/lastFolder" };
inline const Setting<QStringList> kRecentFiles { "files/recent" };

// Checks that `settings` could be read. A file that cannot be read or parsed
// is dropped from memory, so that nothing half-read is used and the next
// write replaces it; the returned line says so. Empty when all is well.
QString dropUnreadableSettings(QSettings &settings);

} // namespace zarvane
