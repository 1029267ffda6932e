#include "actions/dialogs/registry.h"

#include "actions/dialogs/families.h"

namespace zarvane {

const QList<ActionDescriptor> &actionDescriptors()
{
    static const QList<ActionDescriptor> all = [] {
        QList<ActionDescriptor> list;
        for (auto family :
            { codeActions, moveActions, jumpReactActions, objectActions, timingActions,
                questionActions, drawingActions, scoreActions, healthActions, fontAction })
            list += family();
        return list;
    }();
    return all;
}

const ActionDescriptor *findAction(const QString &name)
{
    for (const ActionDescriptor &action : actionDescriptors())
        if (action.name == name)
            return &action;
    return nullptr;
}

} // namespace zarvane
