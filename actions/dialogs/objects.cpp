#include "actions/dialogs/families.h"

namespace zarvane {

QList<ActionDescriptor> objectActions()
{
    return {};
}

}  // namespace zarvane
