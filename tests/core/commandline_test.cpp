/*
 * Runs the command-line entry points runAction and listActions and checks their exit code, the
 * exact bytes on standard output and the single error line. It then cross-checks the dialog
 * registry against the palette icons. runAction takes a dialog or icon name followed by
 * control=value pairs, and listActions prints one tab-separated line per palette icon.
 */
#include "actions/core/palette.h"
#include "actions/dialogs/registry.h"
#include "cli/commandline.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace zarvane;
using namespace Qt::StringLiterals;

// Each malformed argument list must end with exit code 2, nothing on standard output and one line
// of error text. The list covers an empty argument list, unknown forms and controls, a missing =
// or name, and values that a control's kind does not accept.
TEST(CommandLine, BadArgumentsFailWithExitCodeTwoAndNoOutput)
{
    const QStringList cases[] = {
        {}, { "NoSuchForm" }, { "HSpeedForm", "eNothing=1" }, { "HSpeedForm", "eSpeed" }, // no "="
        { "HSpeedForm", "=1" }, // no control name
        { "HSpeedForm", "Relative=yes" }, // check box: on or off
        { "HSpeedForm", "rb_other=off" }, // radio button: on only
        { "MoveForm", "SpeedButton5=on" }, // toggle: down or up
        { "MoveContactForm", "eAgainst=walls" }, // read-only: only its menu's texts
        { "MoveContactForm", "eAgainst=Solid objects" },
        { "Image4", "x=1" }, // a fixed text has no controls
    };
    for (const QStringList &arguments : cases) {
        const CommandResult result = runAction(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(result.out.isEmpty()) << arguments.join(u' ').toStdString();
        EXPECT_FALSE(result.error.isEmpty()) << arguments.join(u' ').toStdString();
        EXPECT_FALSE(result.error.contains(u'\n')) << result.error.toStdString();
    }
}

// An icon name stands for the dialog it opens, and the output is the written text byte for byte:
// PathForm keeps its CRLF line ends. A form that writes nothing still exits with 0. In eSpeed=a=b
// only the first = separates name from value, so the value is a=b.
TEST(CommandLine, NamesADialogOrItsIconAndWritesTheTextAsIs)
{
    struct Case {
        QStringList arguments;
        QByteArray out;
    };
    const Case cases[] = {
        { { "RevHorForm" }, "hspeed*=-1" },
        { { "Image17", "rb_other=on" }, "with(other) hspeed*=-1" },
        { { "Image4" }, "event_inherited();" },
        { { "PathForm" }, "path_index=No Path;\r\nspeed=0;\r\npath_position=0;\r\n" },
        { { "ScriptForm" }, "" }, // nothing to write is not an error
        { { "HSpeedForm", "eSpeed=a=b" }, "hspeed=a=b" }, // the first "=" splits
    };
    for (const Case &c : cases) {
        const CommandResult result = runAction(c.arguments);
        EXPECT_EQ(result.exitCode, 0) << result.error.toStdString();
        EXPECT_EQ(result.out, c.out) << c.arguments.join(u' ').toStdString();
    }
}

// The output ends in one newline; chopping it before the split keeps an empty last element out of
// the count. The first line shows the five tab-separated fields of an icon entry.
TEST(CommandLine, ListsEveryPaletteIcon)
{
    const CommandResult result = listActions();
    EXPECT_EQ(result.exitCode, 0);
    ASSERT_TRUE(result.out.endsWith('\n'));
    const QList<QByteArray> lines = result.out.chopped(1).split('\n');
    EXPECT_EQ(lines.size(), kPaletteIconCount);
    EXPECT_EQ(lines.first(), "Image6\tmove\tMove\tStart moving in a direction\tMoveForm");
}

// Each dialog's descriptor against the icon that opens it: the registry gives
// it that icon's picture and a caption (the icon's hint unless the dialog
// names its own); its focus field is one of its own controls.
TEST(Registry, DialogsMatchTheirIcons)
{
    // Descriptor names must not repeat; the set holds the names seen so far.
    QSet<QString> names;
    for (const ActionDescriptor &action : actionDescriptors()) {
        EXPECT_FALSE(names.contains(action.name)) << action.name.toStdString();
        names.insert(action.name);
        EXPECT_FALSE(action.caption.isEmpty()) << action.name.toStdString();
        if (!action.focusField.isEmpty())
            EXPECT_NE(action.control(action.focusField), nullptr) << action.name.toStdString();
    }
    qsizetype dialogIcons = 0;
    for (const PaletteIcon &icon : paletteIcons()) {
        if (icon.action != PaletteAction::Dialog && icon.action != PaletteAction::Font)
            continue;
        // The bool adds 1 only for Dialog icons. Font icons are looked up but not counted, which
        // is why the descriptor total checked at the end is kActionDialogCount + 1.
        dialogIcons += icon.action == PaletteAction::Dialog;
        const ActionDescriptor *action = findAction(icon.target);
        ASSERT_NE(action, nullptr) << icon.target.toStdString();
        EXPECT_EQ(action->icon, icon.name) << icon.target.toStdString();
    }
    EXPECT_EQ(dialogIcons, kActionDialogCount);
    EXPECT_EQ(actionDescriptors().size(), kActionDialogCount + 1); // and the font action
}

// Any value that is not # followed by exactly six hex digits must fail with code 2: a prefix, a
// sign, blanks, five or seven digits, a non-hex letter or a missing #. Hex letters are taken in
// either case, and #00FF00 is written as 65280, which is 0x00FF00 in decimal.
TEST(CommandLine, ColoursAreExactlyAHashAndSixHexDigits)
{
    for (const char *value : { "#0x1234", "# 12345", "#12345 ", " #12345", "#+12345", "#-12345",
             "#12345", "#1234567", "#00FF0G", "00FF00",
             "#\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x93\xEF\xBC\x94\xEF\xBC\x95\xEF\xBC\x96" }) {
        const CommandResult result
            = runAction({ u"HighscoreForm"_s, u"eNewCol="_s + QString::fromUtf8(value) });
        EXPECT_EQ(result.exitCode, 2) << value;
        EXPECT_TRUE(result.out.isEmpty()) << value;
    }
    for (const char *value : { "#00FF00", "#00ff00", "#00fF00" }) {
        const CommandResult result = runAction(
            { u"HighscoreForm"_s, u"rb_other=on"_s, u"eNewCol="_s + QString::fromLatin1(value) });
        EXPECT_EQ(result.exitCode, 0) << value;
        EXPECT_TRUE(result.out.contains(",65280,")) << value << ' ' << result.out.constData();
    }
}
