#include "actions/dialogs/families.h"

namespace zarvane {

QList<ActionDescriptor> healthActions()
{
    return {};
}

}  // namespace zarvane
