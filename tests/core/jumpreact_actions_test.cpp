/*
 * Each test hands checkActionCases a list of cases: a dialog name, field settings applied in order
 * as "field=value", and the exact code text the dialog should write. The cases cover relative
 * offsets, wrapping in with(other) or with(object), fields left empty, and choices matched on
 * their exact text.
 */
#include "action_cases.h"

using namespace Qt::StringLiterals;

TEST(JumpActions, PositionBlocks)
{
    // An emptied field is written as empty text (x=x+), while an untouched one keeps its default
    // (y=y+0). A relative value with its own minus sign replaces the plus, so eY=-8 gives y-8.
    checkActionCases({
        { "JumpPosForm", { "eX=16", "eY=-8", "Relative=on" }, u"x=x+16\r\ny=y-8\r\n"_s },
        { "JumpPosForm", { "rb_other=on", "eX=16", "eY=-8" },
            u"with(other) \r\n {\r\nx=16\r\ny=-8\r\n }"_s },
        { "JumpPosForm", { "eX=", "Relative=on" }, u"x=x+\r\ny=y+0\r\n"_s },
        { "JumpStartForm", {}, u"x=xstart;\r\ny=ystart;\r\n"_s },
        { "JumpStartForm", { "rb_object=on", "obj_edit=obj_player" },
            u"with(obj_player) \r\n {\r\nx=xstart;\r\ny=ystart;\r\n }"_s },
    });
}

TEST(JumpActions, RandomAndSnap)
{
    checkActionCases({
        { "JumpRandomForm", {}, u"move_random(0,0);"_s },
        { "JumpRandomForm", { "rb_other=on", "eX=8", "eY=" }, u"with(other) move_random(8,);"_s },
        { "SnapGridForm", {}, u"move_snap(16,16);"_s },
        { "SnapGridForm", { "eX=32", "eY=8" }, u"move_snap(32,8);"_s },
    });
}

TEST(ReactActions, ReverseDirection)
{
    // An object chosen with an empty name still wraps the statement, giving with().
    checkActionCases({
        { "RevHorForm", { "rb_other=on" }, u"with(other) hspeed*=-1"_s },
        { "RevHorForm", { "rb_object=on", "obj_edit=" }, u"with() hspeed*=-1"_s },
        { "RevVertForm", {}, u"vspeed*=-1"_s },
    });
}

TEST(ReactActions, ContactAndBounceCompareExactly)
{
    checkActionCases({
        { "MoveContactForm", { "eDir=270" }, u"move_contact_solid(270,-1);"_s },
        { "MoveContactForm", { "eDir=270", "eAgainst=all objects", "eMax=12" },
            u"move_contact_all(270,12);"_s },
        { "MoveContactForm", { "eAgainst=all objects", "eAgainst=solid objects" },
            u"move_contact_solid(0,-1);"_s },
        { "BounceForm", {}, u"move_bounce_solid(false);"_s },
        { "BounceForm", { "ePrecise=precisely", "eAgainst=all objects", "rb_other=on" },
            u"with(other) move_bounce_all(true);"_s },
        // Both fields take typing; only the exact texts select "true" and "solid".
        { "BounceForm", { "ePrecise=Precisely" }, u"move_bounce_solid(false);"_s },
        { "BounceForm", { "ePrecise=precisely ", "eAgainst=Solid objects" },
            u"move_bounce_all(false);"_s },
        { "BounceForm", { "eAgainst=" }, u"move_bounce_all(false);"_s },
    });
}
