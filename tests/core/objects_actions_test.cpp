/*
 * Checks the object, sprite, sound and room dialogs. Most tests go through checkActionCases, where
 * std::nullopt means the dialog inserts nothing. The last test drives DialogState directly: assign
 * gives an empty result when it takes a value and a non-empty one when it refuses it, values()
 * exposes derived numbers, and accept() builds the code.
 */
#include "action_cases.h"

using namespace Qt::StringLiterals;

TEST(ObjectActions, CreateChangeAndDestroy)
{
    // These dialogs spell the flag relative in lower case. An untouched eX is written as 0, so
    // relative gives x+0. ChangeObjForm writes false until ePerform is set.
    checkActionCases({
        { "CreateObjForm", { "eObject=obj_bullet", "eY=-16", "relative=on" },
            u"instance_create(x+0,y-16,obj_bullet);"_s },
        { "CreateObjForm", { "eObject=obj_a", "eX=", "eY=", "relative=on" },
            u"instance_create(x+,y+,obj_a);"_s },
        { "CreateObjForm", { "eObject=obj_a", "eX=-3", "rb_object=on", "obj_edit=obj_spawner" },
            u"with(obj_spawner) instance_create(-3,0,obj_a);"_s },
        // No object: nothing is inserted, whatever else is set.
        { "CreateObjForm", { "eX=5", "relative=on" }, std::nullopt },
        { "ChangeObjForm", { "rb_other=on", "eChange=obj_explosion", "ePerform=true" },
            u"with(other) instance_change(obj_explosion,true);"_s },
        { "ChangeObjForm", { "eChange=obj_b" }, u"instance_change(obj_b,false);"_s },
        { "ChangeObjForm", { "ePerform=true" }, std::nullopt },
        { "DestroyObjform", { "rb_other=on" }, u"with(other) instance_destroy();"_s },
        { "DestroyObjform", {}, u"instance_destroy();"_s },
        { "DestroyPosForm", { "eX=mouse_x", "eY=mouse_y" },
            u"position_destroy(mouse_x,mouse_y);"_s },
        { "DestroyPosForm", { "eX=-1", "eY=2", "relative=on", "rb_other=on" },
            u"with(other) position_destroy(x-1,y+2);"_s },
    });
}

TEST(ObjectActions, ChangeTheSpriteWritesOneOrTwoLines)
{
    // The sprite dialog names its target with a prefix such as other. instead of a with block. An
    // emptied eScale drops the image_scale line, while the untouched scale writes image_scale=1.
    checkActionCases({
        { "ChangeSprForm", { "rb_other=on", "eSprite=spr_hurt" },
            u"other.sprite_index=spr_hurt\r\nother.image_scale=1"_s },
        { "ChangeSprForm", { "eSprite=spr_hurt", "eScale=" }, u"sprite_index=spr_hurt"_s },
        { "ChangeSprForm", { "rb_object=on", "obj_edit=obj_hero", "eSprite=spr_a", "eScale=2" },
            u"obj_hero.sprite_index=spr_a\r\nobj_hero.image_scale=2"_s },
    });
}

TEST(ObjectActions, SoundsIgnoreTheHiddenAppliesTo)
{
    // Sound dialogs write no with() whatever applies-to says. eLoop=true switches to sound_loop,
    // and _not puts not between if and the condition.
    checkActionCases({
        { "PlaySoundForm", { "eSound=snd_jump" }, u"sound_play(snd_jump)"_s },
        { "PlaySoundForm", { "eSound=snd_jump", "eLoop=true" }, u"sound_loop(snd_jump)"_s },
        { "PlaySoundForm", { "eSound=snd_jump", "rb_object=on", "obj_edit=o" },
            u"sound_play(snd_jump)"_s },
        { "StopSoundForm", { "eSound=snd_music", "rb_other=on" }, u"sound_stop(snd_music)"_s },
        { "IfSoundPlayForm", {}, u"if (sound_isplaying(No sound))"_s },
        { "IfSoundPlayForm", { "eSound=snd_music", "_not=on" },
            u"if not (sound_isplaying(snd_music))"_s },
    });
}

TEST(ObjectActions, RoomStatementAndTransition)
{
    // A chosen transition adds a second line with its number; for example, Create from left is 1
    // and Interlaced from bottom is 17.
    checkActionCases({
        { "GoPrevRoomForm", {}, u"room_goto_previous()"_s },
        { "GoNextRoomForm", { "eTransition=Create from left" },
            u"room_goto_next()\r\ntransition_kind=1"_s },
        { "RoomRestartForm", {}, u"room_restart()"_s },
        { "GoDiffRoomForm", { "eRoom=rm_level2", "eTransition=Push from left" },
            u"room_goto(rm_level2)\r\ntransition_kind=10"_s },
        { "GoDiffRoomForm", {}, u"room_goto()"_s },
        { "GoPrevRoomForm", { "eTransition=Shift from top" },
            u"room_goto_previous()\r\ntransition_kind=8"_s },
        { "GoPrevRoomForm", { "eTransition=Interlaced from bottom" },
            u"room_goto_previous()\r\ntransition_kind=17"_s },
        // Back to "<no effect>": the statement alone.
        { "RoomRestartForm", { "eTransition=Shift from bottom", "eTransition=<no effect>" },
            u"room_restart()"_s },
    });
}

TEST(ObjectActions, TransitionNumbersFollowTheMenuOrder)
{
    const zarvane::ActionDescriptor *room = zarvane::findAction(u"GoNextRoomForm"_s);
    ASSERT_NE(room, nullptr);
    const zarvane::ControlSpec *transition = room->control(u"eTransition"_s);
    ASSERT_NE(transition, nullptr);
    // Eighteen entries, so the numbers run from 0 to 17 in menu order.
    ASSERT_EQ(transition->menu.size(), 18);
    for (int i = 0; i < 18; ++i) {
        const zarvane::MenuItem &item = transition->menu[i];
        // A fresh state for each entry, so no earlier choice carries over.
        zarvane::DialogState state(*room);
        ASSERT_TRUE(state.assign(u"eTransition"_s, item.caption).isEmpty());
        EXPECT_EQ(state.values().number(u"transition"_s), i) << item.caption.toStdString();
    }
    // A typed text is refused: the field is read-only and keeps its choice.
    zarvane::DialogState state(*room);
    // A non-empty result means the value was refused, and accept() then writes no transition line.
    EXPECT_FALSE(state.assign(u"eTransition"_s, u"Fade"_s).isEmpty());
    EXPECT_EQ(state.accept(), u"room_goto_next()"_s);
}
