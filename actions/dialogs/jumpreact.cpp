#include "actions/dialogs/families.h"

namespace zarvane {

QList<ActionDescriptor> jumpReactActions()
{
    return {};
}

}  // namespace zarvane
