/*
 * Builds pieces of GML text: a relative prefix or suffix for a field, a comparison operator from a
 * menu caption, and a statement block for the chosen instance, assembled through StagingText.
 */
#include "actions/core/gmlrules.h"

#include "actions/core/stagingtext.h"

namespace zarvane {

QString relativePrefix(bool relative, const QString &variable, const QString &field)
{
    if (!relative)
        return {};
    // A leading "-" drops the "+": with variable x, relativeField turns field "-5" into "x-5" and
    // field "5" into "x+5".
    return field.startsWith(u'-') ? variable : variable + u'+';
}

QString relativeSuffix(bool relative, const QString &variable)
{
    return relative ? u'+' + variable : QString();
}

QString relativeField(const FieldValues &values, const QString &control, const QString &variable,
    const QString &relativeBox)
{
    const QString text = values.text(control);
    return relativePrefix(values.isOn(relativeBox), variable, text) + text;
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

QString withBlock(
    const FieldValues &values, const QString &open, const QString &close, const QStringList &lines)
{
    // Self gives an empty with-prefix and no braces around the lines.
    const bool braced = !values.isSelf();
    StagingText text(values.withPrefix());
    if (braced)
        text.appendLine(open);
    for (const QString &line : lines)
        text.appendLine(line);
    if (braced)
        text.appendLine(close);
    return text.text();
}

} // namespace zarvane
