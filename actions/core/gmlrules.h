#pragma once

#include "actions/core/fieldvalues.h"

#include <QString>
#include <QStringList>

namespace zarvane {

// The relative prefix: with `relative` set, the variable name alone when the
// field's text begins with "-", the name and "+" otherwise (an empty field
// included); nothing when `relative` is clear.
QString relativePrefix(bool relative, const QString &variable, const QString &field);

// The relative suffix: "+" and the variable name, whatever the value's sign;
// nothing when `relative` is clear.
QString relativeSuffix(bool relative, const QString &variable);

// The text of `control` with its relative prefix for `variable` before it,
// the check box `relativeBox` deciding whether the prefix is written.
QString relativeField(const FieldValues &values, const QString &control, const QString &variable,
    const QString &relativeBox = QStringLiteral("Relative"));

// "=" for "equal to", "<" for "smaller than", ">" for "larger than"; empty for
// any other text. The comparison is exact, letter case included.
QString comparisonFor(const QString &operation);

// "true" unless NOT is checked.
inline QString truthPiece(bool notChecked)
{
    return notChecked ? QStringLiteral("false") : QStringLiteral("true");
}

// A statement block for the chosen instance, built with the staging text's
// append rules: the with-prefix starts the text; for Self it is empty, so the
// lines stand alone and each ends with a line break; otherwise `open` and
// `close` (the braces as the action writes them) wrap the lines and the text
// ends without a line break.
QString withBlock(
    const FieldValues &values, const QString &open, const QString &close, const QStringList &lines);

} // namespace zarvane
