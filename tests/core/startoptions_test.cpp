/*
 * Tests the command-line parser that picks the start mode, the script and the tool values, keeping
 * Qt's own options apart. It also tests the help, manual-page and version texts, and the check
 * that refuses to start when no display is set. Parse results are compared field by field for each
 * case. The help test pulls each option line out of the help text with a regular expression, then
 * requires the manual page to list that option and the parser to accept it.
 */
#include "app/core/displaycheck.h"
#include "app/core/startoptions.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace zarvane;
using namespace Qt::StringLiterals;

namespace {

// Names are indexed by the enumerator's value, so their order must follow StartMode's order.
const char *modeName(StartMode mode)
{
    constexpr const char *kNames[]
        = { "gui", "help", "version", "list", "action", "recognize", "export", "error" };
    return kNames[static_cast<int>(mode)];
}

} // namespace

TEST(StartOptions, ArgumentsChooseWhatTheProgramDoes)
{
    struct Case {
        const char *name;
        QStringList arguments;
        StartMode mode;
        QString script;
        QStringList values;
    };
    // The first plain argument is the script and later ones are dropped, while -- makes the next
    // argument a script even when it starts with a dash. Help after a script wins. An unknown
    // option anywhere is an error. --export-html takes exactly one value, --recognize needs its
    // value, --action takes a name and any settings, and two tools together are an error.
    const Case cases[] = {
        { "nothing", {}, StartMode::Gui, {}, {} },
        { "a script", { u"a.gml"_s }, StartMode::Gui, u"a.gml"_s, {} },
        { "further names ignored", { u"a.gml"_s, u"b.gml"_s }, StartMode::Gui, u"a.gml"_s, {} },
        { "-- before a dashed name", { u"--"_s, u"-x"_s }, StartMode::Gui, u"-x"_s, {} },
        { "-- before --help", { u"--"_s, u"--help"_s }, StartMode::Gui, u"--help"_s, {} },
        { "--help", { u"--help"_s }, StartMode::Help, {}, {} },
        { "-h", { u"-h"_s }, StartMode::Help, {}, {} },
        { "help after a script", { u"a.gml"_s, u"--help"_s }, StartMode::Help, {}, {} },
        { "--version", { u"--version"_s }, StartMode::Version, {}, {} },
        { "-v", { u"-v"_s }, StartMode::Version, {}, {} },
        { "unknown long", { u"--bogus"_s }, StartMode::Error, {}, {} },
        { "unknown short", { u"-x"_s }, StartMode::Error, {}, {} },
        { "unknown after a script", { u"a.gml"_s, u"--save"_s }, StartMode::Error, {}, {} },
        { "--list-actions", { u"--list-actions"_s }, StartMode::ListActions, {}, {} },
        { "--action", { u"--action"_s, u"MoveForm"_s, u"eSpeed=4"_s, u"nv_edit=-5"_s },
            StartMode::Action, {}, { u"MoveForm"_s, u"eSpeed=4"_s, u"nv_edit=-5"_s } },
        { "--action without a name", { u"--action"_s }, StartMode::Error, {}, {} },
        { "--recognize", { u"--recognize"_s, u"-"_s }, StartMode::Recognize, {}, { u"-"_s } },
        { "--recognize alone", { u"--recognize"_s }, StartMode::Error, {}, {} },
        { "--export-html", { u"--export-html"_s, u"s.gml"_s }, StartMode::ExportHtml, {},
            { u"s.gml"_s } },
        { "--export-html twice", { u"--export-html"_s, u"a"_s, u"b"_s }, StartMode::Error, {}, {} },
        { "--export-html alone", { u"--export-html"_s }, StartMode::Error, {}, {} },
        { "two tools", { u"--list-actions"_s, u"--export-html"_s, u"f"_s }, StartMode::Error, {},
            {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const StartOptions options = parseStartOptions(c.arguments);
        // Modes are compared as names so a failure prints readable modes, with the parser's error
        // text shown alongside.
        EXPECT_STREQ(modeName(options.mode), modeName(c.mode)) << options.error.toStdString();
        EXPECT_EQ(options.script, c.script);
        EXPECT_EQ(options.values, c.values);
        // An error must come with a message that fits on one line.
        if (c.mode == StartMode::Error) {
            EXPECT_FALSE(options.error.isEmpty());
            EXPECT_FALSE(options.error.contains(u'\n'));
        }
    }
}

TEST(StartOptions, QtOwnOptionsAreHandedOnAndNeverTakenForTheScript)
{
    // Qt options and their values are gathered into qtArguments, with --style written back as
    // -style. The -platform value is also kept on its own. a.gml after all of them is still taken
    // as the script.
    const StartOptions options = parseStartOptions(
        { u"-platform"_s, u"offscreen"_s, u"--style"_s, u"fusion"_s, u"-reverse"_s, u"a.gml"_s });
    EXPECT_EQ(options.mode, StartMode::Gui);
    EXPECT_EQ(options.script, u"a.gml"_s);
    EXPECT_EQ(options.platform, u"offscreen"_s);
    EXPECT_EQ(options.qtArguments,
        (QStringList { u"-platform"_s, u"offscreen"_s, u"-style"_s, u"fusion"_s, u"-reverse"_s }));

    // A script named like a Qt option after "--" stays a script.
    const StartOptions named = parseStartOptions({ u"--"_s, u"-reverse"_s });
    EXPECT_EQ(named.script, u"-reverse"_s);
    EXPECT_TRUE(named.qtArguments.isEmpty());
}

TEST(StartOptions, EveryOptionTheHelpShowsIsAcceptedAndInTheManualPage)
{
    const QString help = helpText();
    const QString man = manPage();
    // The pattern matches help lines indented by two blanks that begin with a dash. Group 1 takes
    // a name or a short and long pair joined by ", ". Group 2 takes a following upper-case
    // placeholder, which marks an option that takes a value.
    static const QRegularExpression optionLine(
        u"^  (-[-\\w]*(?:, -[-\\w]+)?)( [A-Z]+)?"_s, QRegularExpression::MultilineOption);
    int seen = 0;
    for (auto it = optionLine.globalMatch(help); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString names = match.captured(1);
        SCOPED_TRACE(names.toStdString());
        ++seen;
        QString inManual = names;
        // The manual page writes each dash as \-, so the names are escaped before they are looked
        // for after .B.
        inManual.replace(u"-"_s, u"\\-"_s);
        EXPECT_TRUE(man.contains(u".B "_s + inManual)) << "not in the manual page";
        for (const QString &name : names.split(u", "_s)) {
            // A bare -- is not an option of its own, so it is not parsed here.
            if (name == u"--")
                continue;
            QStringList arguments { name };
            // An option shown with a placeholder gets a dummy value, so that a tool needing one is
            // not refused for lack of it.
            if (!match.captured(2).isEmpty())
                arguments << u"value"_s;
            EXPECT_NE(parseStartOptions(arguments).mode, StartMode::Error);
        }
    }
    // At least six lines must match, so a pattern that stopped matching cannot pass with nothing
    // checked.
    EXPECT_GE(seen, 6);
    // The manual page and the version text must both carry ZARVANE_VERSION, and the version text
    // ends with a newline.
    EXPECT_TRUE(man.contains(u"Zarvane " ZARVANE_VERSION ""_s));
    EXPECT_EQ(versionText(), u"zarvane " ZARVANE_VERSION "\n"_s);
}

TEST(DisplayCheck, RefusesOnlyWhenThereIsPlainlyNothingToShowOn)
{
    struct Case {
        const char *name;
        DisplayEnvironment environment;
        bool refused;
    };
    // In these cases any one of the three fields being set is enough to go ahead, and only the
    // all-empty environment is refused.
    const Case cases[] = {
        { "nothing at all", {}, true },
        { "X11", { {}, u":0"_s, {} }, false },
        { "Wayland", { {}, {}, u"wayland-0"_s }, false },
        { "offscreen platform", { u"offscreen"_s, {}, {} }, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString line = missingDisplayLine(c.environment);
        EXPECT_EQ(!line.isEmpty(), c.refused);
    }
    EXPECT_EQ(missingDisplayLine({}),
        u"zarvane: no display found; set DISPLAY, or use QT_QPA_PLATFORM=offscreen"_s);
    // The failure line quotes whichever value was tried, the display or the platform.
    EXPECT_TRUE(failedDisplayLine({ {}, u":77"_s, {} }).contains(u"\":77\""_s));
    EXPECT_TRUE(failedDisplayLine({ u"vnc"_s, {}, {} }).contains(u"\"vnc\""_s));
}
