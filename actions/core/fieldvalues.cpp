#include "actions/core/fieldvalues.h"

namespace zarvane {

void FieldValues::readAppliesTo()
{
    // Three independent tests in this order; the object's name is used as
    // typed, so "Object:" with an empty name gives "." and "with() ".
    if (isOn(kRbSelf)) {
        m_objPrefix.clear();
        m_withPrefix.clear();
    }
    if (isOn(kRbOther)) {
        m_objPrefix = QStringLiteral("other.");
        m_withPrefix = QStringLiteral("with(other) ");
    }
    if (isOn(kRbObject)) {
        const QString object = text(kObjEdit);
        m_objPrefix = object + u'.';
        m_withPrefix = QStringLiteral("with(") + object + QStringLiteral(") ");
    }
}

} // namespace zarvane
