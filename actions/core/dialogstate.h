#pragma once

#include "actions/core/descriptor.h"

namespace zarvane {

// The values a dialog shows on its first opening.
FieldValues firstUseValues(const ActionDescriptor &action);

// OK: the activation step's variable name, ReadAppliesTo where the dialog has
// the box, then the action's generator. nullopt: nothing is inserted.
std::optional<QString> acceptAction(const ActionDescriptor &action, FieldValues values);

// One dialog's values across openings, without any widget: what the command
// line drives. assign() changes one control the way the user could.
class DialogState {
public:
    explicit DialogState(const ActionDescriptor &action);

    const ActionDescriptor &action() const { return *m_action; }
    const FieldValues &values() const { return m_values; }

    // Sets CONTROL to VALUE as typed or chosen in the dialog. Returns an
    // empty string on success, otherwise one line naming the problem.
    QString assign(const QString &control, const QString &value);

    std::optional<QString> accept() const { return acceptAction(*m_action, m_values); }

private:
    const ActionDescriptor *m_action;
    FieldValues m_values;
};

} // namespace zarvane
