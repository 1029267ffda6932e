/*
 * Checks the code the drawing dialogs write, through checkActionCases, then uses DialogState
 * directly to show that bad values are refused and leave the state unchanged. Each case gives
 * control=value pairs and the expected text, or std::nullopt when nothing is written.
 */
#include "action_cases.h"

using namespace Qt::StringLiterals;

// Unset fields fall back to 0 coordinates, subimage -1, and the No sprite or no background names.
// The object choice wraps the call in with(obj_a), and eTiled=true switches to
// draw_background_tiled.
TEST(DrawingActions, SpriteBackgroundAndText)
{
    checkActionCases({
        // The subimage comes before the coordinates.
        { "DrawSpriteForm", { "eSprite=spr_ball", "eX=8", "eY=-4", "Relative=on" },
            u"draw_sprite(spr_ball,-1,x+8,y-4)"_s },
        { "DrawSpriteForm", { "rb_object=on", "obj_edit=obj_a" },
            u"with(obj_a) draw_sprite(No sprite,-1,0,0)"_s },
        { "DrawBackForm", {}, u"draw_background(no background,0,0)"_s },
        { "DrawBackForm", { "eBack=back_sky", "eTiled=true" },
            u"draw_background_tiled(back_sky,0,0)"_s },
        { "DrawBackForm", { "eX=", "eY=-2", "Relative=on" },
            u"draw_background(no background,x+,y-2)"_s },
        { "DrawTextForm", {}, u"draw_text(0,0,\"\")"_s },
        { "DrawTextForm", { "eText=Game over", "eX=10", "eY=20" },
            u"draw_text(10,20,\"Game over\")"_s },
        { "DrawTextForm", { "eX=3", "eY=-5", "Relative=on" }, u"draw_text(x+3,y-5,\"\")"_s },
        { "DrawTextForm", { "eX=3", "eY=5", "Relative=on", "rb_other=on" },
            u"with(other) draw_text(x+3,y+5,\"\")"_s },
    });
}

// Line, rectangle and ellipse share four coordinate fields. With Relative on, each field is offset
// from x or y, so an unset field gives x+0.
TEST(DrawingActions, LineRectangleAndEllipseDifferOnlyInTheCall)
{
    checkActionCases({
        { "DrawLineForm", { "eX2=100", "eY2=50" }, u"draw_line(0,0,100,50)"_s },
        { "DrawLineForm", { "eX1=0", "eY1=-8", "eX2=-8", "eY2=0", "Relative=on" },
            u"draw_line(x+0,y-8,x-8,y+0)"_s },
        { "DrawRectForm", { "rb_other=on", "eX2=32", "eY2=-16", "Relative=on" },
            u"with(other) draw_rectangle(x+0,y+0,x+32,y-16)"_s },
        { "DrawEllipseForm", { "eX2=4" }, u"draw_ellipse(0,0,4,0)"_s },
        { "DrawLineForm", {}, u"draw_line(0,0,0,0)"_s },
    });
}

// A colour becomes a number with red in the lowest byte. #FF0000 gives 255, #0000ff gives 0xFF0000
// = 16711680, and #123456 gives 0x563412 = 5649426. An unset fill is 16777215 and an unset line is
// 0.
TEST(DrawingActions, SetTheColorsWritesColourNumbersOnTwoLines)
{
    checkActionCases({
        { "SetColorsForm", {}, u"brush_color=16777215\r\npen_color=0"_s },
        { "SetColorsForm", { "eFill=#FF0000" }, u"brush_color=255\r\npen_color=0"_s },
        { "SetColorsForm", { "eFill=#000000", "eLine=#0000ff" },
            u"brush_color=0\r\npen_color=16711680"_s },
        { "SetColorsForm", { "eLine=#123456" }, u"brush_color=16777215\r\npen_color=5649426"_s },
    });
}

// An untouched field toggles full_screen, while a field set to empty writes nothing.
TEST(DrawingActions, FullscreenWritesOnlyForItsThreeWords)
{
    checkActionCases({
        { "FullscreenForm", {}, u"full_screen=!full_screen"_s },
        { "FullscreenForm", { "eChange=window" }, u"full_screen=false"_s },
        { "FullscreenForm", { "eChange=fullscreen" }, u"full_screen=true"_s },
        // Any other typed text, letter case included, inserts nothing.
        { "FullscreenForm", { "eChange=Window" }, std::nullopt },
        { "FullscreenForm", { "eChange=" }, std::nullopt },
    });
}

// assign returns a non-empty reason when it refuses a value. Refused here are a colour name and
// five hex digits for a colour, yes for a check box, and rb_other for a dialog without that
// choice.
TEST(DrawingActions, BadCommandLineValuesAreRefused)
{
    const zarvane::ActionDescriptor *colors = zarvane::findAction(u"SetColorsForm"_s);
    ASSERT_NE(colors, nullptr);
    zarvane::DialogState state(*colors);
    EXPECT_NE(state.assign(u"eFill"_s, u"red"_s), QString());
    EXPECT_NE(state.assign(u"eFill"_s, u"#12345"_s), QString());
    // A refused value changes nothing.
    EXPECT_EQ(state.accept(), u"brush_color=16777215\r\npen_color=0"_s);

    const zarvane::ActionDescriptor *back = zarvane::findAction(u"DrawBackForm"_s);
    ASSERT_NE(back, nullptr);
    zarvane::DialogState backState(*back);
    EXPECT_NE(backState.assign(u"eTiled"_s, u"yes"_s), QString());
    EXPECT_NE(backState.assign(u"rb_other"_s, u"on"_s), QString()); // no "Applies to"
}
