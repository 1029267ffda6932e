#include "actions/dialogs/families.h"

namespace zarvane {

QList<ActionDescriptor> moveActions()
{
    return {};
}

}  // namespace zarvane
