/*
 * Builds the descriptors for the motion dialogs. Each factory lists a dialog's controls and a
 * generate callback that turns the entered field values into game-script text. Most forms start
 * from moveDialog. The vertical-speed and friction dialogs are copies of the horizontal-speed one,
 * made through speedVariant. moveActions returns all eight in a fixed order.
 */
#include "actions/core/controls.h"
#include "actions/core/gmlrules.h"
#include "actions/dialogs/dialogkit.h"
#include "actions/dialogs/families.h"

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

// Key the generators use to read the relative checkbox. It must match the name of the box that
// relativeBox() adds, or isOn tests a different field.
const QString kRelative = u"Relative"_s;

// Common start for the forms here. It sets only the name, so every other descriptor field keeps
// its default until the caller sets it.
ActionDescriptor moveDialog(const QString &name)
{
    ActionDescriptor d;
    d.name = name;
    return d;
}

ActionDescriptor moveForm()
{
    ActionDescriptor d = moveDialog(u"MoveForm"_s);
    d.designSize = { 302, 321 };
    // A fixed label above the direction buttons. generate never reads it.
    ControlSpec directions;
    directions.name = u"StaticText1"_s;
    directions.kind = ControlKind::StaticText;
    directions.label = u"Directions:"_s;
    d.controls << directions;
    // Nine toggles, SpeedButton1 to SpeedButton9. Each gridIndex equals the number in the name,
    // and generate reads the buttons by those names in the same order.
    for (int i = 1; i <= 9; ++i) {
        ControlSpec toggle;
        toggle.name = u"SpeedButton%1"_s.arg(i);
        toggle.kind = ControlKind::Toggle;
        toggle.gridIndex = i;
        d.controls << toggle;
    }
    d.controls << edit(u"eSpeed"_s, u"Speed:"_s, u"0"_s) << relativeBox();
    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        // One character per button, SpeedButton1 first: the grid read from
        // the bottom row up, each row left to right.
        QString pattern;
        for (int i = 1; i <= 9; ++i)
            pattern += v.isOn(u"SpeedButton%1"_s.arg(i)) ? u'1' : u'0';
        // Example: buttons 1 and 9 on, speed "4", Relative checked and an empty prefix give
        // action_move("100000001",4+speed);. The relative part follows the value, so a speed of
        // "-2" becomes "-2+speed".
        return v.withPrefix() + u"action_move(\""_s + pattern + u"\","_s + v.text(u"eSpeed"_s)
            + (v.isOn(kRelative) ? u"+speed"_s : QString()) + u");"_s;
    };
    return d;
}

ActionDescriptor dirSpeedForm()
{
    ActionDescriptor d = moveDialog(u"DirSpeedForm"_s);
    // One Relative box governs both fields, because both pass through relativeField. Checking it
    // makes direction and speed relative together.
    d.controls << edit(u"eDir"_s, u"direction:"_s, u"0"_s) << edit(u"eSpeed"_s, u"speed:"_s, u"0"_s)
               << relativeBox();
    d.focusField = u"eDir"_s;
    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        return v.withPrefix() + u"motion_set("_s + relativeField(v, u"eDir"_s, u"direction"_s)
            + u',' + relativeField(v, u"eSpeed"_s, u"speed"_s) + u");"_s;
    };
    return d;
}

// The horizontal speed dialog; the vertical speed and friction dialogs are
// copies with another label and variable name and the same OK step.
ActionDescriptor hSpeedForm()
{
    ActionDescriptor d = moveDialog(u"HSpeedForm"_s);
    d.controls << edit(u"eSpeed"_s, u"hor. speed:"_s, u"0"_s) << relativeBox();
    d.focusField = u"eSpeed"_s;
    // generate reads the name back through v.variableName() instead of spelling "hspeed". This is
    // what lets speedVariant reuse the same OK step for vspeed and friction.
    d.variableName = u"hspeed"_s;
    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        const QString name = v.variableName();
        // No semicolon is added. relativeSuffix appends the relative part after the value, naming
        // the same variable.
        return v.withPrefix() + name + u'=' + v.text(u"eSpeed"_s)
            + relativeSuffix(v.isOn(kRelative), name);
    };
    return d;
}

// Copies hSpeedForm under a new name and variable and relabels only the speed field. Controls,
// focus and generate are inherited. The unchecked control() lookup relies on the base having
// "eSpeed".
ActionDescriptor speedVariant(const QString &name, const QString &label, const QString &variable)
{
    ActionDescriptor d = derive(hSpeedForm(), name, variable);
    d.control(u"eSpeed"_s)->label = label;
    return d;
}

ActionDescriptor moveTowardsForm()
{
    ActionDescriptor d = moveDialog(u"MoveTowardsForm"_s);
    d.controls << edit(u"eX"_s, u"x:"_s, u"0"_s) << edit(u"eY"_s, u"y:"_s, u"0"_s)
               << edit(u"eSpeed"_s, u"speed:"_s, u"0"_s) << relativeBox();
    d.focusField = u"eX"_s;
    // x, y and speed share the one Relative box. The text ends in ')' with no semicolon, unlike
    // motion_set above.
    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        return v.withPrefix() + u"move_towards_point("_s + relativeField(v, u"eX"_s, u"x"_s) + u','
            + relativeField(v, u"eY"_s, u"y"_s) + u',' + relativeField(v, u"eSpeed"_s, u"speed"_s)
            + u')';
    };
    return d;
}

ActionDescriptor pathForm()
{
    ActionDescriptor d = moveDialog(u"PathForm"_s);
    d.controls << edit(u"ePath"_s, u"path:"_s, u"No Path"_s)
               << edit(u"eSpeed"_s, u"speed:"_s, u"0"_s)
               << edit(u"eStart"_s, u"start position:"_s, u"0"_s);
    d.focusField = u"ePath"_s;
    // Three complete statements, each ending in ';', wrapped in a braced block by withBlock. The
    // gravity form passes its statements without semicolons.
    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        // The braces stand alone, without a blank before them.
        return withBlock(v, u"{"_s, u"}"_s,
            { u"path_index="_s + v.text(u"ePath"_s) + u';',
                u"speed="_s + v.text(u"eSpeed"_s) + u';',
                u"path_position="_s + v.text(u"eStart"_s) + u';' });
    };
    return d;
}

ActionDescriptor gravityForm()
{
    ActionDescriptor d = moveDialog(u"GravityForm"_s);
    d.controls << edit(u"eDir"_s, u"direction:"_s, u"0"_s)
               << edit(u"eGrav"_s, u"gravity:"_s, u"0"_s) << relativeBox();
    d.focusField = u"eDir"_s;
    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        // Unlike the path's, these braces have a blank before them.
        const bool relative = v.isOn(kRelative);
        return withBlock(v, u" {"_s, u" }"_s,
            { u"gravity_direction="_s + v.text(u"eDir"_s)
                    + relativeSuffix(relative, u"gravity_direction"_s),
                u"gravity="_s + v.text(u"eGrav"_s) + relativeSuffix(relative, u"gravity"_s) });
    };
    return d;
}

} // namespace

// This order becomes the order inside actionDescriptors(), which appends each family's list as
// returned.
QList<ActionDescriptor> moveActions()
{
    return { moveForm(), dirSpeedForm(), hSpeedForm(),
        speedVariant(u"VSpeedForm"_s, u"vert. speed:"_s, u"vspeed"_s), moveTowardsForm(),
        pathForm(), gravityForm(), speedVariant(u"FrictionForm"_s, u"friction:"_s, u"friction"_s) };
}

} // namespace zarvane
