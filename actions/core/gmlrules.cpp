#include "actions/core/gmlrules.h"

namespace zarvane {

QString relativePrefix(bool relative, const QString &variable, const QString &field)
{
    if (!relative)
        return {};
    return field.startsWith(u'-') ? variable : variable + u'+';
}

QString comparisonFor(const QString &operation)
{
    if (operation == u"equal to")
        return QStringLiteral("=");
    if (operation == u"smaller than")
        return QStringLiteral("<");
    if (operation == u"larger than")
        return QStringLiteral(">");
    return {};
}

}  // namespace zarvane
