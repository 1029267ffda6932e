#pragma once

#include "highlighter/core/tokenkind.h"

#include <QByteArrayView>

namespace zarvane {

// The kind of a GML word: Key, CONST, FUNCTIONS or VARIABLES when the
// catalogue lists it (exact, case-sensitive), Identifier otherwise.
TGMLTokenKind lookupKeyword(QByteArrayView word);

} // namespace zarvane
