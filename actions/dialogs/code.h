#pragma once

#include "actions/core/descriptor.h"

namespace zarvane {

// Bases that the score, lives and health dialogs derive from: they keep these
// controls and menus and bring their own captions, layouts and OK steps.
ActionDescriptor ifVarValueForm();
ActionDescriptor drawVariableForm();

} // namespace zarvane
