#pragma once

#include "actions/core/descriptor.h"

#include <functional>

namespace zarvane {

// The values a dialog shows on its first opening.
FieldValues firstUseValues(const ActionDescriptor &action);

// OK: the activation step's variable name, ReadAppliesTo where the dialog has
// the box, then the action's generator. nullopt: nothing is inserted.
std::optional<QString> acceptAction(const ActionDescriptor &action, FieldValues values);

// One dialog's values across openings. The dialog's widgets and the command
// line both change them only through this class and read them back from
// values(), so both follow the same rules (radio groups, menu items that
// also store a number).
class DialogState {
public:
    explicit DialogState(const ActionDescriptor &action);

    const ActionDescriptor &action() const { return *m_action; }
    const FieldValues &values() const { return m_values; }

    // Sets CONTROL from its textual form: what is typed into an edit, a
    // menu item's caption for a read-only choice, "on"/"off" for check boxes,
    // "down"/"up" for toggles, "on" for a radio button, "#RRGGBB" for a
    // colour, "FACE,POINTS[,flags]" for a font. Returns an empty string on
    // success, otherwise one line naming the problem.
    QString assign(const QString &control, const QString &value);

    // The same changes in the form the widgets have them.
    void setText(const QString &control, const QString &text);
    void setOn(const QString &control, bool on); // a radio button clears its group
    void choose(const ControlSpec &spec, const MenuItem &item);
    void setColor(const QString &control, Rgb colour);
    void setFont(const QString &control, const FontSpec &font);

    // All values at once, as another state of the same action holds them.
    void setValues(const FieldValues &values);

    // Called after every change of a value, for views that follow them.
    void onChange(std::function<void()> notify) { m_notify = std::move(notify); }

    std::optional<QString> accept() const { return acceptAction(*m_action, m_values); }

private:
    void changed() const
    {
        if (m_notify)
            m_notify();
    }
    QString assignToControl(const ControlSpec &spec, const QString &value);

    const ActionDescriptor *m_action;
    FieldValues m_values;
    std::function<void()> m_notify;
};

} // namespace zarvane
