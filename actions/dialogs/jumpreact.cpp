/*
 * Builds the descriptors of the "Jump" and "React" dialogs. dialog() gives a bare descriptor with
 * only a name, which each builder fills with controls and a generate lambda. snapForm and
 * reverseForm are parameterised so that one builder serves two dialogs each. The move-contact and
 * bounce dialogs share the two object menu items, and againstSolid picks the call suffix from
 * them.
 */
#include "actions/core/controls.h"
#include "actions/core/gmlrules.h"
#include "actions/dialogs/families.h"

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

// Only the name is set; all other fields keep their defaults.
ActionDescriptor dialog(const QString &name)
{
    ActionDescriptor d;
    d.name = name;
    return d;
}

MenuItem solidObjects()
{
    return item(u"solidobjects1"_s, u"solid objects"_s);
}

MenuItem allObjects()
{
    return item(u"allobjects1"_s, u"all objects"_s);
}

// Any text other than exactly "solid objects" selects the call for all objects.
QString againstSolid(const FieldValues &v)
{
    return v.text(u"eAgainst"_s) == u"solid objects" ? u"solid("_s : u"all("_s;
}

ActionDescriptor jumpPosForm()
{
    ActionDescriptor d = dialog(u"JumpPosForm"_s);
    d.controls << edit(u"eX"_s, u"x:"_s, u"0"_s) << edit(u"eY"_s, u"y:"_s, u"0"_s) << relativeBox();
    d.focusField = u"eX"_s;
    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        // The two assignments are passed to withBlock with the brace strings " {" and " }".
        return withBlock(v, u" {"_s, u" }"_s,
            { u"x="_s + relativeField(v, u"eX"_s, u"x"_s),
                u"y="_s + relativeField(v, u"eY"_s, u"y"_s) });
    };
    return d;
}

ActionDescriptor jumpStartForm()
{
    ActionDescriptor d = dialog(u"JumpStartForm"_s);
    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        return withBlock(v, u" {"_s, u" }"_s, { u"x=xstart;"_s, u"y=ystart;"_s });
    };
    return d;
}

// "Jump to a random position" and "Snap to a grid": the same two fields
// with other defaults and another call.
ActionDescriptor snapForm(const QString &name, const QString &defaultSnap, const QString &call)
{
    ActionDescriptor d = dialog(name);
    // Both edits share one default: "0" for the random jump, "16" for the grid snap.
    d.controls << edit(u"eX"_s, u"snap hor:"_s, defaultSnap)
               << edit(u"eY"_s, u"snap vert:"_s, defaultSnap);
    d.focusField = u"eX"_s;
    // The call name is captured by value, so each descriptor keeps its own; the grid snap defaults
    // give the prefix, then "move_snap(16,16);".
    d.generate = [call](const FieldValues &v) -> std::optional<QString> {
        return v.withPrefix() + call + u'(' + v.text(u"eX"_s) + u',' + v.text(u"eY"_s) + u");"_s;
    };
    return d;
}

ActionDescriptor reverseForm(const QString &name, const QString &statement)
{
    ActionDescriptor d = dialog(name);
    // The statement is captured by value; RevHorForm writes the prefix followed by "hspeed*=-1".
    d.generate = [statement](const FieldValues &v) -> std::optional<QString> {
        return v.withPrefix() + statement;
    };
    return d;
}

ActionDescriptor moveContactForm()
{
    ActionDescriptor d = dialog(u"MoveContactForm"_s);
    d.controls << edit(u"eDir"_s, u"direction:"_s, u"0"_s)
               << edit(u"eMax"_s, u"maximum:"_s, u"-1"_s)
               << choice(u"eAgainst"_s, u"against:"_s, u"solid objects"_s, u"button"_s,
                      u"PopupMenu"_s, { solidObjects(), allObjects() });
    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        // With the defaults this writes the prefix, then "move_contact_solid(0,-1);".
        return v.withPrefix() + u"move_contact_"_s + againstSolid(v) + v.text(u"eDir"_s) + u','
            + v.text(u"eMax"_s) + u");"_s;
    };
    return d;
}

ActionDescriptor bounceForm()
{
    ActionDescriptor d = dialog(u"BounceForm"_s);
    // Both menus are typed choices, so their text is matched exactly by the generator.
    d.controls << typedChoice(u"ePrecise"_s, u"precise:"_s, u"not precisely"_s, u"SpeedButton1"_s,
        u"PopupMenu1"_s,
        { item(u"notprecisely1"_s, u"not precisely"_s), item(u"precisely1"_s, u"precisely"_s) })
               << typedChoice(u"eAgainst"_s, u"against:"_s, u"solid objects"_s, u"button"_s,
                      u"PopupMenu2"_s, { solidObjects(), allObjects() });
    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        // Only the exact text "precisely" gives true; the defaults write the prefix, then
        // "move_bounce_solid(false);".
        const bool precise = v.text(u"ePrecise"_s) == u"precisely";
        return v.withPrefix() + u"move_bounce_"_s + againstSolid(v)
            + (precise ? u"true"_s : u"false"_s) + u");"_s;
    };
    return d;
}

} // namespace

QList<ActionDescriptor> jumpReactActions()
{
    // The eight descriptors in the order listed; snapForm and reverseForm each appear twice with
    // different arguments.
    return { jumpPosForm(), jumpStartForm(),
        snapForm(u"JumpRandomForm"_s, u"0"_s, u"move_random"_s),
        snapForm(u"SnapGridForm"_s, u"16"_s, u"move_snap"_s),
        reverseForm(u"RevHorForm"_s, u"hspeed*=-1"_s),
        reverseForm(u"RevVertForm"_s, u"vspeed*=-1"_s), moveContactForm(), bounceForm() };
}

} // namespace zarvane
