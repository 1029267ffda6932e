#include "actions/dialogs/registry.h"

#include "actions/core/palette.h"
#include "actions/dialogs/families.h"

namespace zarvane {

namespace {

// A dialog shows the picture of the palette icon that opens it and, as its
// caption, that icon's hint, unless its descriptor names its own.
void takeFromPalette(ActionDescriptor &action)
{
    for (const PaletteIcon &icon : paletteIcons()) {
        if (icon.action == PaletteAction::FixedText || icon.target != action.name)
            continue;
        if (action.icon.isEmpty())
            action.icon = icon.name;
        if (action.caption.isEmpty())
            action.caption = icon.hint;
        return;
    }
}

} // namespace

const QList<ActionDescriptor> &actionDescriptors()
{
    static const QList<ActionDescriptor> all = [] {
        QList<ActionDescriptor> list;
        for (auto family :
            { codeActions, moveActions, jumpReactActions, objectActions, timingActions,
                questionActions, drawingActions, scoreActions, healthActions, fontAction })
            list += family();
        for (ActionDescriptor &action : list)
            takeFromPalette(action);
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
