/*
 * Checks the code text that the score, lives, value-question, draw and highscore action forms
 * produce. Each case gives a form name, its field settings written as name=value, and the exact
 * text expected. The cases are handed to checkActionCases as one list per test.
 */
#include "action_cases.h"

using namespace Qt::StringLiterals;

TEST(ScoreActions, SetScoreAndLives)
{
    // Relative=on turns the assignment into an addition to the current value. "10" gives score+10,
    // "-1" gives lives-1 with no plus added in front of the minus, and an empty value leaves a
    // bare score+ behind.
    checkActionCases({
        { "ScoreForm", { "e_Score=10", "Relative=on" }, u"score=score+10"_s },
        { "ScoreForm", { "e_Score=100" }, u"score=100"_s },
        { "ScoreForm", { "e_Score=", "Relative=on" }, u"score=score+"_s },
        { "LivesForm", { "e_Score=-1", "Relative=on" }, u"lives=lives-1"_s },
        { "LivesForm", { "e_Score=-1" }, u"lives=-1"_s },
    });
}

TEST(ScoreActions, ValueQuestions)
{
    // With no settings the question compares with "=" against 0. The empty negation still leaves
    // two blanks after if, and "_not=on" fills that gap with not.
    checkActionCases({
        { "IfScoreValueForm", {}, u"if  (score=0) "_s },
        { "IfScoreValueForm", { "eValue=100", "eOperation=larger than" }, u"if  (score>100) "_s },
        { "IfLivesValueForm", { "_not=on" }, u"if not (lives=0) "_s },
        { "IfLivesValueForm", { "eOperation=smaller than", "eValue=3" }, u"if  (lives<3) "_s },
        // The hidden variable field is not used.
        { "IfScoreValueForm", { "eVariable=foo" }, u"if  (score=0) "_s },
    });
}

TEST(ScoreActions, DrawScoreAndLives)
{
    // The position defaults to 0,0. With Relative=on the offsets join x and y, so eX=-5 and eY=5
    // give x-5,y+5. eVariable replaces the caption text written before the value.
    checkActionCases({
        { "DrawScoreForm", { "eX=10", "eY=10" }, u"draw_text(10,10,\"Score:\"+string(score))"_s },
        { "DrawLivesForm", {}, u"draw_text(0,0,\"Lives:\"+string(lives))"_s },
        { "DrawLivesForm", { "eX=-5", "eY=5", "Relative=on", "eVariable=Left: " },
            u"draw_text(x-5,y+5,\"Left: \"+string(lives))"_s },
    });
}

TEST(ScoreActions, HighscoreTable)
{
    // rb_other=on selects the extended call, whose defaults are No background, true, 255, 0 and
    // Courier New at 10. The colour #00ff00 becomes 65280 and #FFFFFF becomes 16777215. eFont
    // gives only its name and size, and its bold part is dropped.
    checkActionCases({
        { "HighscoreForm", {}, u"highscore_show(score);"_s },
        // Simple ignores the extended fields, even after they were changed.
        { "HighscoreForm", { "eBack=bk", "eBorder=don't show", "rb_other=on", "rb_self=on" },
            u"highscore_show(score);"_s },
        { "HighscoreForm", { "rb_other=on" },
            u"highscore_show_ext(score,No background,true,255,0,\"Courier New\",10);"_s },
        { "HighscoreForm",
            { "rb_other=on", "eBorder=don't show", "eNewCol=#00ff00", "eOtherCol=#FFFFFF",
                "eFont=Times New Roman,12,bold" },
            u"highscore_show_ext(score,No background,false,65280,16777215,\"Times New Roman\",12);"_s },
    });
}

TEST(ScoreActions, LivesAsImageIsEightLines)
{
    // The image variant is a block that saves sprite_index, draws the sprite once per life while
    // xx counts down, then restores it. The lines are joined by CR LF. An empty eImage writes No
    // sprite, and without Relative the bare numbers replace x and y.
    checkActionCases({
        { "DrawLivesImageForm", { "eImage=spr_life", "eX=16", "eY=-8", "Relative=on" },
            u"{\r\nvar xx, temp;\r\nxx=lives;\r\ntemp=sprite_index\r\nsprite_index=spr_life;\r\n"
            "repeat(lives) {draw_sprite(spr_life,-1,x+16+(xx-1)*sprite_width,y-8); xx-=1}\r\n"
            "sprite_index=temp;\r\n}"_s },
        { "DrawLivesImageForm", {},
            u"{\r\nvar xx, temp;\r\nxx=lives;\r\ntemp=sprite_index\r\nsprite_index=No sprite;\r\n"
            "repeat(lives) {draw_sprite(No sprite,-1,0+(xx-1)*sprite_width,0); xx-=1}\r\n"
            "sprite_index=temp;\r\n}"_s },
    });
}
