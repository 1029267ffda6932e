#pragma once

#include "actions/recognizer/actiontemplate.h"

namespace zarvane {

// Every variant of one action, found by running its generator on probe
// values: each combination of its choices (check boxes, radio buttons
// including "Applies to", direction buttons, read-only menu fields, font
// styles) and, for each typed field, each kind of text that makes the action
// write something else (an empty text, a leading "-" or "+", a menu text).
// `head` gives the action's name, icon and palette place. Variants that
// read the same lines the same way may repeat.
QList<ActionTemplate> actionVariants(const ActionDescriptor &action, const ActionTemplate &head);

} // namespace zarvane
