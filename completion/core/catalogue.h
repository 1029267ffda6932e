#pragma once

#include <QStringList>

namespace zarvane {

inline constexpr qsizetype kCompletionRowCount = 400;

// The completion catalogue: two parallel lists, row n of one pairs with row n
// of the other. `ItemList` is what the pop-up shows ("random(x)"),
// `InsertList` what completing writes ("random").
const QStringList &ItemList();
const QStringList &InsertList();

} // namespace zarvane
