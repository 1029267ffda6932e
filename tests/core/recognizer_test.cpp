#include "actions/core/palette.h"
#include "actions/recognizer/recognizer.h"
#include "bench/gmlcorpus.h"
#include "cli/commandline.h"

#include <gtest/gtest.h>

#include <random>

using namespace zarvane;
using namespace Qt::StringLiterals;

namespace {

QList<ActionReading> recognized(const QStringList &lines)
{
    return ActionRecognizer::instance().recognize(lines);
}

// What --action writes, as lines: CR LF between them, one final CR LF allowed.
QStringList linesOfAction(const QString &text)
{
    QStringList lines = text.split(u"\r\n"_s);
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString describe(const ActionReading &r)
{
    QString s = u"%1-%2 %3"_s.arg(r.firstLine + 1).arg(r.lastLine + 1).arg(r.action);
    for (const ControlValue &v : r.values)
        s += u' ' + v.control + u'=' + v.value;
    return s;
}

// The readings of the lines, each described as above, joined by " | ".
std::string readingsOf(const QStringList &lines)
{
    QStringList described;
    for (const ActionReading &r : recognized(lines))
        described << describe(r);
    return described.join(u" | "_s).toStdString();
}

// Every reading replays: --action with its name and values writes its lines,
// each as it stands after the user's indentation. Spans are in text order
// and do not overlap.
void expectReadingsReplay(const QList<ActionReading> &readings, const QStringList &lines)
{
    int next = 0;
    for (const ActionReading &r : readings) {
        SCOPED_TRACE(describe(r).toStdString());
        EXPECT_GE(r.firstLine, next);
        EXPECT_LE(r.firstLine, r.lastLine);
        next = r.lastLine + 1;
        const std::optional<QString> text = replayReading(r);
        ASSERT_TRUE(text.has_value());
        const QStringList written = linesOfAction(*text);
        ASSERT_EQ(written.size(), r.lastLine - r.firstLine + 1);
        for (int i = 0; i < written.size(); ++i) {
            const QString &line = lines[r.firstLine + i];
            EXPECT_TRUE(
                line.endsWith(written[i]) && indentLength(line) >= line.size() - written[i].size())
                << line.toStdString() << " | " << written[i].toStdString();
        }
    }
}

qsizetype coveredLines(const QList<ActionReading> &readings)
{
    qsizetype covered = 0;
    for (const ActionReading &r : readings)
        covered += r.lastLine - r.firstLine + 1;
    return covered;
}

std::optional<QString> actionText(const QStringList &arguments)
{
    const CommandResult r = runAction(arguments);
    if (r.exitCode != 0 || r.out.isEmpty())
        return std::nullopt;
    return QString::fromUtf8(r.out);
}

} // namespace

// Each palette action's text with first-use values reads back as that
// action, on one span, with values that write it again. Where an earlier
// action of the palette writes the same text, the earlier one is read.
TEST(Recognizer, EveryActionWithFirstUseValuesReadsBackAsItself)
{
    const QHash<QString, QString> earlierWithSameText {
        // "if not place_free(0,0)": the collision question with NOT unchecked
        // is the collision-free one with NOT checked.
        { u"Image45"_s, u"Image23"_s },
    };
    for (const PaletteIcon &icon : paletteIcons()) {
        const std::optional<QString> text = actionText({ icon.name });
        if (!text)
            continue; // writes nothing on first use (an empty script or object name)
        SCOPED_TRACE(icon.name.toStdString() + " " + text->toStdString());
        const QStringList lines = linesOfAction(*text);
        const QList<ActionReading> readings = recognized(lines);
        ASSERT_EQ(readings.size(), 1);
        EXPECT_EQ(readings[0].firstLine, 0);
        EXPECT_EQ(readings[0].lastLine, lines.size() - 1);
        const PaletteIcon *expected
            = findPaletteIcon(earlierWithSameText.value(icon.name, icon.name));
        EXPECT_EQ(readings[0].icon, expected->name);
        EXPECT_EQ(readings[0].action,
            expected->action == PaletteAction::Dialog ? expected->target : expected->name);
        expectReadingsReplay(readings, lines);
    }
}

// The texts that the actions' descriptions give as examples, and the edge
// cases they name, each read back as one reading (FIRST-LAST NAME values).
// Where several actions write a text, the one writing the most characters
// of its own is read, then the earliest in the palette.
TEST(Recognizer, ReadsTheDocumentedExamples)
{
    struct Row {
        const char *name;
        QStringList lines;
        QStringList readings;
    };
    const Row rows[] = {
        { "direction and speed", { "motion_set(90,4);" }, { "1-1 DirSpeedForm eDir=90 eSpeed=4" } },
        { "relative from other", { "with(other) motion_set(direction+90,speed-2);" },
            { "1-1 DirSpeedForm rb_other=on eDir=90 eSpeed=-2 Relative=on" } },
        { "relative with an empty field", { "motion_set(direction+,speed+0);" },
            { "1-1 DirSpeedForm eDir= eSpeed=0 Relative=on" } },
        { "suffix ignores the sign", { "hspeed=-3+hspeed" },
            { "1-1 HSpeedForm eSpeed=-3 Relative=on" } },
        { "object prefix", { "with(obj_ball) vspeed=-4" },
            { "1-1 VSpeedForm rb_object=on obj_edit=obj_ball eSpeed=-4" } },
        { "empty object name", { "with() hspeed*=-1" },
            { "1-1 RevHorForm rb_object=on obj_edit=" } },
        { "direction buttons", { "action_move(\"000001010\",4);" },
            { "1-1 MoveForm SpeedButton6=down SpeedButton8=down eSpeed=4" } },
        { "path block for other",
            { "with(other) ", "{", "path_index=path0;", "speed=2;", "path_position=0;", "}" },
            { "1-6 PathForm rb_other=on ePath=path0 eSpeed=2 eStart=0" } },
        { "gravity block, relative",
            { "with(other) ", " {", "gravity_direction=270+gravity_direction",
                "gravity=0.5+gravity", " }" },
            { "1-5 GravityForm rb_other=on eDir=270 eGrav=0.5 Relative=on" } },
        { "jump to the start for an object",
            { "with(obj_player) ", " {", "x=xstart;", "y=ystart;", " }" },
            { "1-5 JumpStartForm rb_object=on obj_edit=obj_player" } },
        { "two lines as one action rather than two", { "x=xstart;", "y=ystart;" },
            { "1-2 JumpStartForm" } },
        { "jump relative", { "x=x+16", "y=y-8" }, { "1-2 JumpPosForm eX=16 eY=-8 Relative=on" } },
        { "typed menu fields", { "with(other) move_bounce_all(true);" },
            { "1-1 BounceForm rb_other=on ePrecise=precisely eAgainst=all objects" } },
        { "read-only menu field", { "move_contact_all(270,12);" },
            { "1-1 MoveContactForm eDir=270 eMax=12 eAgainst=all objects" } },
        { "variable of other", { "other.hp=other.hp-5;" },
            { "1-1 VariableForm rb_other=on v_edit=hp nv_edit=-5 CheckBox=on" } },
        { "variable of an object", { "obj_door.open=obj_door.open+1;" },
            { "1-1 VariableForm rb_object=on obj_edit=obj_door v_edit=open nv_edit=1 "
              "CheckBox=on" } },
        { "only a minus suppresses the plus", { "a=a++3;" },
            { "1-1 VariableForm v_edit=a nv_edit=+3 CheckBox=on" } },
        { "script with result", { "with(other) res=scr_hit(10,other.x);" },
            { "1-1 ScriptForm rb_other=on script_name=scr_hit arg0=10 arg1=other.x return=res" } },
        { "lives question", { "if  (lives<1) " },
            { "1-1 IfLivesValueForm eValue=1 eOperation=smaller than" } },
        { "variable question", { "with(other) if  (state=2) " },
            { "1-1 IfVarValueForm rb_other=on eVariable=state eValue=2" } },
        { "draw a variable", { "draw_text(10,20,score)" },
            { "1-1 DrawVariableForm eVariable=score eX=10 eY=20" } },
        { "comment", { "// move the player" }, { "1-1 CommentForm eComment=move the player" } },
        { "empty comment", { "// " }, { "1-1 CommentForm eComment=" } },
        { "instance with empty coordinates", { "instance_create(x+,y+,obj_a);" },
            { "1-1 CreateObjForm eObject=obj_a eX= eY= relative=on" } },
        { "sprite of an object", { "obj_hero.sprite_index=spr_hurt", "obj_hero.image_scale=1" },
            { "1-2 ChangeSprForm rb_object=on obj_edit=obj_hero eSprite=spr_hurt eScale=1" } },
        { "sprite without scale", { "sprite_index=spr_hurt" },
            { "1-1 ChangeSprForm eSprite=spr_hurt eScale=" } },
        { "room with transition", { "room_goto(rm_level2)", "transition_kind=10" },
            { "1-2 GoDiffRoomForm eRoom=rm_level2 eTransition=Push from left" } },
        { "sound question", { "if (sound_isplaying(No sound))" },
            { "1-1 IfSoundPlayForm eSound=No sound" } },
        { "alarm, relative", { "with(other) alarm[3]=alarm[3]+-5" },
            { "1-1 AlarmForm rb_other=on eSteps=-5 eAlarm=Alarm 3 Relative=on" } },
        { "alarm of a short text", { "alarm[]=30" }, { "1-1 AlarmForm eSteps=30 eAlarm=" } },
        { "sleep with redraw", { "screen_redraw();", "sleep(1000);" },
            { "1-2 SleepForm emillisec=1000" } },
        { "sleep without redraw", { "sleep(1000);" },
            { "1-1 SleepForm emillisec=1000 eRedraw=false" } },
        { "time line for other",
            { "with(other) ", " {", "timeline_index=tl_intro", "timeline_position=0", " }" },
            { "1-5 TLForm rb_other=on eTimeline=tl_intro ePosition=0" } },
        { "time line position", { "timeline_position=timeline_position-10" },
            { "1-1 TLPosForm ePosition=-10 Relative=on" } },
        { "empty message", { "show_message(\"\");" }, { "1-1 DisplayMessageForm eMessage=" } },
        { "collision free", { "with(other) if place_free(x-8,y+0)" },
            { "1-1 QColFreeForm rb_other=on eX=-8 eY=0 Relative=on" } },
        { "object at a position", { "if not position_meeting(x+0,y-4,obj_wall)" },
            { "1-1 QObjAtForm eObject=obj_wall eX=0 eY=-4 Relative=on _not=on" } },
        { "number of instances", { "if  (instance_number(obj_enemy)>0) " },
            { "1-1 QInstNumForm eObject=obj_enemy eNumber=0 eOperation=larger than" } },
        { "question", { "if show_question(\"Play again?\")=true" },
            { "1-1 QQuestionForm edit=Play again?" } },
        { "expression", { "if (x>room_width)=false" },
            { "1-1 QExpressionForm edit=x>room_width _not=on" } },
        { "mouse button", { "if mouse_check_button(mb_right)=true" },
            { "1-1 QMouseForm edit=right" } },
        { "aligned", { "with(obj_player) if place_snapped(32,32)=true" },
            { "1-1 QAlignedForm rb_object=on obj_edit=obj_player eX=32 eY=32" } },
        { "repeat", { "repeat(5) " }, { "1-1 RepeatForm eRepeat=5" } },
        { "sprite, relative", { "draw_sprite(spr_ball,-1,x+8,y-4)" },
            { "1-1 DrawSpriteForm eSprite=spr_ball eX=8 eY=-4 eSubimg=-1 Relative=on" } },
        { "tiled background", { "draw_background_tiled(back_sky,0,0)" },
            { "1-1 DrawBackForm eBack=back_sky eX=0 eY=0 eTiled=true" } },
        { "rectangle", { "with(other) draw_rectangle(x+0,y+0,x+32,y-16)" },
            { "1-1 DrawRectForm rb_other=on eX1=0 eY1=0 eX2=32 eY2=-16 Relative=on" } },
        { "text", { "draw_text(10,20,\"Game over\")" },
            { "1-1 DrawTextForm eText=Game over eX=10 eY=20" } },
        { "colours", { "brush_color=255", "pen_color=0" },
            { "1-2 SetColorsForm eFill=#FF0000 eLine=#000000" } },
        { "fullscreen", { "full_screen=false" }, { "1-1 FullscreenForm eChange=window" } },
        { "score", { "score=score+10" }, { "1-1 ScoreForm e_Score=10 Relative=on" } },
        { "lives", { "lives=-1" }, { "1-1 LivesForm e_Score=-1" } },
        { "draw the score", { "draw_text(10,10,\"Score:\"+string(score))" },
            { "1-1 DrawScoreForm eX=10 eY=10 eVariable=Score:" } },
        { "highscore table",
            { "highscore_show_ext(score,No background,true,255,0,\"Courier New\",10);" },
            { "1-1 HighscoreForm rb_other=on eBack=No background eNewCol=#FF0000 "
              "eOtherCol=#000000 eFont=Courier New,10" } },
        { "lives as image",
            { "{", "var xx, temp;", "xx=lives;", "temp=sprite_index", "sprite_index=spr_life;",
                "repeat(lives) {draw_sprite(spr_life,-1,x+16+(xx-1)*sprite_width,y-8); xx-=1}",
                "sprite_index=temp;", "}" },
            { "1-8 DrawLivesImageForm eX=16 eY=-8 eImage=spr_life Relative=on" } },
        { "health", { "health=health-10" }, { "1-1 HealthForm e_Score=-10 Relative=on" } },
        { "health bar", { "action_draw_health(-20+x,-30+y,20+x,-26+y,1,\"white to black\");" },
            { "1-1 DrawHealthbarForm eX1=-20 eY1=-30 eX2=20 eY2=-26 eBack=black "
              "eBar=white to black Relative=on" } },
        { "window caption",
            { "action_set_caption(true,\"score:\",false,\"lives:\",false,\"health:\");" },
            { "1-1 WindowCaptionForm eSCaption=score: eLCaption=lives: eHCaption=health:" } },
        { "font action",
            { "font_color=255", "font_size=12", "font_style=fs_bold+fs_underline",
                "font_name=\"Arial\"" },
            { "1-4 Image63 font=Arial,12,bold,underline color=#FF0000" } },
        { "fixed texts", { "else ", "{", "}" }, { "1-1 Image55", "2-2 Image56", "3-3 Image58" } },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(readingsOf(row.lines), row.readings.join(u" | "_s).toStdString());
        expectReadingsReplay(recognized(row.lines), row.lines);
    }
}

// Blanks and tabs that the user put before an action's lines do not hide
// it; the blanks an action writes itself must still be there.
TEST(Recognizer, ReadsIndentedLinesButNotMissingOwnBlanks)
{
    const QStringList indented { "\t  with(other) ", "\t   {", "\t\tgravity_direction=270",
        "    gravity=0.5", "\t }", "\tmotion_set(90,4);" };
    EXPECT_EQ(readingsOf(indented),
        "1-5 GravityForm rb_other=on eDir=270 eGrav=0.5 | 6-6 DirSpeedForm eDir=90 eSpeed=4");
    expectReadingsReplay(recognized(indented), indented);

    // The gravity block writes " {" and " }"; without their blank the braces
    // are the block fixed texts, the two lines between them what gravity
    // writes for Self, and "with(other) " alone no action.
    const QStringList unbraced { "with(other) ", "{", "gravity_direction=270", "gravity=0.5", "}" };
    EXPECT_EQ(
        readingsOf(unbraced), "2-2 Image56 | 3-4 GravityForm eDir=270 eGrav=0.5 | 5-5 Image58");
}

// Actions with random values (seeded): each text alone is covered by
// readings that replay it, and so is a file of them all, indented at random.
TEST(Recognizer, RandomActionTextsReadBackAloneAndTogether)
{
    std::mt19937 random(20240611);
    const QString indents[] = { QString(), u"    "_s, u"\t"_s, u"\t  "_s };
    QStringList file;
    for (int n = 0; n < 400; ++n) {
        const RandomAction a = randomAction(random);
        SCOPED_TRACE((a.action + u' ' + a.assignments.join(u' ')).toStdString());
        const QStringList lines = linesOfAction(a.text);
        const QList<ActionReading> readings = recognized(lines);
        EXPECT_EQ(coveredLines(readings), lines.size()) << a.text.toStdString();
        expectReadingsReplay(readings, lines);
        const QString indent = indents[random() % std::size(indents)];
        for (const QString &line : lines)
            file << indent + line;
    }
    const QList<ActionReading> readings = recognized(file);
    EXPECT_EQ(coveredLines(readings), file.size());
    expectReadingsReplay(readings, file);
}

// A range is read on its own: its spans lie inside it and keep the line
// numbers of the whole script; readingAt() finds the span holding a line.
TEST(Recognizer, ReadsARangeAndFindsTheReadingOfALine)
{
    const QStringList lines { "/* path */", "with(other) ", "{", "path_index=p;", "speed=2;",
        "path_position=0;", "}", "motion_set(90,4);", "" };
    const QList<ActionReading> all = recognized(lines);
    ASSERT_EQ(all.size(), 2);
    for (int line : { 1, 4, 6 })
        EXPECT_EQ(readingAt(all, line), &all[0]) << line;
    EXPECT_EQ(readingAt(all, 7), &all[1]);
    for (int line : { -1, 0, 8, 9 })
        EXPECT_EQ(readingAt(all, line), nullptr) << line;

    const ActionRecognizer &r = ActionRecognizer::instance();
    EXPECT_EQ(r.recognize(lines, 1, 7), all);
    // Cut through the block, the braces stand alone and the lines between
    // them are read as what else writes them.
    const QList<ActionReading> inner = r.recognize(lines, 2, 6);
    ASSERT_FALSE(inner.isEmpty());
    EXPECT_EQ(inner.first().firstLine, 2);
    EXPECT_EQ(inner.first().action, u"Image56");
    EXPECT_EQ(inner.last().lastLine, 6);
    EXPECT_EQ(inner.last().action, u"Image58");
    EXPECT_TRUE(r.recognize(lines, 5, 2).isEmpty());
    EXPECT_EQ(r.recognize(lines, -5, 100), all);
    EXPECT_GE(r.maxSpanLines(), 8); // "Draw the lives as image" writes eight lines

    // The reading as a dialog: first-use values with the reading's applied.
    const std::optional<DialogState> path = readingState(all[0]);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(path->values().text(u"ePath"_s), u"p");
    EXPECT_TRUE(path->values().isOn(u"rb_other"_s));
    EXPECT_EQ(path->accept(), replayReading(all[0]));
}

// A realistic script (the benchmark corpus, small): statements, comments,
// long lines and action texts. Whatever the readings, each one replays.
TEST(Recognizer, EveryReadingOfARealisticScriptReplays)
{
    GmlCorpusOptions options;
    options.seed = 7;
    options.maxLines = 3000;
    const QStringList lines = QString::fromUtf8(gmlCorpus(options)).split(u'\n');
    const QList<ActionReading> readings = recognized(lines);
    // Action texts, calls, assignments, comments and braces make most lines.
    EXPECT_GT(readings.size(), lines.size() / 3);
    expectReadingsReplay(readings, lines);
}
