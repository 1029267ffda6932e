#include "actions/gui/actiondialog.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QRadioButton>

namespace zarvane {

// Shows another state's values in the controls. Radio buttons are only ever
// switched on: that switches their group off, as a click does.
void ActionDialog::showValues(const FieldValues &values)
{
    m_state.setValues(values);
    const FieldValues &shown = m_state.values();
    for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it) {
        const QString &name = it.key();
        if (auto *radio = qobject_cast<QRadioButton *>(it.value())) {
            if (shown.isOn(name))
                radio->setChecked(true);
        } else if (auto *button = qobject_cast<QAbstractButton *>(it.value())) {
            button->setChecked(shown.isOn(name));
        }
    }
    for (const ControlSpec &spec : m_action.controls) {
        if (spec.kind == ControlKind::ColorEdit)
            showColor(spec.name);
        else if (auto *edit = qobject_cast<QLineEdit *>(m_fields.value(spec.name)))
            edit->setText(shown.text(spec.name));
        if (spec.kind == ControlKind::FontEdit)
            showFont(spec.name);
    }
    if (m_objEdit)
        m_objEdit->setText(shown.text(kObjEdit));
}

} // namespace zarvane
