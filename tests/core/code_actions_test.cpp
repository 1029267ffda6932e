/*
 * Checks the code text that the script, variable, if-variable, draw-variable and comment dialogs
 * write for given control values. Each case passed to checkActionCases names a dialog, lists
 * control=value settings and gives the expected text, or std::nullopt when the dialog writes
 * nothing.
 */
#include "action_cases.h"

using namespace Qt::StringLiterals;

// Argument fields are read in order, and the first empty one ends the list. In the first case arg2
// is empty, so arg3=5 is dropped. With only arg1 set, arg0 is already empty, so no argument is
// written. When all ten fields are filled, all ten appear.
TEST(CodeActions, ScriptArgumentsStopAtTheFirstEmptyField)
{
    checkActionCases({
        { "ScriptForm",
            { "rb_other=on", "script_name=scr_hit", "arg0=10", "arg1=other.x", "arg3=5",
                "return=res" },
            u"with(other) res=scr_hit(10,other.x);"_s },
        { "ScriptForm", { "script_name=scr_init" }, u"scr_init();"_s },
        { "ScriptForm", { "script_name=scr_init", "arg1=7" }, u"scr_init();"_s },
        { "ScriptForm",
            { "script_name=s", "arg0=a0", "arg1=a1", "arg2=a2", "arg3=a3", "arg4=a4", "arg5=a5",
                "arg6=a6", "arg7=a7", "arg8=a8", "arg9=a9" },
            u"s(a0,a1,a2,a3,a4,a5,a6,a7,a8,a9);"_s },
        // No script name: nothing is written, whatever else is filled.
        { "ScriptForm", { "arg0=1", "return=r" }, std::nullopt },
    });
}

// With CheckBox on, the text is name=name+value, except that a value starting with a minus takes
// the plus's place, so -5 gives hp-5. Any other value, empty or +3, follows the plus unchanged.
// The other choice prefixes the name with other. rather than wrapping it in with(other).
TEST(CodeActions, VariableAbsoluteAndRelative)
{
    checkActionCases({
        { "VariableForm", { "v_edit=score", "nv_edit=10" }, u"score=10;"_s },
        { "VariableForm", { "rb_other=on", "v_edit=hp", "nv_edit=-5", "CheckBox=on" },
            u"other.hp=other.hp-5;"_s },
        { "VariableForm",
            { "rb_object=on", "obj_edit=obj_door", "v_edit=open", "nv_edit=1", "CheckBox=on" },
            u"obj_door.open=obj_door.open+1;"_s },
        { "VariableForm", { "v_edit=a", "CheckBox=on" }, u"a=a+;"_s },
        { "VariableForm", { "v_edit=a", "nv_edit=+3", "CheckBox=on" }, u"a=a++3;"_s },
        // The object's name is used unchanged, an empty one included.
        { "VariableForm", { "rb_object=on", "obj_edit=", "v_edit=x", "nv_edit=5" }, u".x=5;"_s },
        // Back to Self after an object was named: no prefix.
        { "VariableForm", { "rb_object=on", "obj_edit=o", "rb_self=on", "v_edit=a", "nv_edit=1" },
            u"a=1;"_s },
    });
}

// The head ends with a blank so that a statement can follow it. Without _not, the word's place
// stays empty, which leaves two blanks after if. A missing operation reads as = and a missing
// value reads as 0.
TEST(CodeActions, IfVariableHead)
{
    checkActionCases({
        { "IfVarValueForm", { "eVariable=lives", "eOperation=smaller than", "eValue=1", "_not=on" },
            u"if not (lives<1) "_s },
        { "IfVarValueForm", { "eVariable=lives", "eOperation=smaller than", "eValue=1" },
            u"if  (lives<1) "_s },
        { "IfVarValueForm", { "rb_other=on", "eVariable=state", "eValue=2" },
            u"with(other) if  (state=2) "_s },
        { "IfVarValueForm", { "eVariable=a", "eOperation=larger than" }, u"if  (a>0) "_s },
    });
}

// In relative mode each coordinate follows x or y with its own sign kept: -8 gives y-8. An
// explicitly emptied eX gives x+, while an eY that was never set reads 0. An empty comment still
// writes the slashes and the blank.
TEST(CodeActions, DrawVariableAndComment)
{
    checkActionCases({
        { "DrawVariableForm", { "eVariable=score", "eX=10", "eY=20" },
            u"draw_text(10,20,score)"_s },
        { "DrawVariableForm", { "eVariable=score", "eX=16", "eY=-8", "Relative=on" },
            u"draw_text(x+16,y-8,score)"_s },
        { "DrawVariableForm", { "eVariable=v", "eX=", "Relative=on" }, u"draw_text(x+,y+0,v)"_s },
        { "DrawVariableForm", { "eVariable=v", "eX=-3", "eY=-3", "Relative=on", "rb_other=on" },
            u"with(other) draw_text(x-3,y-3,v)"_s },
        { "CommentForm", { "eComment=move the player" }, u"// move the player"_s },
        { "CommentForm", {}, u"// "_s },
    });
}
