/*
 * Checks the code written by the movement dialogs through checkActionCases. The nine direction
 * buttons of MoveForm become a nine-character pattern, and relative settings combine each value
 * with the variable it changes. The path and gravity dialogs write statements on separate lines,
 * wrapped in a braced block when they apply to another instance.
 */
#include "action_cases.h"

using namespace Qt::StringLiterals;

TEST(MoveActions, DirectionPatternAndSpeed)
{
    // Each SpeedButtonN that ends down sets the Nth character to 1, and a later up clears it
    // again, as SpeedButton1 shows. Relative appends +speed after the value, giving -2+speed.
    checkActionCases({
        { "MoveForm", {}, u"action_move(\"000000000\",0);"_s },
        // SpeedButton6 and SpeedButton8: the 6th and 8th characters.
        { "MoveForm", { "SpeedButton6=down", "SpeedButton8=down", "eSpeed=4" },
            u"action_move(\"000001010\",4);"_s },
        { "MoveForm", { "SpeedButton6=down", "SpeedButton8=down", "eSpeed=4", "Relative=on" },
            u"action_move(\"000001010\",4+speed);"_s },
        { "MoveForm", { "SpeedButton5=down" }, u"action_move(\"000010000\",0);"_s },
        { "MoveForm",
            { "SpeedButton1=down", "SpeedButton2=down", "SpeedButton3=down", "SpeedButton4=down",
                "SpeedButton5=down", "SpeedButton6=down", "SpeedButton7=down", "SpeedButton8=down",
                "SpeedButton9=down" },
            u"action_move(\"111111111\",0);"_s },
        { "MoveForm",
            { "SpeedButton1=down", "SpeedButton1=up", "SpeedButton9=down", "rb_object=on",
                "obj_edit=obj_ball", "eSpeed=-2", "Relative=on" },
            u"with(obj_ball) action_move(\"000000001\",-2+speed);"_s },
    });
}

TEST(MoveActions, RelativePrefixesBeforeTheValues)
{
    // Here relative puts the variable first: direction+90, and speed-2, where the value's own
    // minus replaces the plus. An emptied eDir is written empty, giving direction+.
    checkActionCases({
        { "DirSpeedForm", { "rb_other=on", "eDir=90", "eSpeed=-2", "Relative=on" },
            u"with(other) motion_set(direction+90,speed-2);"_s },
        { "DirSpeedForm", { "eDir=90", "eSpeed=-2" }, u"motion_set(90,-2);"_s },
        { "DirSpeedForm", { "eDir=", "Relative=on" }, u"motion_set(direction+,speed+0);"_s },
        { "MoveTowardsForm", { "eX=32", "eY=-16", "eSpeed=4", "Relative=on" },
            u"move_towards_point(x+32,y-16,speed+4)"_s },
        { "MoveTowardsForm", { "rb_other=on" }, u"with(other) move_towards_point(0,0,0)"_s },
    });
}

TEST(MoveActions, SpeedDialogsWriteTheirVariableWithTheSuffix)
{
    checkActionCases({
        { "HSpeedForm", { "eSpeed=3", "Relative=on" }, u"hspeed=3+hspeed"_s },
        // The suffix does not look at the sign.
        { "HSpeedForm", { "eSpeed=-3", "Relative=on" }, u"hspeed=-3+hspeed"_s },
        { "HSpeedForm", {}, u"hspeed=0"_s },
        { "VSpeedForm", { "rb_object=on", "obj_edit=obj_ball", "eSpeed=-4" },
            u"with(obj_ball) vspeed=-4"_s },
        { "VSpeedForm", { "eSpeed=2", "Relative=on" }, u"vspeed=2+vspeed"_s },
        { "FrictionForm", { "eSpeed=0.5" }, u"friction=0.5"_s },
        { "FrictionForm", { "rb_other=on", "eSpeed=1", "Relative=on" },
            u"with(other) friction=1+friction"_s },
    });
}

TEST(MoveActions, PathLinesAndBracesWithoutBlank)
{
    // The unchosen path is written as the text No Path. The braces of the with block sit at the
    // line start with no blank, unlike the gravity block below.
    checkActionCases({
        { "PathForm", {}, u"path_index=No Path;\r\nspeed=0;\r\npath_position=0;\r\n"_s },
        { "PathForm", { "ePath=path0", "eSpeed=2", "eStart=0" },
            u"path_index=path0;\r\nspeed=2;\r\npath_position=0;\r\n"_s },
        { "PathForm", { "rb_other=on", "ePath=path0", "eSpeed=2", "eStart=0" },
            u"with(other) \r\n{\r\npath_index=path0;\r\nspeed=2;\r\npath_position=0;\r\n}"_s },
    });
}

TEST(MoveActions, GravityLinesAndBracesWithBlank)
{
    // Relative gravity appends each variable after its value, and the braces here carry one
    // leading blank.
    checkActionCases({
        { "GravityForm", { "eDir=270", "eGrav=0.5" },
            u"gravity_direction=270\r\ngravity=0.5\r\n"_s },
        { "GravityForm", { "rb_other=on", "eDir=270", "eGrav=0.5", "Relative=on" },
            u"with(other) \r\n {\r\ngravity_direction=270+gravity_direction\r\n"
            u"gravity=0.5+gravity\r\n }"_s },
        // "Object:" keeps its first text "self".
        { "GravityForm", { "rb_object=on" },
            u"with(self) \r\n {\r\ngravity_direction=0\r\ngravity=0\r\n }"_s },
    });
}
