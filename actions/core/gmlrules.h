#pragma once

#include <QString>

namespace zarvane {

// The relative prefix: with `relative` set, the variable name alone when the
// field's text begins with "-", the name and "+" otherwise (an empty field
// included); nothing when `relative` is clear.
QString relativePrefix(bool relative, const QString &variable, const QString &field);

// "=" for "equal to", "<" for "smaller than", ">" for "larger than"; empty for
// any other text. The comparison is exact, letter case included.
QString comparisonFor(const QString &operation);

// "true" unless NOT is checked.
inline QString truthPiece(bool notChecked)
{
    return notChecked ? QStringLiteral("false") : QStringLiteral("true");
}

}  // namespace zarvane
