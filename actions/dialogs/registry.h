#pragma once

#include "actions/core/descriptor.h"

#include <QList>

namespace zarvane {

// Every action descriptor: the action dialogs (kActionDialogCount) and the
// font action.
const QList<ActionDescriptor> &actionDescriptors();
const ActionDescriptor *findAction(const QString &name);

} // namespace zarvane
