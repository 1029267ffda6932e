/*
 * Holds the action palette as three fixed tables: pages, the groups on each page, and the icons in
 * each group. The tables are linked by the string keys they share: a page's second string is the
 * key that groups and icons name first, and an icon's group string matches a group's third string.
 * Each icon also carries a hint text, a PaletteAction kind and a target string. findPaletteIcon
 * finds an icon by its object name. All three tables are function-local statics, built on the
 * first call and shared by every caller after that.
 */
#include "actions/core/palette.h"

namespace zarvane {

using namespace Qt::StringLiterals;

// Pairs each tab sheet's object name with the page key that the group and icon tables use.
const QList<PalettePage> &palettePages()
{
    // The list puts "score" (TabSheet7) before "code" (TabSheet6), so a caller that walks the list
    // meets the pages in this order, not in the order of the sheet numbers.
    static const QList<PalettePage> pages{
        {u"TabSheet1"_s, u"move"_s},    {u"TabSheet2"_s, u"main1"_s},
        {u"TabSheet3"_s, u"main2"_s},   {u"TabSheet4"_s, u"control"_s},
        {u"TabSheet5"_s, u"draw"_s},    {u"TabSheet7"_s, u"score"_s},
        {u"TabSheet6"_s, u"code"_s},
    };
    // Returning a reference to the static means the list is built once and stays valid for the
    // rest of the program; callers copy it only if they choose to.
    return pages;
}

// Each group gives its page key first, then its object name and caption, then two numbers that are
// kept as they stand.
const QList<PaletteGroup> &paletteGroups()
{
    // The code page's first group is the only entry whose object name differs from its caption:
    // "GroupBox1" against "Code". The icons call this group "Code", so an icon's group string
    // matches a group's third string. In every other entry the second and third strings are equal,
    // so either would match there.
    static const QList<PaletteGroup> groups{
        {u"move"_s, u"Move"_s, u"Move"_s, 0, 145},
        {u"move"_s, u"Jump"_s, u"Jump"_s, 144, 81},
        {u"move"_s, u"React"_s, u"React"_s, 224, 81},
        {u"main1"_s, u"Objects"_s, u"Objects"_s, 0, 113},
        {u"main1"_s, u"Sounds"_s, u"Sounds"_s, 112, 81},
        {u"main1"_s, u"Rooms"_s, u"Rooms"_s, 192, 113},
        {u"main2"_s, u"Timing"_s, u"Timing"_s, 0, 81},
        {u"main2"_s, u"Info"_s, u"Info"_s, 80, 49},
        {u"main2"_s, u"Game"_s, u"Game"_s, 128, 81},
        {u"control"_s, u"Questions"_s, u"Questions"_s, 0, 177},
        {u"control"_s, u"Others"_s, u"Others"_s, 176, 113},
        {u"draw"_s, u"Images"_s, u"Images"_s, 0, 49},
        {u"draw"_s, u"Drawing"_s, u"Drawing"_s, 48, 81},
        {u"draw"_s, u"Settings"_s, u"Settings"_s, 128, 81},
        {u"score"_s, u"Score"_s, u"Score"_s, 0, 113},
        {u"score"_s, u"Lives"_s, u"Lives"_s, 112, 81},
        {u"score"_s, u"Health"_s, u"Health"_s, 192, 113},
        {u"code"_s, u"GroupBox1"_s, u"Code"_s, 0, 49},
        {u"code"_s, u"Variables"_s, u"Variables"_s, 48, 81},
        {u"code"_s, u"Other"_s, u"Other"_s, 128, 49},
    };
    return groups;
}

// Each icon gives its object name, page key, group, two numbers, hint text, action kind and target
// string.
const QList<PaletteIcon> &paletteIcons()
{
    // The target's meaning depends on the kind. For Dialog it is a dialog instance name such as
    // "MoveForm", the form that ActionDescriptor::name takes. For FixedText it is the GML itself:
    // "exit;", or a bare condition like "if (room_next(room)>-1)" with no semicolon, "else " with
    // its trailing space, or a lone "{" or "}". The single Font entry names "FontDialog", and the
    // single Message entry carries no target text. The Image numbers do not follow list order;
    // Image83, for instance, sits among the React icons.
    static const QList<PaletteIcon> icons{
        {u"Image6"_s, u"move"_s, u"Move"_s, 1, 0, u"Start moving in a direction"_s, PaletteAction::Dialog, u"MoveForm"_s},
        {u"Image7"_s, u"move"_s, u"Move"_s, 1, 1, u"Set direction and speed of motion"_s, PaletteAction::Dialog, u"DirSpeedForm"_s},
        {u"Image9"_s, u"move"_s, u"Move"_s, 2, 0, u"Set the horizontal speed"_s, PaletteAction::Dialog, u"HSpeedForm"_s},
        {u"Image10"_s, u"move"_s, u"Move"_s, 2, 1, u"Set the vertical speed"_s, PaletteAction::Dialog, u"VSpeedForm"_s},
        {u"Image11"_s, u"move"_s, u"Move"_s, 3, 0, u"Move towards a point"_s, PaletteAction::Dialog, u"MoveTowardsForm"_s},
        {u"Image21"_s, u"move"_s, u"Move"_s, 3, 1, u"Set a path for the instance"_s, PaletteAction::Dialog, u"PathForm"_s},
        {u"Image12"_s, u"move"_s, u"Move"_s, 4, 0, u"Set the gravity"_s, PaletteAction::Dialog, u"GravityForm"_s},
        {u"Image13"_s, u"move"_s, u"Move"_s, 4, 1, u"Set the friction"_s, PaletteAction::Dialog, u"FrictionForm"_s},
        {u"Image14"_s, u"move"_s, u"Jump"_s, 1, 0, u"Jump to a given position"_s, PaletteAction::Dialog, u"JumpPosForm"_s},
        {u"Image15"_s, u"move"_s, u"Jump"_s, 1, 1, u"Jump to the start position"_s, PaletteAction::Dialog, u"JumpStartForm"_s},
        {u"Image16"_s, u"move"_s, u"Jump"_s, 2, 0, u"Jump to a random position"_s, PaletteAction::Dialog, u"JumpRandomForm"_s},
        {u"Image20"_s, u"move"_s, u"Jump"_s, 2, 1, u"Snap to a grid"_s, PaletteAction::Dialog, u"SnapGridForm"_s},
        {u"Image17"_s, u"move"_s, u"React"_s, 1, 0, u"Reverse horizontal direction"_s, PaletteAction::Dialog, u"RevHorForm"_s},
        {u"Image18"_s, u"move"_s, u"React"_s, 1, 1, u"Reverse vertical direction"_s, PaletteAction::Dialog, u"RevVertForm"_s},
        {u"Image83"_s, u"move"_s, u"React"_s, 2, 0, u"Move to contact position"_s, PaletteAction::Dialog, u"MoveContactForm"_s},
        {u"Image19"_s, u"move"_s, u"React"_s, 2, 1, u"Bounce against objects"_s, PaletteAction::Dialog, u"BounceForm"_s},
        {u"Image8"_s, u"main1"_s, u"Objects"_s, 1, 0, u"Create an instance of an object"_s, PaletteAction::Dialog, u"CreateObjForm"_s},
        {u"Image24"_s, u"main1"_s, u"Objects"_s, 1, 1, u"Change the instance"_s, PaletteAction::Dialog, u"ChangeObjForm"_s},
        {u"Image25"_s, u"main1"_s, u"Objects"_s, 2, 0, u"Destroy the instance"_s, PaletteAction::Dialog, u"DestroyObjform"_s},
        {u"Image26"_s, u"main1"_s, u"Objects"_s, 2, 1, u"Desroy instances at position"_s, PaletteAction::Dialog, u"DestroyPosForm"_s},
        {u"Image27"_s, u"main1"_s, u"Objects"_s, 3, 0, u"Change the sprite"_s, PaletteAction::Dialog, u"ChangeSprForm"_s},
        {u"Image22"_s, u"main1"_s, u"Sounds"_s, 1, 0, u"Play a sound"_s, PaletteAction::Dialog, u"PlaySoundForm"_s},
        {u"Image28"_s, u"main1"_s, u"Sounds"_s, 1, 1, u"Stop a sound"_s, PaletteAction::Dialog, u"StopSoundForm"_s},
        {u"Image49"_s, u"main1"_s, u"Sounds"_s, 2, 0, u"If a sound is playing"_s, PaletteAction::Dialog, u"IfSoundPlayForm"_s},
        {u"Image35"_s, u"main1"_s, u"Rooms"_s, 1, 0, u"Go to previous room"_s, PaletteAction::Dialog, u"GoPrevRoomForm"_s},
        {u"Image36"_s, u"main1"_s, u"Rooms"_s, 1, 1, u"Go to next room"_s, PaletteAction::Dialog, u"GoNextRoomForm"_s},
        {u"Image37"_s, u"main1"_s, u"Rooms"_s, 2, 0, u"Restart the current room"_s, PaletteAction::Dialog, u"RoomRestartForm"_s},
        {u"Image38"_s, u"main1"_s, u"Rooms"_s, 2, 1, u"Go to a different room"_s, PaletteAction::Dialog, u"GoDiffRoomForm"_s},
        {u"Image81"_s, u"main1"_s, u"Rooms"_s, 3, 0, u"If previous room exists"_s, PaletteAction::FixedText, u"if (room_previous(room)>-1)"_s},
        {u"Image82"_s, u"main1"_s, u"Rooms"_s, 3, 1, u"If next room exists"_s, PaletteAction::FixedText, u"if (room_next(room)>-1)"_s},
        {u"Image29"_s, u"main2"_s, u"Timing"_s, 1, 0, u"Set an alarm clock"_s, PaletteAction::Dialog, u"AlarmForm"_s},
        {u"Image34"_s, u"main2"_s, u"Timing"_s, 1, 1, u"Sleep for a while"_s, PaletteAction::Dialog, u"SleepForm"_s},
        {u"Image68"_s, u"main2"_s, u"Timing"_s, 2, 0, u"Set a timeline"_s, PaletteAction::Dialog, u"TLForm"_s},
        {u"Image80"_s, u"main2"_s, u"Timing"_s, 2, 1, u"Set timeline position"_s, PaletteAction::Dialog, u"TLPosForm"_s},
        {u"Image30"_s, u"main2"_s, u"Info"_s, 1, 0, u"Display a message"_s, PaletteAction::Dialog, u"DisplayMessageForm"_s},
        {u"Image43"_s, u"main2"_s, u"Info"_s, 1, 1, u"Show the game info"_s, PaletteAction::FixedText, u"show_info();"_s},
        {u"Image39"_s, u"main2"_s, u"Game"_s, 1, 0, u"Restart the game"_s, PaletteAction::FixedText, u"game_restart();"_s},
        {u"Image40"_s, u"main2"_s, u"Game"_s, 1, 1, u"End the game"_s, PaletteAction::FixedText, u"game_end();"_s},
        {u"Image41"_s, u"main2"_s, u"Game"_s, 2, 0, u"Save the game"_s, PaletteAction::Dialog, u"SaveGameForm"_s},
        {u"Image42"_s, u"main2"_s, u"Game"_s, 2, 1, u"Load the game"_s, PaletteAction::Dialog, u"LoadGameForm"_s},
        {u"Image23"_s, u"control"_s, u"Questions"_s, 1, 0, u"If a position is collision free"_s, PaletteAction::Dialog, u"QColFreeForm"_s},
        {u"Image45"_s, u"control"_s, u"Questions"_s, 1, 1, u"If there is a collision at a position"_s, PaletteAction::Dialog, u"QColAtForm"_s},
        {u"Image46"_s, u"control"_s, u"Questions"_s, 2, 0, u"If there is an object at a position"_s, PaletteAction::Dialog, u"QObjAtForm"_s},
        {u"Image47"_s, u"control"_s, u"Questions"_s, 2, 1, u"If the number of instances is a value"_s, PaletteAction::Dialog, u"QInstNumForm"_s},
        {u"Image48"_s, u"control"_s, u"Questions"_s, 3, 0, u"With a chance perform next action"_s, PaletteAction::Dialog, u"QDiceForm"_s},
        {u"Image50"_s, u"control"_s, u"Questions"_s, 3, 1, u"If the user answers yes to a question"_s, PaletteAction::Dialog, u"QQuestionForm"_s},
        {u"Image51"_s, u"control"_s, u"Questions"_s, 4, 0, u"If an expression is true"_s, PaletteAction::Dialog, u"QExpressionForm"_s},
        {u"Image52"_s, u"control"_s, u"Questions"_s, 4, 1, u"If a mouse button is pressed"_s, PaletteAction::Dialog, u"QMouseForm"_s},
        {u"Image53"_s, u"control"_s, u"Questions"_s, 5, 0, u"If instance is aligned with grid"_s, PaletteAction::Dialog, u"QAlignedForm"_s},
        {u"Image55"_s, u"control"_s, u"Others"_s, 1, 0, u"Else"_s, PaletteAction::FixedText, u"else "_s},
        {u"Image56"_s, u"control"_s, u"Others"_s, 1, 1, u"Start of a block"_s, PaletteAction::FixedText, u"{"_s},
        {u"Image57"_s, u"control"_s, u"Others"_s, 2, 0, u"Repeat next action"_s, PaletteAction::Dialog, u"RepeatForm"_s},
        {u"Image58"_s, u"control"_s, u"Others"_s, 2, 1, u"End of a block"_s, PaletteAction::FixedText, u"}"_s},
        {u"Image59"_s, u"control"_s, u"Others"_s, 3, 0, u"Exit this event"_s, PaletteAction::FixedText, u"exit;"_s},
        {u"Image60"_s, u"draw"_s, u"Images"_s, 1, 0, u"Draw a sprite image"_s, PaletteAction::Dialog, u"DrawSpriteForm"_s},
        {u"Image61"_s, u"draw"_s, u"Images"_s, 1, 1, u"Draw a background image"_s, PaletteAction::Dialog, u"DrawBackForm"_s},
        {u"Image64"_s, u"draw"_s, u"Drawing"_s, 1, 0, u"Draw a rectangle"_s, PaletteAction::Dialog, u"DrawRectForm"_s},
        {u"Image65"_s, u"draw"_s, u"Drawing"_s, 1, 1, u"Draw an ellipse"_s, PaletteAction::Dialog, u"DrawEllipseForm"_s},
        {u"Image66"_s, u"draw"_s, u"Drawing"_s, 2, 0, u"Draw a line"_s, PaletteAction::Dialog, u"DrawLineForm"_s},
        {u"Image62"_s, u"draw"_s, u"Drawing"_s, 2, 1, u"Draw a text"_s, PaletteAction::Dialog, u"DrawTextForm"_s},
        {u"Image67"_s, u"draw"_s, u"Settings"_s, 1, 0, u"Set the colors"_s, PaletteAction::Dialog, u"SetColorsForm"_s},
        {u"Image63"_s, u"draw"_s, u"Settings"_s, 1, 1, u"Set the font for drawing text"_s, PaletteAction::Font, u"FontDialog"_s},
        {u"Image44"_s, u"draw"_s, u"Settings"_s, 2, 0, u"Switch fullscreen mode"_s, PaletteAction::Dialog, u"FullscreenForm"_s},
        {u"Image31"_s, u"score"_s, u"Score"_s, 1, 0, u"Set the score"_s, PaletteAction::Dialog, u"ScoreForm"_s},
        {u"Image70"_s, u"score"_s, u"Score"_s, 1, 1, u"If score has a value"_s, PaletteAction::Dialog, u"IfScoreValueForm"_s},
        {u"Image71"_s, u"score"_s, u"Score"_s, 2, 0, u"Draw the value of score"_s, PaletteAction::Dialog, u"DrawScoreForm"_s},
        {u"Image32"_s, u"score"_s, u"Score"_s, 3, 0, u"Show the highscore table"_s, PaletteAction::Dialog, u"HighscoreForm"_s},
        {u"Image72"_s, u"score"_s, u"Score"_s, 3, 1, u"Clear the highscore table"_s, PaletteAction::FixedText, u"highscore_clear();"_s},
        {u"Image33"_s, u"score"_s, u"Lives"_s, 1, 0, u"Set the number of lives"_s, PaletteAction::Dialog, u"LivesForm"_s},
        {u"Image73"_s, u"score"_s, u"Lives"_s, 1, 1, u"If lives is a value"_s, PaletteAction::Dialog, u"IfLivesValueForm"_s},
        {u"Image74"_s, u"score"_s, u"Lives"_s, 2, 0, u"Draw the number of lives"_s, PaletteAction::Dialog, u"DrawLivesForm"_s},
        {u"Image75"_s, u"score"_s, u"Lives"_s, 2, 1, u"Draw the lives as image"_s, PaletteAction::Dialog, u"DrawLivesImageForm"_s},
        {u"Image79"_s, u"score"_s, u"Health"_s, 1, 0, u"Set the health"_s, PaletteAction::Dialog, u"HealthForm"_s},
        {u"Image76"_s, u"score"_s, u"Health"_s, 1, 1, u"If health is a value"_s, PaletteAction::Dialog, u"IfHealthValueForm"_s},
        {u"Image78"_s, u"score"_s, u"Health"_s, 2, 0, u"Draw the health bar"_s, PaletteAction::Dialog, u"DrawHealthbarForm"_s},
        {u"Image77"_s, u"score"_s, u"Health"_s, 3, 0, u"Set the window caption info"_s, PaletteAction::Dialog, u"WindowCaptionForm"_s},
        {u"Image1"_s, u"code"_s, u"Code"_s, 1, 0, u"Execute script"_s, PaletteAction::Dialog, u"ScriptForm"_s},
        {u"Image3"_s, u"code"_s, u"Code"_s, 1, 1, u"Execute a piece of code"_s, PaletteAction::Message, u""_s},
        {u"Image2"_s, u"code"_s, u"Variables"_s, 1, 0, u"Set the value of a variable"_s, PaletteAction::Dialog, u"VariableForm"_s},
        {u"Image54"_s, u"code"_s, u"Variables"_s, 1, 1, u"If a variable has a value"_s, PaletteAction::Dialog, u"IfVarValueForm"_s},
        {u"Image69"_s, u"code"_s, u"Variables"_s, 2, 0, u"Draw the value of a variable"_s, PaletteAction::Dialog, u"DrawVariableForm"_s},
        {u"Image4"_s, u"code"_s, u"Other"_s, 1, 0, u"Call the inherited event"_s, PaletteAction::FixedText, u"event_inherited();"_s},
        {u"Image5"_s, u"code"_s, u"Other"_s, 1, 1, u"Put some comment"_s, PaletteAction::Dialog, u"CommentForm"_s},
    };
    return icons;
}

// Scans the icons in list order and returns the first whose object name equals `name` exactly,
// letter case included, or nullptr when none does. The pointer points into the static list, so it
// stays valid for the whole program and must not be freed.
const PaletteIcon *findPaletteIcon(const QString &name)
{
    for (const PaletteIcon &icon : paletteIcons())
        if (icon.name == name)
            return &icon;
    return nullptr;
}

}  // namespace zarvane
