/*
 * Builds the health family's descriptors: a health form and an if-health dialog derived from the
 * score dialogs with activation value "health", plus the health bar and window caption dialogs.
 * Both new dialogs use kTallSize. In the health bar, the back colour menu stores a number under
 * kBackKey that the generator reads back with number(), while the bar colour menu is read as text.
 * The caption dialog turns three show menus into true or false arguments.
 */
#include "actions/core/controls.h"
#include "actions/core/gmlrules.h"
#include "actions/dialogs/dialogkit.h"
#include "actions/dialogs/families.h"
#include "actions/dialogs/score.h"

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

// The two taller dialogs: client area 318 high, buttons 288 from the top.
constexpr QSize kTallSize { 302, 318 };

// Key under which the back colour items store their index and under which the health bar generator
// reads it.
const QString kBackKey = u"backColor"_s;

ControlSpec backColorChoice()
{
    // Each item writes its caption and stores the back colour index 0..16,
    // which the generated call takes in place of the name.
    const QStringList colours { u"none"_s, u"black"_s, u"gray"_s, u"silver"_s, u"white"_s,
        u"maroon"_s, u"green"_s, u"olive"_s, u"navy"_s, u"purple"_s, u"teal"_s, u"red"_s, u"lime"_s,
        u"yellow"_s, u"blue"_s, u"fuchsia"_s, u"aqua"_s };
    ControlSpec spec
        = choice(u"eBack"_s, u"back color:"_s, u"none"_s, u"SpeedButton2"_s, u"PopupMenu1"_s, {});
    // Item names get a "1" suffix, e.g. "red1"; the stored index follows list order, so "none" is
    // 0 and "red" is 11.
    for (int i = 0; i < colours.size(); ++i)
        spec.menu << MenuItem { colours[i] + u'1', colours[i], colours[i], i };
    spec.numberKey = kBackKey;
    spec.menuOnFieldClick = true;
    return spec;
}

ControlSpec barColorChoice()
{
    ControlSpec spec
        = choice(u"eBar"_s, u"bar color:"_s, u"green to red"_s, u"SpeedButton1"_s, u"PopupMenu2"_s,
            { item(u"greentored1"_s, u"green to red"_s),
                item(u"whitetoblack1"_s, u"white to black"_s) });
    const QStringList colours { u"black"_s, u"gray"_s, u"silver"_s, u"white"_s, u"maroon"_s,
        u"green"_s, u"olive"_s, u"navy"_s, u"purple"_s, u"teal"_s, u"red"_s, u"lime"_s, u"yellow"_s,
        u"blue"_s, u"fuchsia"_s, u"aqua"_s };
    // The sixteen plain colours follow the two gradient items, named with a "2" suffix, e.g.
    // "black2", which makes eighteen items in all; none stores a number, so the bar colour is
    // written as text.
    for (const QString &colour : colours)
        spec.menu << item(colour + u'2', colour);
    spec.menuOnFieldClick = true;
    return spec;
}

ActionDescriptor drawHealthbarForm()
{
    ActionDescriptor d;
    d.name = u"DrawHealthbarForm"_s;
    d.appliesTo = AppliesToMode::Hidden;
    d.designSize = kTallSize;
    d.controls << edit(u"eX1"_s, u"x1:"_s, u"0"_s) << edit(u"eY1"_s, u"y1:"_s, u"0"_s)
               << edit(u"eX2"_s, u"x2:"_s, u"0"_s) << edit(u"eY2"_s, u"y2:"_s, u"0"_s)
               << backColorChoice() << barColorChoice() << relativeBox();
    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        // The relative suffix follows each value whatever its sign.
        const bool relative = v.isOn(u"Relative"_s);
        const QString x = relativeSuffix(relative, u"x"_s);
        const QString y = relativeSuffix(relative, u"y"_s);
        // Example: with back colour "red" and bar "green to red", the last two arguments are 11
        // and "green to red", followed by ");".
        return u"action_draw_health("_s + v.text(u"eX1"_s) + x + u',' + v.text(u"eY1"_s) + y + u','
            + v.text(u"eX2"_s) + x + u',' + v.text(u"eY2"_s) + y + u','
            + QString::number(v.number(kBackKey)) + u",\""_s + v.text(u"eBar"_s) + u"\");"_s;
    };
    return d;
}

ControlSpec showChoice(const QString &name, const QString &label, const QString &defaultText,
    const QString &button, const QString &menu, const QString &dontShowItem,
    const QString &showItem)
{
    // Two items, captioned "don't show" and "show", with the menu item names given by the caller.
    return choice(name, label, defaultText, button, menu,
        { item(dontShowItem, u"don't show"_s), item(showItem, u"show"_s) });
}

ActionDescriptor windowCaptionForm()
{
    ActionDescriptor d;
    d.name = u"WindowCaptionForm"_s;
    d.appliesTo = AppliesToMode::None;
    d.designSize = kTallSize;
    d.controls << showChoice(u"eSScore"_s, u"show score:"_s, u"show"_s, u"button"_s,
        u"PopupMenu1"_s, u"dontshow1"_s, u"show1"_s)
               << edit(u"eSCaption"_s, u"score caption:"_s, u"score:"_s)
               << showChoice(u"eLShow"_s, u"show lives:"_s, u"don't show"_s, u"SpeedButton1"_s,
                      u"PopupMenu2"_s, u"MenuItem1"_s, u"MenuItem2"_s)
               << edit(u"eLCaption"_s, u"lives caption:"_s, u"lives:"_s)
               << showChoice(u"eHShow"_s, u"show health:"_s, u"don't show"_s, u"SpeedButton2"_s,
                      u"PopupMenu3"_s, u"MenuItem3"_s, u"MenuItem4"_s)
               << edit(u"eHCaption"_s, u"health caption"_s, u"health:"_s);
    // Keyboard order ends at the score show field rather than starting with it.
    d.tabOrder = { u"eSCaption"_s, u"eLShow"_s, u"eLCaption"_s, u"eHShow"_s, u"eHCaption"_s,
        u"eSScore"_s };
    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        auto shown = [&v](const QString &control) {
            // Only the exact text "show" gives true; "don't show" or any other text gives false.
            return v.text(control) == u"show" ? u"true"_s : u"false"_s;
        };
        // With the defaults this writes
        // action_set_caption(true,"score:",false,"lives:",false,"health:");
        return u"action_set_caption("_s + shown(u"eSScore"_s) + u",\""_s + v.text(u"eSCaption"_s)
            + u"\","_s + shown(u"eLShow"_s) + u",\""_s + v.text(u"eLCaption"_s) + u"\","_s
            + shown(u"eHShow"_s) + u",\""_s + v.text(u"eHCaption"_s) + u"\");"_s;
    };
    return d;
}

} // namespace

QList<ActionDescriptor> healthActions()
{
    // A copy of the score dialog under a new name, with "health" as its activation value.
    ActionDescriptor health = derive(scoreForm(), u"HealthForm"_s, u"health"_s);
    // Requires scoreForm to define e_Score, since the returned pointer is used without a check.
    health.control(u"e_Score"_s)->label = u"value (0-100):"_s;
    return { health, derive(ifScoreValueForm(), u"IfHealthValueForm"_s, u"health"_s),
        drawHealthbarForm(), windowCaptionForm() };
}

} // namespace zarvane
