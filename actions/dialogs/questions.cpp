#include "actions/dialogs/families.h"

namespace zarvane {

QList<ActionDescriptor> questionActions()
{
    return {};
}

}  // namespace zarvane
