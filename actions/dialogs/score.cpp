/*
 * Defines the score and lives dialogs and the highscore table. Several are derived. The
 * score-drawing form reworks the draw-variable dialog, its lives twin changes only the default
 * caption, and the if-score form reworks the variable question. scoreActions then makes the lives
 * versions of the set and test forms by passing "lives" as the variable name. Generators read that
 * name through v.variableName(), so one OK step serves both score and lives.
 */
#include "actions/dialogs/score.h"

#include "actions/core/controls.h"
#include "actions/core/gmlrules.h"
#include "actions/core/stagingtext.h"
#include "actions/dialogs/code.h"
#include "actions/dialogs/dialogkit.h"
#include "actions/dialogs/families.h"

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

ActionDescriptor drawScoreForm()
{
    // The variable dialog's controls, rearranged; `eVariable` becomes the
    // caption drawn before the value.
    ActionDescriptor d = derive(drawVariableForm(), u"DrawScoreForm"_s, u"score"_s);
    d.appliesTo = AppliesToMode::Hidden;
    // These four controls are listed in the order the score dialog wants them.
    moveToFront(d, { u"eX"_s, u"eY"_s, u"eVariable"_s, u"Relative"_s });
    ControlSpec *caption = d.control(u"eVariable"_s);
    caption->label = u"caption:"_s;
    caption->defaultText = u"Score:"_s;
    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        // The caption is quoted and joined to the variable's string form. Caption "Score:" ends
        // the call with ,"Score:"+string(score)), and DrawLivesForm writes string(lives).
        return u"draw_text("_s + relativeField(v, u"eX"_s, u"x"_s) + u','
            + relativeField(v, u"eY"_s, u"y"_s) + u",\""_s + v.text(u"eVariable"_s)
            + u"\"+string("_s + v.variableName() + u"))"_s;
    };
    return d;
}

ActionDescriptor drawLivesForm()
{
    // Deriving from drawScoreForm keeps the rearranged controls and the generator. Only the
    // variable and the default caption change.
    ActionDescriptor d = derive(drawScoreForm(), u"DrawLivesForm"_s, u"lives"_s);
    d.control(u"eVariable"_s)->defaultText = u"Lives:"_s;
    return d;
}

ActionDescriptor highscoreForm()
{
    ActionDescriptor d;
    d.name = u"HighscoreForm"_s;
    d.appliesTo = AppliesToMode::None;
    // Checking rb_self ("Simple") makes generate return the short call and ignore every other
    // field.
    d.modeBox
        = ModeBox { u"Highscore Table"_s, u"rb_self"_s, u"Simple"_s, u"rb_other"_s, u"Extended"_s };

    ControlSpec font = edit(u"eFont"_s, u"font:"_s, u"AaBbCcDd"_s);
    font.kind = ControlKind::FontEdit;
    font.buttonName = u"SpeedButton3"_s;
    font.defaultFont.family = u"Courier New"_s; // 13 pixels: 10 points at 96 dpi
    font.defaultFont.pointSize = 10;

    d.controls << edit(u"eBack"_s, u"background:"_s, u"No background"_s)
               << choice(u"eBorder"_s, u"border:"_s, u"show"_s, u"button"_s, u"PopupMenu"_s,
                      { item(u"dontshow1"_s, u"don't show"_s), item(u"show1"_s, u"show"_s) })
               << colorEdit(u"eNewCol"_s, u"new color:"_s, rgb(255, 0, 0), u"SpeedButton1"_s)
               << colorEdit(u"eOtherCol"_s, u"other color:"_s, rgb(0, 0, 0), u"SpeedButton2"_s)
               << font;
    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        // "Simple" ignores the hidden panel's fields altogether.
        if (v.isOn(u"rb_self"_s))
            return u"highscore_show(score);"_s;
        // The border becomes true only for the exact text "show". Colours are written as numbers
        // from colourNumber, and the font as its quoted family and point size. Example:
        // "highscore_show_ext(score,bg,true,<new>,<other>,"Courier New",10);".
        const FontSpec f = v.font(u"eFont"_s);
        return u"highscore_show_ext(score,"_s + v.text(u"eBack"_s) + u','
            + (v.text(u"eBorder"_s) == u"show" ? u"true"_s : u"false"_s) + u','
            + QString::number(colourNumber(v.color(u"eNewCol"_s))) + u','
            + QString::number(colourNumber(v.color(u"eOtherCol"_s))) + u",\""_s + f.family
            + u"\","_s + QString::number(f.pointSize) + u");"_s;
    };
    return d;
}

ActionDescriptor drawLivesImageForm()
{
    ActionDescriptor d;
    d.name = u"DrawLivesImageForm"_s;
    d.appliesTo = AppliesToMode::Hidden;
    d.editFont = EditFont::Arial11px;
    d.controls << edit(u"eX"_s, u"x:"_s, u"0"_s) << edit(u"eY"_s, u"y:"_s, u"0"_s)
               << edit(u"eImage"_s, u"image:"_s, u"No sprite"_s) << relativeBox();
    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        // The image name is used twice. It is assigned to sprite_index so that sprite_width
        // measures it, and it is passed to draw_sprite. The old index is restored from temp at the
        // end.
        const QString image = v.text(u"eImage"_s);
        StagingText text(u"{"_s);
        text.appendLine(u"var xx, temp;"_s);
        text.appendLine(u"xx=lives;"_s);
        text.appendLine(u"temp=sprite_index"_s);
        text.appendLine(u"sprite_index="_s + image + u';');
        // xx counts down from lives, so copies are offset by (xx-1) widths. With lives 3 the
        // offsets are 2, 1 and 0 sprite widths, drawn right to left.
        text.appendLine(u"repeat(lives) {draw_sprite("_s + image + u",-1,"_s
            + relativeField(v, u"eX"_s, u"x"_s) + u"+(xx-1)*sprite_width,"_s
            + relativeField(v, u"eY"_s, u"y"_s) + u"); xx-=1}"_s);
        text.appendLine(u"sprite_index=temp;"_s);
        text.appendLine(u"}"_s);
        return text.text();
    };
    return d;
}

} // namespace

ActionDescriptor scoreForm()
{
    ActionDescriptor d;
    d.name = u"ScoreForm"_s;
    d.appliesTo = AppliesToMode::Hidden;
    d.variableName = u"score"_s;
    // The variable name is set here and read back in generate. That is how derived copies such as
    // LivesForm write "lives" with the same step.
    d.controls << edit(u"e_Score"_s, u"new score:"_s, u"0"_s) << relativeBox();
    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        // No semicolon; relative repeats the name, with "+" unless the value
        // starts with "-".
        const QString name = v.variableName();
        // Example: relative checked, "10" gives score=score+10 and "-5" gives score=score-5.
        return name + u'=' + relativeField(v, u"e_Score"_s, name);
    };
    return d;
}

ActionDescriptor ifScoreValueForm()
{
    // The variable question's controls, rearranged; `eVariable` is kept but
    // disabled and hidden, and the variable name takes its place.
    ActionDescriptor d = derive(ifVarValueForm(), u"IfScoreValueForm"_s, u"score"_s);
    d.appliesTo = AppliesToMode::Hidden;
    moveToFront(d, { u"eValue"_s, u"eOperation"_s, u"_not"_s, u"eVariable"_s });
    // The field is kept but hidden. The generator never reads it and writes the variable name
    // instead.
    d.control(u"eVariable"_s)->hidden = true;
    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        // Without NOT there are two blanks between "if" and "(".
        return u"if "_s + (v.isOn(u"_not"_s) ? u"not"_s : QString()) + u" ("_s + v.variableName()
            + comparisonFor(v.text(u"eOperation"_s)) + v.text(u"eValue"_s) + u") "_s;
    };
    return d;
}

QList<ActionDescriptor> scoreActions()
{
    // Each base is built once and then copied, so the lives forms inherit its controls and
    // generator. LivesForm also relabels the score field.
    const ActionDescriptor score = scoreForm();
    ActionDescriptor lives = derive(score, u"LivesForm"_s, u"lives"_s);
    lives.control(u"e_Score"_s)->label = u"new lives:"_s;
    const ActionDescriptor ifScore = ifScoreValueForm();
    return { score, lives, ifScore, derive(ifScore, u"IfLivesValueForm"_s, u"lives"_s),
        drawScoreForm(), drawLivesForm(), highscoreForm(), drawLivesImageForm() };
}

} // namespace zarvane
