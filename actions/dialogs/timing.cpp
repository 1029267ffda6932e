#include "actions/dialogs/families.h"

namespace zarvane {

QList<ActionDescriptor> timingActions()
{
    return {};
}

}  // namespace zarvane
