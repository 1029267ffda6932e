/*
 * Builds the drawing family's descriptors: sprite, background, line with its rectangle and ellipse
 * copies, text, colours and full screen. Each generator joins field texts and fixed pieces into
 * one GML call or assignment. The line dialog keeps the head of its call in variableName, so
 * derive can swap in another head and one generator serves all three shapes. The colours generator
 * uses StagingText to join its two assignments with CR LF.
 */
#include "actions/core/controls.h"
#include "actions/core/gmlrules.h"
#include "actions/core/stagingtext.h"
#include "actions/dialogs/dialogkit.h"
#include "actions/dialogs/families.h"

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

ActionDescriptor drawSpriteForm()
{
    ActionDescriptor d;
    d.name = u"DrawSpriteForm"_s;
    d.caption = u"Draw a sprite"_s;
    // The sprite field starts as "No sprite" and the subimage as "-1".
    d.controls << edit(u"eSprite"_s, u"sprite:"_s, u"No sprite"_s) << edit(u"eX"_s, u"x:"_s, u"0"_s)
               << edit(u"eY"_s, u"y:"_s, u"0"_s) << edit(u"eSubimg"_s, u"subimage:"_s, u"-1"_s)
               << relativeBox();
    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        // The subimage comes before the coordinates.
        return v.withPrefix() + u"draw_sprite("_s + v.text(u"eSprite"_s) + u','
            + v.text(u"eSubimg"_s) + u',' + relativeField(v, u"eX"_s, u"x"_s) + u','
            + relativeField(v, u"eY"_s, u"y"_s) + u')';
    };
    return d;
}

ActionDescriptor drawBackForm()
{
    ActionDescriptor d;
    d.name = u"DrawBackForm"_s;
    d.appliesTo = AppliesToMode::None;
    d.controls << edit(u"eBack"_s, u"background:"_s, u"no background"_s)
               << edit(u"eX"_s, u"x:"_s, u"0"_s) << edit(u"eY"_s, u"y:"_s, u"0"_s)
               << choice(u"eTiled"_s, u"tiled:"_s, u"false"_s, u"button"_s, u"PopupMenu"_s,
                      { item(u"false1"_s, u"false"_s), item(u"true1"_s, u"true"_s) })
               << relativeBox();
    // Keyboard order starts at the Relative box, unlike the control list.
    d.tabOrder = { u"Relative"_s, u"eBack"_s, u"eX"_s, u"eY"_s, u"eTiled"_s };
    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        // Only the exact text "false" picks the untiled call; "true" or any other text picks
        // draw_background_tiled.
        const QString call
            = v.text(u"eTiled"_s) == u"false" ? u"draw_background("_s : u"draw_background_tiled("_s;
        return call + v.text(u"eBack"_s) + u',' + relativeField(v, u"eX"_s, u"x"_s) + u','
            + relativeField(v, u"eY"_s, u"y"_s) + u')';
    };
    return d;
}

// The line dialog and its rectangle and ellipse descendants share controls
// and OK step; the activation value (ShapeFunction) is the head of the call.
ActionDescriptor drawLineForm()
{
    ActionDescriptor d;
    d.name = u"DrawLineForm"_s;
    // The head includes the opening parenthesis; the generator appends the four coordinates and
    // ')'.
    d.variableName = u"draw_line("_s;
    d.controls << edit(u"eX1"_s, u"x1:"_s, u"0"_s) << edit(u"eY1"_s, u"y1:"_s, u"0"_s)
               << edit(u"eX2"_s, u"x2:"_s, u"0"_s) << edit(u"eY2"_s, u"y2:"_s, u"0"_s)
               << relativeBox();
    d.focusField = u"eX1"_s;
    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        // Example: in the rectangle copy variableName() is "draw_rectangle(", so the text reads
        // "draw_rectangle(" followed by the four coordinate fields and ')'.
        return v.withPrefix() + v.variableName() + relativeField(v, u"eX1"_s, u"x"_s) + u','
            + relativeField(v, u"eY1"_s, u"y"_s) + u',' + relativeField(v, u"eX2"_s, u"x"_s) + u','
            + relativeField(v, u"eY2"_s, u"y"_s) + u')';
    };
    return d;
}

ActionDescriptor drawTextForm()
{
    ActionDescriptor d;
    d.name = u"DrawTextForm"_s;
    d.controls << edit(u"eText"_s, u"text:"_s) << edit(u"eX"_s, u"x:"_s, u"0"_s)
               << edit(u"eY"_s, u"y:"_s, u"0"_s) << relativeBox();
    // Keyboard order puts the Relative box between x and y.
    d.tabOrder = { u"eText"_s, u"eX"_s, u"Relative"_s, u"eY"_s };
    d.focusField = u"eText"_s;
    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        return v.withPrefix() + u"draw_text("_s + relativeField(v, u"eX"_s, u"x"_s) + u','
            + relativeField(v, u"eY"_s, u"y"_s) + u",\""_s + v.text(u"eText"_s) + u"\")"_s;
    };
    return d;
}

ActionDescriptor setColorsForm()
{
    ActionDescriptor d;
    d.name = u"SetColorsForm"_s;
    d.appliesTo = AppliesToMode::Hidden;
    // Fill starts white and line black; each edit has its own colour button.
    d.controls << colorEdit(u"eFill"_s, u"fill color:"_s, rgb(255, 255, 255), u"SpeedButton1"_s)
               << colorEdit(u"eLine"_s, u"line color:"_s, rgb(0, 0, 0), u"button"_s);
    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        // Only the edits' colours count, never their text.
        StagingText text(u"brush_color="_s + QString::number(colourNumber(v.color(u"eFill"_s))));
        // The staging text starts non-empty, so CR LF goes before this line: the result is
        // "brush_color=N\r\npen_color=M" with no trailing break.
        text.appendLine(u"pen_color="_s + QString::number(colourNumber(v.color(u"eLine"_s))));
        return text.text();
    };
    return d;
}

ActionDescriptor fullscreenForm()
{
    ActionDescriptor d;
    d.name = u"FullscreenForm"_s;
    d.appliesTo = AppliesToMode::Hidden;
    // Three menu items, switch, window and fullscreen; the first is the default.
    d.controls << typedChoice(u"eChange"_s, u"action:"_s, u"switch"_s, u"button"_s, u"PopupMenu"_s,
        { item(u"switch1"_s, u"switch"_s), item(u"window1"_s, u"window"_s),
            item(u"fullscreen1"_s, u"fullscreen"_s) });
    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        // Compared exactly, letter case included. Any other typed text
        // inserts nothing rather than repeating an earlier action's text.
        const QString change = v.text(u"eChange"_s);
        if (change == u"switch")
            return u"full_screen=!full_screen"_s;
        if (change == u"window")
            return u"full_screen=false"_s;
        if (change == u"fullscreen")
            return u"full_screen=true"_s;
        return std::nullopt;
    };
    return d;
}

} // namespace

QList<ActionDescriptor> drawingActions()
{
    // Built once and passed by value to derive, so the line, rectangle and ellipse dialogs share
    // controls and generator.
    const ActionDescriptor line = drawLineForm();
    return { drawSpriteForm(), drawBackForm(), line,
        derive(line, u"DrawRectForm"_s, u"draw_rectangle("_s),
        derive(line, u"DrawEllipseForm"_s, u"draw_ellipse("_s), drawTextForm(), setColorsForm(),
        fullscreenForm() };
}

} // namespace zarvane
