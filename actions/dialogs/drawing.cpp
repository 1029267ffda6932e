#include "actions/dialogs/families.h"

namespace zarvane {

QList<ActionDescriptor> drawingActions()
{
    return {};
}

}  // namespace zarvane
