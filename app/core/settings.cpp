/*
 * Turns a settings file that cannot be read or parsed into one warning line and clears what was
 * read, so every Setting falls back.
 */
#include "app/core/settings.h"

namespace zarvane {

using namespace Qt::StringLiterals;

QString dropUnreadableSettings(QSettings &settings)
{
    QString reason;
    switch (settings.status()) {
    case QSettings::NoError:
        return {};
    case QSettings::AccessError:
        reason = u"it cannot be read"_s;
        break;
    case QSettings::FormatError:
        reason = u"it is not a valid settings file"_s;
        break;
    }
    settings.clear();
    // The line names the file that QSettings reports, so the user sees which file was ignored.
    return u"zarvane: ignoring the settings in %1: %2"_s.arg(settings.fileName(), reason);
}

} // namespace zarvane
