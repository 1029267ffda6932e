/*
 * Checks the code text that the alarm, sleep, time line, message and saved-game forms produce.
 * Each case gives a form, its field settings and the exact text expected. The last test checks the
 * captions and written values of the alarm form's menu.
 */
#include "action_cases.h"

using namespace Qt::StringLiterals;

TEST(TimingActions, AlarmClock)
{
    // With eAlarm unset the default writes index 0, while an explicitly empty eAlarm leaves the
    // brackets empty. Relative adds "+" before the steps unless the steps already start with a
    // plus, so "+30" is not doubled.
    checkActionCases({
        { "AlarmForm", { "eAlarm=Alarm 3", "eSteps=30" }, u"alarm[3]=30"_s },
        { "AlarmForm", { "eAlarm=Alarm 3", "eSteps=30", "Relative=on" },
            u"alarm[3]=alarm[3]+30"_s },
        { "AlarmForm", { "eAlarm=Alarm 3", "eSteps=+30", "Relative=on" },
            u"alarm[3]=alarm[3]+30"_s },
        // Only a leading plus sign suppresses the added one.
        { "AlarmForm", { "eAlarm=Alarm 3", "eSteps=-5", "Relative=on", "rb_other=on" },
            u"with(other) alarm[3]=alarm[3]+-5"_s },
        { "AlarmForm", { "eSteps=", "Relative=on" }, u"alarm[0]=alarm[0]+"_s },
        { "AlarmForm", { "eAlarm=Alarm 7" }, u"alarm[7]=0"_s },
        // Typed without the blank, the seventh character is missing.
        { "AlarmForm", { "eAlarm=Alarm0" }, u"alarm[]=0"_s },
        // The number is one character: the seventh.
        { "AlarmForm", { "eAlarm=Alarm 12" }, u"alarm[1]=0"_s },
        // A text too short to hold a number leaves the brackets empty.
        { "AlarmForm", { "eAlarm=3", "eSteps=10" }, u"alarm[]=10"_s },
        { "AlarmForm", { "eAlarm=" }, u"alarm[]=0"_s },
        { "AlarmForm", { "eAlarm=Alarm \U0001D7DB" }, u"alarm[\U0001D7DB]=0"_s },
    });
}

TEST(TimingActions, SleepTimeLinesMessagesAndGames)
{
    // Only the default sleep setting redraws first. "false" and even "True" drop the redraw and
    // end with CR LF instead. A time line for another instance wraps its two lines in a with block
    // with indented braces, and a missing time line writes No time line. The message goes between
    // quotes as typed. The saved-game forms ignore the applies-to choice.
    checkActionCases({
        { "SleepForm", {}, u"screen_redraw();\r\nsleep(1000);"_s },
        { "SleepForm", { "eRedraw=false" }, u"sleep(1000);\r\n"_s },
        { "SleepForm", { "eRedraw=True", "emillisec=20" }, u"sleep(20);\r\n"_s },
        { "TLForm", { "eTimeline=tl_intro" },
            u"timeline_index=tl_intro\r\ntimeline_position=0\r\n"_s },
        { "TLForm", { "eTimeline=tl_intro", "rb_other=on" },
            u"with(other) \r\n {\r\ntimeline_index=tl_intro\r\ntimeline_position=0\r\n }"_s },
        { "TLForm", { "rb_object=on", "obj_edit=obj_boss" },
            u"with(obj_boss) \r\n {\r\ntimeline_index=No time line\r\ntimeline_position=0\r\n }"_s },
        { "TLPosForm", { "ePosition=10", "Relative=on" },
            u"timeline_position=timeline_position+10"_s },
        { "TLPosForm", { "ePosition=-10", "Relative=on" },
            u"timeline_position=timeline_position-10"_s },
        { "TLPosForm", { "ePosition=", "Relative=on" }, u"timeline_position=timeline_position+"_s },
        { "TLPosForm", { "ePosition=10", "rb_other=on" }, u"with(other) timeline_position=10"_s },
        { "DisplayMessageForm", { "eMessage=Game over" }, u"show_message(\"Game over\");"_s },
        { "DisplayMessageForm", {}, u"show_message(\"\");"_s },
        { "DisplayMessageForm", { "eMessage=say \"hi\"", "rb_other=on" },
            u"show_message(\"say \"hi\"\");"_s },
        { "SaveGameForm", {}, u"game_save(\"savegame\")"_s },
        { "SaveGameForm", { "rb_other=on", "eFilename=slot1" }, u"game_save(\"slot1\")"_s },
        { "LoadGameForm", { "rb_object=on" }, u"game_load(\"savegame\")"_s },
    });
}

TEST(TimingActions, AlarmMenuWritesTheNumberAsSeventhCharacter)
{
    // ASSERT stops the test when no such form is found, before the result is used.
    const zarvane::ActionDescriptor *alarm = zarvane::findAction(u"AlarmForm"_s);
    ASSERT_NE(alarm, nullptr);
    const QList<zarvane::MenuItem> menu = alarm->control(u"eAlarm"_s)->menu;
    ASSERT_EQ(menu.size(), 8);
    // The first caption has no blank; what it writes has one.
    EXPECT_EQ(menu[0].caption, u"Alarm0"_s);
    // Item i writes "Alarm i", which puts the digit in seventh place, where the alarm form reads
    // it.
    for (int i = 0; i < menu.size(); ++i)
        EXPECT_EQ(menu[i].writes, u"Alarm %1"_s.arg(i));
}
