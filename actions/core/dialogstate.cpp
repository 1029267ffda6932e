/*
 * Holds and changes one action dialog's values. firstUseValues builds the starting FieldValues
 * from the descriptor, DialogState keeps those values across openings and applies each change, and
 * acceptAction turns them into the text that OK inserts. The widgets call setText, setOn, choose,
 * setColor and setFont directly, while assign parses a textual value and routes it to those same
 * setters, so radio groups and menu numbers follow one set of rules. Each setter ends with
 * changed(), which calls the onChange callback when one is set. The descriptor lookups at the end
 * scan the control list linearly by name.
 */
#include "actions/core/dialogstate.h"

namespace zarvane {

namespace {

// Returns the whole radio group that a name belongs to, or an empty list when the name is in no
// group. The Applies-to names count only when the dialog has that box, whether it is shown or
// hidden.
QStringList radioGroupOf(const ActionDescriptor &action, const QString &name)
{
    if (action.hasAppliesTo() && (name == kRbSelf || name == kRbOther || name == kRbObject))
        return { kRbSelf, kRbOther, kRbObject };
    if (action.modeBox && (name == action.modeBox->firstName || name == action.modeBox->secondName))
        return { action.modeBox->firstName, action.modeBox->secondName };
    return {};
}

// Quotes each menu caption in double quotes and joins them with ", " for the error message; an
// empty menu gives an empty string.
QString choiceList(const ControlSpec &spec)
{
    QStringList captions;
    for (const MenuItem &item : spec.menu)
        captions << QLatin1Char('"') + item.caption + QLatin1Char('"');
    return captions.join(QStringLiteral(", "));
}

// Each kind stores its default under its own name. An edit with a number key also starts that key
// at 0, and static text stores nothing.
void setFirstUseValue(FieldValues &values, const ControlSpec &spec)
{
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

} // namespace

FieldValues firstUseValues(const ActionDescriptor &action)
{
    FieldValues values;
    // Self switched on with the object name "self" is the starting Applies-to state, so
    // readAppliesTo on untouched values clears both prefixes.
    if (action.hasAppliesTo()) {
        values.setOn(kRbSelf, true);
        values.setOn(kRbOther, false);
        values.setOn(kRbObject, false);
        values.setText(kObjEdit, QStringLiteral("self"));
    }
    if (action.modeBox) {
        values.setOn(action.modeBox->firstName, true);
        values.setOn(action.modeBox->secondName, false);
    }
    for (const ControlSpec &spec : action.controls)
        setFirstUseValue(values, spec);
    values.setVariableName(action.variableName);
    return values;
}

std::optional<QString> acceptAction(const ActionDescriptor &action, FieldValues values)
{
    // `values` is a copy, so the variable name set here and the prefixes that readAppliesTo
    // computes never reach the caller's values. The prefixes must be computed before the generator
    // runs, because generators read them.
    values.setVariableName(action.variableName);
    if (action.hasAppliesTo())
        values.readAppliesTo();
    // An action without a generator inserts nothing.
    if (!action.generate)
        return std::nullopt;
    return action.generate(values);
}

DialogState::DialogState(const ActionDescriptor &action)
    : m_action(&action)
    , m_values(firstUseValues(action))
{
}

void DialogState::setText(const QString &control, const QString &text)
{
    m_values.setText(control, text);
    changed();
}

void DialogState::setValues(const FieldValues &values)
{
    m_values = values;
    changed();
}

void DialogState::setOn(const QString &control, bool on)
{
    // A radio button is never switched off through this method; on=false changes nothing but still
    // notifies. For example, setOn("rb_other", true) turns rb_self and rb_object off and rb_other
    // on.
    const QStringList group = radioGroupOf(*m_action, control);
    if (group.isEmpty()) {
        m_values.setOn(control, on);
    } else if (on) {
        // A radio button is only ever switched on; that switches its group off.
        for (const QString &name : group)
            m_values.setOn(name, name == control);
    }
    changed();
}

void DialogState::choose(const ControlSpec &spec, const MenuItem &item)
{
    m_values.setText(spec.name, item.writes);
    // A negative number marks an item that stores none. In that case the number key keeps its
    // earlier value while the text still changes.
    if (!spec.numberKey.isEmpty() && item.number >= 0)
        m_values.setNumber(spec.numberKey, item.number);
    changed();
}

void DialogState::setColor(const QString &control, Rgb colour)
{
    m_values.setColor(control, colour);
    changed();
}

void DialogState::setFont(const QString &control, const FontSpec &font)
{
    m_values.setFont(control, font);
    changed();
}

QString DialogState::assign(const QString &control, const QString &value)
{
    const ActionDescriptor &action = *m_action;
    // Radio buttons are checked first because they have no ControlSpec of their own.
    if (!radioGroupOf(action, control).isEmpty()) {
        if (value != u"on")
            return QStringLiteral("%1: radio button %2 takes \"on\", not \"%3\"")
                .arg(action.name, control, value);
        setOn(control, true);
        return {};
    }
    // obj_edit also has no ControlSpec, so it is handled before the control lookup would report it
    // as unknown.
    if (action.hasAppliesTo() && control == kObjEdit) {
        setText(kObjEdit, value);
        return {};
    }
    const ControlSpec *spec = action.control(control);
    if (!spec)
        return QStringLiteral("%1 has no control named %2").arg(action.name, control);
    return assignToControl(*spec, value);
}

QString DialogState::assignToControl(const ControlSpec &spec, const QString &value)
{
    const QString &action = m_action->name;
    const QString &control = spec.name;
    switch (spec.kind) {
    case ControlKind::Edit:
        setText(control, value);
        return {};
    // The match is on the caption, exact and case-sensitive, while the field receives the item's
    // writes text through choose().
    case ControlKind::ChoiceEdit:
        for (const MenuItem &item : spec.menu) {
            if (item.caption == value) {
                choose(spec, item);
                return {};
            }
        }
        return QStringLiteral("%1: %2 is read-only; \"%3\" is not one of its choices (%4)")
            .arg(action, control, value, choiceList(spec));
    case ControlKind::CheckBox:
        if (value != u"on" && value != u"off")
            return QStringLiteral("%1: check box %2 takes \"on\" or \"off\", not \"%3\"")
                .arg(action, control, value);
        setOn(control, value == u"on");
        return {};
    case ControlKind::Toggle:
        if (value != u"down" && value != u"up")
            return QStringLiteral("%1: %2 takes \"down\" or \"up\", not \"%3\"")
                .arg(action, control, value);
        setOn(control, value == u"down");
        return {};
    case ControlKind::ColorEdit:
        if (const auto colour = parseHexColour(value)) {
            setColor(control, *colour);
            return {};
        }
        return QStringLiteral("%1: colour %2 takes #RRGGBB, not \"%3\"")
            .arg(action, control, value);
    case ControlKind::FontEdit:
        // The control's current font is handed to parseFontSpec together with the typed text.
        if (const auto font = parseFontSpec(value, m_values.font(control))) {
            setFont(control, *font);
            return {};
        }
        return QStringLiteral("%1: font %2 takes FACE,POINTS[,bold][,italic][,underline]"
                              "[,strikeout], not \"%3\"")
            .arg(action, control, value);
    case ControlKind::StaticText:
        break;
    }
    // StaticText leaves the switch and reaches this message, and so would any kind that has no
    // case above.
    return QStringLiteral("%1: %2 cannot be set").arg(action, control);
}

bool ActionDescriptor::hasAppliesTo() const
{
    return appliesTo != AppliesToMode::None;
}

// obj_edit counts as declared alongside the three radio buttons. A number key counts only when it
// is non-empty, so an empty key is never declared through it.
bool ActionDescriptor::declares(const QString &key) const
{
    if (hasAppliesTo()
        && (key == kRbSelf || key == kRbOther || key == kRbObject || key == kObjEdit))
        return true;
    if (modeBox && (key == modeBox->firstName || key == modeBox->secondName))
        return true;
    for (const ControlSpec &spec : controls)
        if (spec.name == key || (!spec.numberKey.isEmpty() && spec.numberKey == key))
            return true;
    return false;
}

const ControlSpec *ActionDescriptor::control(const QString &controlName) const
{
    for (const ControlSpec &spec : controls)
        if (spec.name == controlName)
            return &spec;
    return nullptr;
}

// Both overloads return the first control with the name; this one lets callers change the spec in
// place.
ControlSpec *ActionDescriptor::control(const QString &controlName)
{
    for (ControlSpec &spec : controls)
        if (spec.name == controlName)
            return &spec;
    return nullptr;
}

} // namespace zarvane
