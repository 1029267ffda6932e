#pragma once

#include "actions/core/descriptor.h"

namespace zarvane {

// Bases that the health dialogs derive from: they keep these controls and OK
// steps and set their own variable name on activation.
ActionDescriptor scoreForm();
ActionDescriptor ifScoreValueForm();

} // namespace zarvane
