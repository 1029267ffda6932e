#pragma once

#include "actions/core/fieldvalues.h"
#include "common/fontchoice.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace zarvane {

// Fonts the dialogs use for their edits.
enum class EditFont {
    CourierNew13px, // Courier New, 13 pixels (10 pt), edit height 24
    Arial11px, // Arial, 11 pixels, edit height 22
    CourierNew11px, // Courier New, 11 pixels (the room transition fields)
};

enum class ControlKind {
    Edit, // labelled single-line edit; with a menu, the menu writes into it too
    ChoiceEdit, // read-only edit that changes only through its pop-up menu
    CheckBox,
    Toggle, // one of the nine direction buttons (SpeedButton1..9)
    ColorEdit, // read-only edit showing a colour as its background
    FontEdit, // edit whose font is chosen in the font dialog; its text is a sample
    StaticText, // a caption of its own (the "Directions:" text)
};

// One item of a field's pop-up menu.
struct MenuItem {
    QString name; // object name of the menu item ("equalto1")
    QString caption; // what the menu shows
    QString writes; // what it writes into the field
    int number = -1; // value it stores under the field's number key; -1: none
};

struct ControlSpec {
    QString name;
    ControlKind kind = ControlKind::Edit;
    QString label; // label left of an edit; caption of a check box or static text
    QString defaultText; // Edit, ChoiceEdit, FontEdit (sample text)
    bool defaultOn = false;
    Rgb defaultColor = 0;
    FontSpec defaultFont;
    std::optional<EditFont> font; // overrides the dialog's edit font

    // Pop-up menu opened by the speed button beside the field.
    QString buttonName; // "button", "SpeedButton1", ...
    bool flatButton = true;
    QString menuName; // "PopupMenu", "PopupMenu1", ...
    QList<MenuItem> menu;
    QString numberKey; // where the items' numbers go ("transition")
    bool menuOnFieldClick = false; // a click on the field opens the menu too
    bool menuAsContextMenu = false; // the menu is also the field's context menu

    QString hint; // tool tip
    int editWidth = 0; // 0: the standard 169 pixels
    bool hidden = false; // kept from a base dialog but disabled and invisible
    bool spaceBefore = false; // stands a little apart from the row above
    int gridIndex = 0; // Toggle: 1..9, the place in the direction pattern
};

enum class AppliesToMode {
    Shown, // the "Applies to" box is shown and the prefixes are computed
    Hidden, // the box exists but is disabled and invisible; prefixes stay empty
    None, // the dialog has no "Applies to" box at all
};

// A group box of a dialog's own with two radio buttons, the second of which
// shows the field panel (the highscore dialog's "Simple"/"Extended").
struct ModeBox {
    QString caption;
    QString firstName, firstCaption;
    QString secondName, secondCaption;
};

// What OK writes: the staging text, or nothing.
using Generator = std::function<std::optional<QString>(const FieldValues &)>;

struct ActionDescriptor {
    QString name; // dialog instance name, also its object name ("MoveForm")
    QString icon; // palette icon whose picture the dialog shows ("Image6")
    QString caption;
    AppliesToMode appliesTo = AppliesToMode::Shown;
    EditFont editFont = EditFont::CourierNew13px;
    QList<ControlSpec> controls; // panel rows, top to bottom
    QStringList tabOrder; // panel controls in tab order, when not top to bottom
    QString focusField; // receives the focus on every activation
    QString variableName; // set on every activation
    std::optional<ModeBox> modeBox;
    QSize designSize { 302, 271 }; // client size the layout was designed for
    bool usesSystemDialog = false; // the font action: no dialog of its own
    Generator generate;

    const ControlSpec *control(const QString &controlName) const;
    ControlSpec *control(const QString &controlName);

    // Whether the dialog has the "Applies to" box, shown or not.
    bool hasAppliesTo() const;
    // Whether `key` names one of the dialog's values: a control, a radio
    // button of its "Applies to" or mode box, or a menu's number key.
    bool declares(const QString &key) const;
};

} // namespace zarvane
