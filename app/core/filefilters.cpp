/*
 * Supplies the file dialogs' name filters and, for Save As, adds ".gml" to a name typed without an
 * extension while the GML filter is chosen.
 */
#include "app/core/filefilters.h"

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {
const QString kGmlFilter = u"GML scripts (*.gml)"_s;
} // namespace

QStringList scriptNameFilters()
{
    return { kGmlFilter, u"Text files (*.txt)"_s, u"All files (*)"_s };
}

QStringList htmlNameFilters()
{
    return { u"HTML documents (*.html *.htm)"_s, u"All files (*)"_s };
}

QString withScriptExtension(const QString &path, const QString &chosenFilter)
{
    if (chosenFilter != kGmlFilter)
        return path;
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    // The name ".profile" has its dot at index 0, so it becomes ".profile.gml"; "a.txt" is kept; a
    // path ending in "/" has an empty name and is kept.
    if (name.isEmpty() || name.lastIndexOf(u'.') > 0)
        return path;
    return path + u".gml"_s;
}

} // namespace zarvane
