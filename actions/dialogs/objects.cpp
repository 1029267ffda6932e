/*
 * Defines the object, sound and room dialogs: creating, changing and destroying instances,
 * changing the sprite, playing, stopping and testing sounds, and moving between rooms with an
 * optional transition. The create and change generators return std::nullopt when their object
 * field is empty, so those actions produce no text. Shared helpers build the false/true menu, the
 * relative x/y pair, the transition field and the room generator. The next-room, restart and
 * different-room dialogs derive from goPrevRoomForm and only swap the room statement or add a
 * field.
 */
#include "actions/core/controls.h"
#include "actions/core/gmlrules.h"
#include "actions/core/stagingtext.h"
#include "actions/dialogs/dialogkit.h"
#include "actions/dialogs/families.h"

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

// "false"/"true" menu shared by the perform-events and loop fields.
QList<MenuItem> falseTrueItems()
{
    // The change-object generator writes the field's text straight into its call, so these
    // captions end up as script values.
    return { item(u"false1"_s, u"false"_s), item(u"true1"_s, u"true"_s) };
}

// "x+0,y-16": each coordinate with its own relative prefix.
QString relativePair(const FieldValues &v, const QString &relativeBoxName)
{
    // One box decides both coordinates. relativePrefix also receives the value, which lets the
    // joining sign come from the value itself, as in "y-16".
    const bool relative = v.isOn(relativeBoxName);
    const QString x = v.text(u"eX"_s);
    const QString y = v.text(u"eY"_s);
    return relativePrefix(relative, u"x"_s, x) + x + u',' + relativePrefix(relative, u"y"_s, y) + y;
}

ActionDescriptor createObjForm()
{
    ActionDescriptor d;
    d.name = u"CreateObjForm"_s;
    d.controls << edit(u"eObject"_s, u"object:"_s) << edit(u"eX"_s, u"x:"_s, u"0"_s)
               << edit(u"eY"_s, u"y:"_s, u"0"_s) << relativeBox(u"relative"_s);
    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        const QString object = v.text(u"eObject"_s);
        // An empty object name yields no text at all, rather than a call with a missing argument.
        if (object.isEmpty())
            return std::nullopt;
        // Example: object "obj_ball", x "0", y "-16", relative checked and an empty prefix give
        // instance_create(x+0,y-16,obj_ball);.
        return v.withPrefix() + u"instance_create("_s + relativePair(v, u"relative"_s) + u','
            + object + u");"_s;
    };
    return d;
}

ActionDescriptor changeObjForm()
{
    ActionDescriptor d;
    d.name = u"ChangeObjForm"_s;
    ControlSpec perform = typedChoice(
        u"ePerform"_s, u"perform events:"_s, u"false"_s, u"button"_s, u"PopupMenu"_s, {});
    // The choice is built with an empty menu, and the false/true items are set afterwards.
    perform.menu = falseTrueItems();
    d.controls << edit(u"eChange"_s, u"change into:"_s) << perform;
    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        const QString target = v.text(u"eChange"_s);
        // Same rule as creation: with no target object, nothing is generated.
        if (target.isEmpty())
            return std::nullopt;
        return v.withPrefix() + u"instance_change("_s + target + u',' + v.text(u"ePerform"_s)
            + u");"_s;
    };
    return d;
}

ActionDescriptor destroyObjForm()
{
    ActionDescriptor d;
    d.name = u"DestroyObjform"_s;
    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        // No fields are read; only the applies-to prefix varies the text.
        return v.withPrefix() + u"instance_destroy();"_s;
    };
    return d;
}

ActionDescriptor destroyPosForm()
{
    ActionDescriptor d;
    d.name = u"DestroyPosForm"_s;
    // The palette's hint is misspelt; the dialog's caption is not.
    d.caption = u"Destroy instances at position"_s;
    d.controls << edit(u"eX"_s, u"x:"_s, u"0"_s) << edit(u"eY"_s, u"y:"_s, u"0"_s)
               << relativeBox(u"relative"_s);
    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        return v.withPrefix() + u"position_destroy("_s + relativePair(v, u"relative"_s) + u");"_s;
    };
    return d;
}

ActionDescriptor changeSprForm()
{
    ActionDescriptor d;
    d.name = u"ChangeSprForm"_s;
    d.controls << edit(u"eSprite"_s, u"sprite:"_s) << edit(u"eScale"_s, u"scale factor:"_s, u"1"_s);
    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        // The first line is never empty, so the scale line follows a line
        // break and the text does not end with one.
        StagingText text(v.objPrefix() + u"sprite_index="_s + v.text(u"eSprite"_s));
        const QString scale = v.text(u"eScale"_s);
        // An empty scale drops the image_scale line entirely. The field defaults to "1", so the
        // line is present unless the user clears it.
        if (!scale.isEmpty())
            text.appendLine(v.objPrefix() + u"image_scale="_s + scale);
        return text.text();
    };
    return d;
}

ActionDescriptor playSoundForm()
{
    ActionDescriptor d;
    d.name = u"PlaySoundForm"_s;
    // With the applies-to box hidden, the generator adds no prefix. The call also carries no
    // semicolon.
    d.appliesTo = AppliesToMode::Hidden;
    ControlSpec loop = choice(u"eLoop"_s, u"loop:"_s, u"false"_s, u"button"_s, u"PopupMenu"_s, {});
    loop.menu = falseTrueItems();
    loop.flatButton = false;
    loop.menuAsContextMenu = true;
    d.controls << edit(u"eSound"_s, u"sound:"_s) << loop;
    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        // Only the exact text "false" plays once. Any other text, including an empty or edited
        // field, selects sound_loop.
        const QString call = v.text(u"eLoop"_s) == u"false" ? u"sound_play("_s : u"sound_loop("_s;
        return call + v.text(u"eSound"_s) + u')';
    };
    return d;
}

ActionDescriptor stopSoundForm()
{
    ActionDescriptor d;
    d.name = u"StopSoundForm"_s;
    d.appliesTo = AppliesToMode::Hidden;
    d.controls << edit(u"eSound"_s, u"sound:"_s);
    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        return u"sound_stop("_s + v.text(u"eSound"_s) + u')';
    };
    return d;
}

ActionDescriptor ifSoundPlayForm()
{
    ActionDescriptor d;
    d.name = u"IfSoundPlayForm"_s;
    d.appliesTo = AppliesToMode::None;
    d.editFont = EditFont::Arial11px;
    d.controls << edit(u"eSound"_s, u"sound:"_s, u"No sound"_s) << notBox();
    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        // Example: sound "snd" gives "if (sound_isplaying(snd))", or "if not
        // (sound_isplaying(snd))" with NOT checked.
        return u"if "_s + (v.isOn(u"_not"_s) ? u"not "_s : QString()) + u"(sound_isplaying("_s
            + v.text(u"eSound"_s) + u"))"_s;
    };
    return d;
}

// The transition field: each item writes its caption and stores its place in
// the menu (0 to 17) as the transition number.
ControlSpec transitionField()
{
    static const char *const captions[] = {
        "<no effect>",
        "Create from left",
        "Create from right",
        "Create from top",
        "Create from bottom",
        "Create from center",
        "Shift from left",
        "Shift from right",
        "Shift from top",
        "Shift from bottom",
        "Push from left",
        "Push from right",
        "Push from top",
        "Push from bottom",
        "Interlaced from left",
        "Interlaced from right",
        "Interlaced from top",
        "Interlaced from bottom",
    };
    ControlSpec spec = choice(
        u"eTransition"_s, u"transition:"_s, u"<no effect>"_s, u"button"_s, u"PopupMenu"_s, {});
    // The counter advances with the captions, so each item's number is its position. Reordering
    // captions therefore renumbers every transition. numberKey is the key roomGenerator reads
    // through v.number("transition").
    int number = 0;
    for (const char *caption : captions) {
        const QString text = QString::fromLatin1(caption);
        spec.menu << MenuItem { u"transition%1"_s.arg(number), text, text, number };
        ++number;
    }
    spec.numberKey = u"transition"_s;
    spec.flatButton = false;
    spec.font = EditFont::CourierNew11px;
    return spec;
}

// The room statement, then the transition line unless "<no effect>" is shown.
Generator roomGenerator(std::function<QString(const FieldValues &)> statement)
{
    // The statement is moved into the callback and called per generation. Room statements carry no
    // semicolon.
    return [statement = std::move(statement)](const FieldValues &v) -> std::optional<QString> {
        StagingText text(statement(v));
        // The test compares the shown text, so "<no effect>" must stay identical to captions[0]
        // and the default. Example: "Push from top" is item 12, giving a second line
        // "transition_kind=12".
        if (v.text(u"eTransition"_s) != u"<no effect>")
            text.appendLine(u"transition_kind="_s + QString::number(v.number(u"transition"_s)));
        return text.text();
    };
}

ActionDescriptor goPrevRoomForm()
{
    ActionDescriptor d;
    d.name = u"GoPrevRoomForm"_s;
    d.appliesTo = AppliesToMode::Hidden;
    d.controls << transitionField();
    d.generate = roomGenerator([](const FieldValues &) { return u"room_goto_previous()"_s; });
    return d;
}

ActionDescriptor derivedRoomForm(const QString &name, const QString &statement)
{
    // Reuses goPrevRoomForm's transition field and settings and replaces only the statement. The
    // statement is captured by value.
    ActionDescriptor d = derive(goPrevRoomForm(), name);
    d.generate = roomGenerator([statement](const FieldValues &) { return statement; });
    return d;
}

ActionDescriptor goDiffRoomForm()
{
    ActionDescriptor d = derive(goPrevRoomForm(), u"GoDiffRoomForm"_s);
    // Prepended so the room field comes before the transition field. It gets the same Courier New
    // font as the transition field.
    d.controls.prepend(withFont(edit(u"eRoom"_s, u"new room:"_s), EditFont::CourierNew11px));
    d.generate = roomGenerator(
        [](const FieldValues &v) { return u"room_goto("_s + v.text(u"eRoom"_s) + u')'; });
    return d;
}

} // namespace

// The room dialogs come last, the three derived ones after their base.
QList<ActionDescriptor> objectActions()
{
    return { createObjForm(), changeObjForm(), destroyObjForm(), destroyPosForm(), changeSprForm(),
        playSoundForm(), stopSoundForm(), ifSoundPlayForm(), goPrevRoomForm(),
        derivedRoomForm(u"GoNextRoomForm"_s, u"room_goto_next()"_s),
        derivedRoomForm(u"RoomRestartForm"_s, u"room_restart()"_s), goDiffRoomForm() };
}

} // namespace zarvane
