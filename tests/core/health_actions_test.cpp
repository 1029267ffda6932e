/*
 * Checks the code the health actions write. Each case names an action form, lists the field=value
 * settings applied in order, and gives the exact text expected, and checkActionCases runs them.
 * The cases cover relative and absolute health, comparisons with and without "not", the health
 * bar's colours and offsets, and the window caption.
 */
#include "action_cases.h"

using namespace Qt::StringLiterals;

TEST(HealthActions, SetAndAskHealth)
{
    // With Relative on, the signed value is added to health, so -10 gives "health-10" and 5 gives
    // "health+5". Without "not", two spaces follow "if".
    checkActionCases({
        { "HealthForm", { "e_Score=-10", "Relative=on" }, u"health=health-10"_s },
        { "HealthForm", { "e_Score=5", "Relative=on" }, u"health=health+5"_s },
        { "HealthForm", { "e_Score=150" }, u"health=150"_s }, // the range is not enforced
        { "IfHealthValueForm", { "eValue=30", "eOperation=smaller than" }, u"if  (health<30) "_s },
        { "IfHealthValueForm", { "_not=on" }, u"if not (health=0) "_s },
    });
}

TEST(HealthActions, HealthBar)
{
    // Default settings give zero coordinates, background 0 and "green to red"; Relative appends
    // "+x" or "+y" to each coordinate.
    checkActionCases({
        { "DrawHealthbarForm", {}, u"action_draw_health(0,0,0,0,0,\"green to red\");"_s },
        // The suffix follows the value whatever its sign.
        { "DrawHealthbarForm",
            { "eX1=-20", "eY1=-30", "eX2=20", "eY2=-26", "eBack=black", "eBar=white to black",
                "Relative=on" },
            u"action_draw_health(-20+x,-30+y,20+x,-26+y,1,\"white to black\");"_s },
        { "DrawHealthbarForm", { "eBack=aqua", "eBar=aqua" },
            u"action_draw_health(0,0,0,0,16,\"aqua\");"_s },
        // A colour chosen and then "none" again writes 0.
        { "DrawHealthbarForm", { "eBack=teal", "eBack=none" },
            u"action_draw_health(0,0,0,0,0,\"green to red\");"_s },
    });
}

TEST(HealthActions, WindowCaption)
{
    // With all defaults, each of score, lives and health is given a show flag and its caption
    // text.
    checkActionCases({
        { "WindowCaptionForm", {},
            u"action_set_caption(true,\"score:\",false,\"lives:\",false,\"health:\");"_s },
        { "WindowCaptionForm",
            { "eSScore=don't show", "eSCaption=", "eLShow=show", "eLCaption=", "eHCaption=" },
            u"action_set_caption(false,\"\",true,\"\",false,\"\");"_s },
    });
}
