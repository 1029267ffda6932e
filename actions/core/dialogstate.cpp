#include "actions/core/dialogstate.h"

namespace zarvane {

namespace {

const QString kSelf = QStringLiteral("rb_self");
const QString kOther = QStringLiteral("rb_other");
const QString kObject = QStringLiteral("rb_object");
const QString kObjEdit = QStringLiteral("obj_edit");

bool hasAppliesTo(const ActionDescriptor &action)
{
    return action.appliesTo != AppliesToMode::None;
}

QStringList radioGroupOf(const ActionDescriptor &action, const QString &name)
{
    if (hasAppliesTo(action) && (name == kSelf || name == kOther || name == kObject))
        return { kSelf, kOther, kObject };
    if (action.modeBox && (name == action.modeBox->firstName || name == action.modeBox->secondName))
        return { action.modeBox->firstName, action.modeBox->secondName };
    return {};
}

QString choiceList(const ControlSpec &spec)
{
    QStringList captions;
    for (const MenuItem &item : spec.menu)
        captions << QLatin1Char('"') + item.caption + QLatin1Char('"');
    return captions.join(QStringLiteral(", "));
}

} // namespace

FieldValues firstUseValues(const ActionDescriptor &action)
{
    FieldValues values;
    if (hasAppliesTo(action)) {
        values.setOn(kSelf, true);
        values.setOn(kOther, false);
        values.setOn(kObject, false);
        values.setText(kObjEdit, QStringLiteral("self"));
    }
    if (action.modeBox) {
        values.setOn(action.modeBox->firstName, true);
        values.setOn(action.modeBox->secondName, false);
    }
    for (const ControlSpec &spec : action.controls) {
        switch (spec.kind) {
        case ControlKind::Edit:
        case ControlKind::ChoiceEdit:
            values.setText(spec.name, spec.defaultText);
            if (!spec.numberKey.isEmpty())
                values.setNumber(spec.numberKey, 0);
            break;
        case ControlKind::CheckBox:
        case ControlKind::Toggle:
            values.setOn(spec.name, spec.defaultOn);
            break;
        case ControlKind::ColorEdit:
            values.setColor(spec.name, spec.defaultColor);
            break;
        case ControlKind::FontEdit:
            values.setText(spec.name, spec.defaultText);
            values.setFont(spec.name, spec.defaultFont);
            break;
        case ControlKind::StaticText:
            break;
        }
    }
    values.setVariableName(action.variableName);
    return values;
}

std::optional<QString> acceptAction(const ActionDescriptor &action, FieldValues values)
{
    values.setVariableName(action.variableName);
    if (hasAppliesTo(action))
        values.readAppliesTo();
    if (!action.generate)
        return std::nullopt;
    return action.generate(values);
}

DialogState::DialogState(const ActionDescriptor &action)
    : m_action(&action)
    , m_values(firstUseValues(action))
{
}

QString DialogState::assign(const QString &control, const QString &value)
{
    const ActionDescriptor &action = *m_action;

    const QStringList group = radioGroupOf(action, control);
    if (!group.isEmpty()) {
        if (value != u"on")
            return QStringLiteral("%1: radio button %2 takes \"on\", not \"%3\"")
                .arg(action.name, control, value);
        for (const QString &name : group)
            m_values.setOn(name, name == control);
        return {};
    }
    if (hasAppliesTo(action) && control == kObjEdit) {
        m_values.setText(kObjEdit, value);
        return {};
    }

    const ControlSpec *spec = action.control(control);
    if (!spec)
        return QStringLiteral("%1 has no control named %2").arg(action.name, control);

    switch (spec->kind) {
    case ControlKind::Edit:
        m_values.setText(control, value);
        return {};
    case ControlKind::ChoiceEdit:
        for (const MenuItem &item : spec->menu) {
            if (item.caption == value) {
                m_values.setText(control, item.writes);
                if (!spec->numberKey.isEmpty() && item.number >= 0)
                    m_values.setNumber(spec->numberKey, item.number);
                return {};
            }
        }
        return QStringLiteral("%1: %2 is read-only; \"%3\" is not one of its choices (%4)")
            .arg(action.name, control, value, choiceList(*spec));
    case ControlKind::CheckBox:
        if (value != u"on" && value != u"off")
            return QStringLiteral("%1: check box %2 takes \"on\" or \"off\", not \"%3\"")
                .arg(action.name, control, value);
        m_values.setOn(control, value == u"on");
        return {};
    case ControlKind::Toggle:
        if (value != u"down" && value != u"up")
            return QStringLiteral("%1: %2 takes \"down\" or \"up\", not \"%3\"")
                .arg(action.name, control, value);
        m_values.setOn(control, value == u"down");
        return {};
    case ControlKind::ColorEdit: {
        const auto colour = parseHexColour(value);
        if (!colour)
            return QStringLiteral("%1: colour %2 takes #RRGGBB, not \"%3\"")
                .arg(action.name, control, value);
        m_values.setColor(control, *colour);
        return {};
    }
    case ControlKind::FontEdit: {
        const auto font = parseFontSpec(value, m_values.font(control));
        if (!font)
            return QStringLiteral("%1: font %2 takes FACE,POINTS[,bold][,italic][,underline]"
                                  "[,strikeout], not \"%3\"")
                .arg(action.name, control, value);
        m_values.setFont(control, *font);
        return {};
    }
    case ControlKind::StaticText:
        break;
    }
    return QStringLiteral("%1: %2 cannot be set").arg(action.name, control);
}

const ControlSpec *ActionDescriptor::control(const QString &controlName) const
{
    for (const ControlSpec &spec : controls)
        if (spec.name == controlName)
            return &spec;
    return nullptr;
}

ControlSpec *ActionDescriptor::control(const QString &controlName)
{
    for (ControlSpec &spec : controls)
        if (spec.name == controlName)
            return &spec;
    return nullptr;
}

} // namespace zarvane
