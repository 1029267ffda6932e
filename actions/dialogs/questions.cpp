/*
 * Defines the question dialogs. Their generators write an "if ..." test, or a repeat head, for the
 * code that follows: collision, object at a position, instance count, dice, question box,
 * expression, mouse button and grid alignment. Forms sharing a layout are derived from a base and
 * given another generator. The two collision forms share qColFreeForm's controls, and the
 * question, expression and mouse forms reuse qDiceForm's single "edit" field through
 * derivedDiceForm. truthGenerator builds the one-field tests, each ending in a comparison with
 * truthPiece.
 */
#include "actions/core/controls.h"
#include "actions/core/gmlrules.h"
#include "actions/dialogs/dialogkit.h"
#include "actions/dialogs/families.h"

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

// "x-8,y+0": each coordinate with its own relative prefix.
QString coordinates(const FieldValues &v)
{
    // Reads fixed control names, so any form using it needs "Relative", "eX" and "eY". Both forms
    // that call it have all three.
    const bool relative = v.isOn(u"Relative"_s);
    const QString x = v.text(u"eX"_s);
    const QString y = v.text(u"eY"_s);
    return relativePrefix(relative, u"x"_s, x) + x + u',' + relativePrefix(relative, u"y"_s, y) + y;
}

// Both collision questions; `notWhenChecked` tells whether a checked NOT box
// writes "not " (collision free) or leaves it out (collision at).
Generator collisionGenerator(bool notWhenChecked)
{
    return [notWhenChecked](const FieldValues &v) -> std::optional<QString> {
        // A checked box writes "not " only for the collision-free form. The collision-at form
        // writes "not " when the box is unchecked. Example: QColAtForm, unchecked, solid objects,
        // x "0", y "4", relative off gives "if not place_free(0,4)" plus any prefix.
        const bool negate = v.isOn(u"_not"_s) == notWhenChecked;
        const QString call
            = v.text(u"eObjects"_s) == u"solid objects" ? u"place_free("_s : u"place_empty("_s;
        return v.withPrefix() + u"if "_s + (negate ? u"not "_s : QString()) + call + coordinates(v)
            + u')';
    };
}

ActionDescriptor qColFreeForm()
{
    ActionDescriptor d;
    d.name = u"QColFreeForm"_s;
    d.editFont = EditFont::Arial11px;
    d.controls << edit(u"eX"_s, u"x:"_s, u"0"_s) << edit(u"eY"_s, u"y:"_s, u"0"_s)
               << choice(u"eObjects"_s, u"objects:"_s, u"solid objects"_s, u"button"_s,
                      u"PopupMenu"_s,
                      { item(u"solidobjects1"_s, u"solid objects"_s),
                          item(u"allobjects1"_s, u"all objects"_s) })
               << relativeBox() << notBox();
    d.focusField = u"eX"_s;
    d.generate = collisionGenerator(true);
    return d;
}

ActionDescriptor qColAtForm()
{
    ActionDescriptor d = derive(qColFreeForm(), u"QColAtForm"_s);
    d.generate = collisionGenerator(false);
    return d;
}

ActionDescriptor qObjAtForm()
{
    ActionDescriptor d;
    d.name = u"QObjAtForm"_s;
    d.editFont = EditFont::Arial11px;
    d.controls << edit(u"eObject"_s, u"object:"_s, u"No object"_s) << edit(u"eX"_s, u"x:"_s, u"0"_s)
               << edit(u"eY"_s, u"y:"_s, u"0"_s) << relativeBox() << notBox();
    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        // Example: object "wall", x "0", y "32", NOT checked and relative off give "if not
        // position_meeting(0,32,wall)".
        return v.withPrefix() + u"if "_s + (v.isOn(u"_not"_s) ? u"not "_s : QString())
            + u"position_meeting("_s + coordinates(v) + u',' + v.text(u"eObject"_s) + u')';
    };
    return d;
}

ActionDescriptor qInstNumForm()
{
    ActionDescriptor d;
    d.name = u"QInstNumForm"_s;
    d.appliesTo = AppliesToMode::None;
    d.editFont = EditFont::Arial11px;
    d.controls << edit(u"eObject"_s, u"object:"_s, u"No object"_s)
               << edit(u"eNumber"_s, u"value:"_s, u"0"_s)
               << choice(u"eOperation"_s, u"operation:"_s, u"equal to"_s, u"button"_s,
                      u"PopupMenu"_s,
                      { item(u"equalto1"_s, u"equal to"_s),
                          item(u"smallerthan1"_s, u"smaller than"_s),
                          item(u"largerthan1"_s, u"larger than"_s) })
               << notBox();
    // Tab order puts the operation between object and value, which differs from the order the
    // controls were added.
    d.tabOrder = { u"eObject"_s, u"eOperation"_s, u"eNumber"_s, u"_not"_s };
    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        // Without NOT there are two blanks between "if" and "(".
        return u"if "_s + (v.isOn(u"_not"_s) ? u"not"_s : QString()) + u" (instance_number("_s
            + v.text(u"eObject"_s) + u')' + comparisonFor(v.text(u"eOperation"_s))
            + v.text(u"eNumber"_s) + u") "_s;
    };
    return d;
}

// The one-field questions compare their call with the truth piece.
Generator truthGenerator(const QString &head, const QString &tail, const QString &end = {})
{
    // Head, tail and end are captured by value. The value always comes from the control named
    // "edit", so only forms keeping that field can use this.
    return [head, tail, end](const FieldValues &v) -> std::optional<QString> {
        return head + v.text(u"edit"_s) + tail + truthPiece(v.isOn(u"_not"_s)) + end;
    };
}

ActionDescriptor qDiceForm()
{
    ActionDescriptor d;
    d.name = u"QDiceForm"_s;
    d.appliesTo = AppliesToMode::None;
    d.editFont = EditFont::Arial11px;
    d.controls << edit(u"edit"_s, u"sides:"_s, u"2"_s) << notBox();
    d.focusField = u"edit"_s;
    // Example: sides "6" gives "if (ceil(random(6))=", then truthPiece for the NOT box, then ") ".
    d.generate = truthGenerator(u"if (ceil(random("_s, u"))="_s, u") "_s);
    return d;
}

ActionDescriptor derivedDiceForm(
    const QString &name, const QString &label, const QString &defaultText)
{
    ActionDescriptor d = derive(qDiceForm(), name);
    // The pointer is used unchecked. qDiceForm always has the "edit" control.
    ControlSpec *field = d.control(u"edit"_s);
    field->label = label;
    field->defaultText = defaultText;
    return d;
}

ActionDescriptor qQuestionForm()
{
    // The question and expression fields start empty, unlike the dice's "2".
    ActionDescriptor d = derivedDiceForm(u"QQuestionForm"_s, u"question:"_s, QString());
    d.generate = truthGenerator(u"if show_question(\""_s, u"\")="_s);
    return d;
}

ActionDescriptor qExpressionForm()
{
    ActionDescriptor d = derivedDiceForm(u"QExpressionForm"_s, u"expression:"_s, QString());
    d.generate = truthGenerator(u"if ("_s, u")="_s);
    return d;
}

ActionDescriptor qMouseForm()
{
    ActionDescriptor d = derivedDiceForm(u"QMouseForm"_s, u"button:"_s, u"left"_s);
    ControlSpec *field = d.control(u"edit"_s);
    // Turns the inherited plain edit into a choice edit. The field's text follows "mb_", so the
    // default "left" gives "if mouse_check_button(mb_left)=" and then the truth piece.
    field->kind = ControlKind::ChoiceEdit;
    field->buttonName = u"button"_s;
    field->menuName = u"PopupMenu"_s;
    field->menu = { item(u"no1"_s, u"none"_s), item(u"left1"_s, u"left"_s),
        item(u"right1"_s, u"right"_s), item(u"middle1"_s, u"middle"_s) };
    d.generate = truthGenerator(u"if mouse_check_button(mb_"_s, u")="_s);
    return d;
}

ActionDescriptor qAlignedForm()
{
    ActionDescriptor d;
    d.name = u"QAlignedForm"_s;
    d.editFont = EditFont::Arial11px;
    d.controls << edit(u"eX"_s, u"snap hor:"_s, u"16"_s) << edit(u"eY"_s, u"snap vert:"_s, u"16"_s)
               << notBox();
    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        // Unlike the one-field tests, this one is prefixed by the applies-to target. Example:
        // snaps "16" and "16" give "if place_snapped(16,16)=" and the truth piece.
        return v.withPrefix() + u"if place_snapped("_s + v.text(u"eX"_s) + u',' + v.text(u"eY"_s)
            + u")="_s + truthPiece(v.isOn(u"_not"_s));
    };
    return d;
}

ActionDescriptor repeatForm()
{
    ActionDescriptor d;
    d.name = u"RepeatForm"_s;
    d.appliesTo = AppliesToMode::None;
    d.controls << edit(u"eRepeat"_s, u"times:"_s, u"1"_s);
    d.focusField = u"eRepeat"_s;
    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        // A loop head with a trailing blank and no prefix, since the applies-to box is set to
        // None.
        return u"repeat("_s + v.text(u"eRepeat"_s) + u") "_s;
    };
    return d;
}

} // namespace

// The collision-at form follows the form it is derived from. The three dice-derived forms follow
// qDiceForm.
QList<ActionDescriptor> questionActions()
{
    return { qColFreeForm(), qColAtForm(), qObjAtForm(), qInstNumForm(), qDiceForm(),
        qQuestionForm(), qExpressionForm(), qMouseForm(), qAlignedForm(), repeatForm() };
}

} // namespace zarvane
