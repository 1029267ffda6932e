#include "actions/core/controls.h"
#include "actions/core/stagingtext.h"
#include "actions/dialogs/families.h"

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

// The alarm number is the seventh character of the field ("Alarm 3" -> "3").
// A shorter text gives no number, so "alarm[]=" stands in the editor where
// the user sees it and can fill it in, instead of the action vanishing.
QString alarmNumber(const QString &alarmText)
{
    if (alarmText.size() < 7)
        return {};
    // One character, not half of a surrogate pair.
    const bool pair = alarmText.at(6).isHighSurrogate() && alarmText.size() > 7
        && alarmText.at(7).isLowSurrogate();
    return alarmText.mid(6, pair ? 2 : 1);
}

ActionDescriptor alarmForm()
{
    ActionDescriptor d;
    d.name = u"AlarmForm"_s;
    ControlSpec alarm = typedChoice(u"eAlarm"_s, u"in alarm no:"_s, u"Alarm 0"_s, u"button"_s,
        u"PopupMenu"_s, { item(u"Alarm01"_s, u"Alarm0"_s, u"Alarm 0"_s) });
    for (int i = 1; i <= 7; ++i)
        alarm.menu << item(u"Alarm"_s + QString::number(i) + u"1"_s, u"Alarm %1"_s.arg(i));
    d.controls << edit(u"eSteps"_s, u"number of steps:"_s, u"0"_s) << alarm << relativeBox();
    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        const QString slot = u"alarm["_s + alarmNumber(v.text(u"eAlarm"_s)) + u']';
        const QString steps = v.text(u"eSteps"_s);
        QString text = v.withPrefix() + slot + u'=';
        // Unlike the other relative fields, a leading "+" (not "-") is what
        // suppresses the added plus sign.
        if (v.isOn(u"Relative"_s))
            text += slot + (steps.startsWith(u'+') ? QString() : u"+"_s);
        return text + steps;
    };
    return d;
}

ActionDescriptor sleepForm()
{
    ActionDescriptor d;
    d.name = u"SleepForm"_s;
    d.appliesTo = AppliesToMode::Hidden;
    ControlSpec redraw = typedChoice(u"eRedraw"_s, u"redraw:"_s, u"true"_s, u"button"_s,
        u"PopupMenu"_s, { item(u"false1"_s, u"false"_s), item(u"true1"_s, u"true"_s) });
    redraw.flatButton = false;
    d.controls << edit(u"emillisec"_s, u"milliseconds:"_s, u"1000"_s) << redraw;
    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        StagingText text(v.text(u"eRedraw"_s) == u"true" ? u"screen_redraw();"_s : QString());
        text.appendLine(u"sleep("_s + v.text(u"emillisec"_s) + u");"_s);
        return text.text();
    };
    return d;
}

ActionDescriptor tlForm()
{
    ActionDescriptor d;
    d.name = u"TLForm"_s;
    d.caption = u"Set a time line"_s;
    d.controls << edit(u"eTimeline"_s, u"Time Line:"_s, u"No time line"_s)
               << edit(u"ePosition"_s, u"Position:"_s, u"0"_s);
    d.focusField = u"eTimeline"_s;
    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        // With Self the start text is empty, so every line ends with a line
        // break; otherwise the with-statement heads a braced block.
        StagingText text(v.withPrefix());
        if (!v.isSelf())
            text.appendLine(u" {"_s);
        text.appendLine(u"timeline_index="_s + v.text(u"eTimeline"_s));
        text.appendLine(u"timeline_position="_s + v.text(u"ePosition"_s));
        if (!v.isSelf())
            text.appendLine(u" }"_s);
        return text.text();
    };
    return d;
}

ActionDescriptor tlPosForm()
{
    ActionDescriptor d;
    d.name = u"TLPosForm"_s;
    d.caption = u"Set time line position"_s;
    d.controls << edit(u"ePosition"_s, u"Position:"_s, u"0"_s) << relativeBox();
    d.focusField = u"ePosition"_s;
    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        const QString position = v.text(u"ePosition"_s);
        QString text = v.withPrefix() + u"timeline_position="_s;
        if (v.isOn(u"Relative"_s))
            text += u"timeline_position"_s + (position.startsWith(u'-') ? QString() : u"+"_s);
        return text + position;
    };
    return d;
}

ActionDescriptor displayMessageForm()
{
    ActionDescriptor d;
    d.name = u"DisplayMessageForm"_s;
    // Its box is hidden on every activation, so the text never depends on it.
    d.appliesTo = AppliesToMode::Hidden;
    d.designSize = { 320, 319 };
    ControlSpec message = edit(u"eMessage"_s, u"message:"_s);
    message.editWidth = 201;
    d.controls << message;
    d.focusField = u"eMessage"_s;
    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        return u"show_message(\""_s + v.text(u"eMessage"_s) + u"\");"_s;
    };
    return d;
}

ActionDescriptor gameFileForm(const QString &name, const QString &call)
{
    ActionDescriptor d;
    d.name = name;
    d.appliesTo = AppliesToMode::Hidden;
    d.controls << edit(u"eFilename"_s, u"file name:"_s, u"savegame"_s);
    d.generate = [call](const FieldValues &v) -> std::optional<QString> {
        return call + u"(\""_s + v.text(u"eFilename"_s) + u"\")"_s;
    };
    return d;
}

} // namespace

QList<ActionDescriptor> timingActions()
{
    return { alarmForm(), sleepForm(), tlForm(), tlPosForm(), displayMessageForm(),
        gameFileForm(u"SaveGameForm"_s, u"game_save"_s),
        gameFileForm(u"LoadGameForm"_s, u"game_load"_s) };
}

} // namespace zarvane
