#include "actions/dialogs/families.h"

namespace zarvane {

QList<ActionDescriptor> scoreActions()
{
    return {};
}

}  // namespace zarvane
