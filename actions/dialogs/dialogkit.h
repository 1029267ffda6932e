#pragma once

#include "actions/core/descriptor.h"

namespace zarvane {

// A dialog class derived from another that keeps the controls and OK step
// and brings its own instance name and activation value. Its caption and
// picture are its own palette row's, filled in by the registry.
inline ActionDescriptor derive(
    ActionDescriptor base, const QString &name, const QString &variableName)
{
    base.name = name;
    base.icon.clear();
    base.caption.clear();
    base.variableName = variableName;
    return base;
}

// The same, keeping the base's activation value.
inline ActionDescriptor derive(const ActionDescriptor &base, const QString &name)
{
    return derive(base, name, base.variableName);
}

// Reorders a descriptor's controls; the named ones come first, in the given
// order, the rest keep their order behind them.
inline void moveToFront(ActionDescriptor &d, const QStringList &names)
{
    QList<ControlSpec> front;
    for (const QString &name : names)
        if (const ControlSpec *spec = d.control(name))
            front << *spec;
    for (const ControlSpec &spec : d.controls)
        if (!names.contains(spec.name))
            front << spec;
    d.controls = front;
}

} // namespace zarvane
