/*
 * Checks the question dialogs, which write an if or repeat head. How NOT is expressed differs by
 * dialog: either not after if, or =false at the end. Defaults such as No object, 16,16 or 2 sides
 * are written into the code. The last test reads descriptors and a DialogState directly.
 */
#include "action_cases.h"

using namespace Qt::StringLiterals;

TEST(QuestionActions, CollisionAndObjectQuestions)
{
    // QColAtForm reverses QColFreeForm. With all objects it writes if not place_empty without NOT,
    // and with NOT and the default objects it writes if place_free. Absolute values are written
    // bare, relative ones as x+value.
    checkActionCases({
        { "QColFreeForm", { "rb_other=on", "eX=-8", "Relative=on" },
            u"with(other) if place_free(x-8,y+0)"_s },
        { "QColFreeForm", { "eX=", "Relative=on" }, u"if place_free(x+,y+0)"_s },
        { "QColFreeForm", { "eX=-8" }, u"if place_free(-8,0)"_s },
        { "QColFreeForm", { "_not=on", "eObjects=all objects" }, u"if not place_empty(0,0)"_s },
        // NOT reversed.
        { "QColAtForm", { "eX=16", "eY=32", "eObjects=all objects" },
            u"if not place_empty(16,32)"_s },
        { "QColAtForm", { "_not=on" }, u"if place_free(0,0)"_s },
        { "QObjAtForm", { "eObject=obj_wall", "eY=-4", "Relative=on", "_not=on" },
            u"if not position_meeting(x+0,y-4,obj_wall)"_s },
        { "QObjAtForm", { "rb_object=on", "obj_edit=" },
            u"with() if position_meeting(0,0,No object)"_s },
        { "QAlignedForm", { "rb_object=on", "obj_edit=obj_player", "eX=32", "eY=32" },
            u"with(obj_player) if place_snapped(32,32)=true"_s },
        { "QAlignedForm", { "_not=on" }, u"if place_snapped(16,16)=false"_s },
    });
}

TEST(QuestionActions, InstanceCountChanceAndOneFieldQuestions)
{
    // QInstNumForm leaves two blanks after if when NOT is off, and writes =, > or < for the
    // operation. The mouse field gets an mb_ prefix, the dice default is 2 sides, and repeat
    // defaults to 1.
    checkActionCases({
        { "QInstNumForm", {}, u"if  (instance_number(No object)=0) "_s },
        { "QInstNumForm", { "eObject=obj_enemy", "eOperation=larger than" },
            u"if  (instance_number(obj_enemy)>0) "_s },
        { "QInstNumForm",
            { "eObject=obj_enemy", "eOperation=smaller than", "_not=on", "eNumber=3" },
            u"if not (instance_number(obj_enemy)<3) "_s },
        { "QDiceForm", { "edit=3" }, u"if (ceil(random(3))=true) "_s },
        { "QDiceForm", { "_not=on" }, u"if (ceil(random(2))=false) "_s },
        { "QQuestionForm", {}, u"if show_question(\"\")=true"_s },
        { "QQuestionForm", { "edit=Play \"again\"?", "_not=on" },
            u"if show_question(\"Play \"again\"?\")=false"_s },
        { "QExpressionForm", { "edit=x>room_width", "_not=on" }, u"if (x>room_width)=false"_s },
        { "QMouseForm", {}, u"if mouse_check_button(mb_left)=true"_s },
        { "QMouseForm", { "edit=right" }, u"if mouse_check_button(mb_right)=true"_s },
        { "QMouseForm", { "edit=none", "_not=on" }, u"if mouse_check_button(mb_none)=false"_s },
        { "QMouseForm", { "edit=middle" }, u"if mouse_check_button(mb_middle)=true"_s },
        { "RepeatForm", { "eRepeat=5" }, u"repeat(5) "_s },
        { "RepeatForm", {}, u"repeat(1) "_s },
    });
}

TEST(QuestionActions, DerivedDialogsKeepTheirOwnFields)
{
    // A question dialog does not change its base's field, and the mouse
    // field only takes its menu's choices.
    const zarvane::ActionDescriptor *dice = zarvane::findAction(u"QDiceForm"_s);
    const zarvane::ActionDescriptor *mouse = zarvane::findAction(u"QMouseForm"_s);
    ASSERT_TRUE(dice && mouse);
    // The field named edit in the dice dialog carries its own label, sides:, and stays a free-text
    // Edit.
    EXPECT_EQ(dice->control(u"edit"_s)->label, u"sides:"_s);
    EXPECT_EQ(dice->control(u"edit"_s)->kind, zarvane::ControlKind::Edit);
    zarvane::DialogState state(*mouse);
    // Left with a capital is not a menu choice, so it is refused and the default mb_left remains.
    EXPECT_FALSE(state.assign(u"edit"_s, u"Left"_s).isEmpty());
    EXPECT_EQ(state.accept(), u"if mouse_check_button(mb_left)=true"_s);
}
