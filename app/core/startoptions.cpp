/*
 * Turns the command line into a StartOptions, and writes the help text and the manual page from
 * one table of option documentation. parseStartOptions registers the documented options and Qt's
 * own options with a QCommandLineParser. Help and version win over everything else. toolOrWindow
 * then picks at most one tool, or the window. Qt's options are rebuilt in single-dash form for
 * QApplication. helpText and manPage walk optionDocs in the same order: the help wraps it to 79
 * columns, and the manual page escapes it for roff.
 */
#include "app/core/startoptions.h"

#include <QCommandLineParser>

#include <array>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

// One documented option: its names (short first), the value it takes and
// what follows it, and what it does.
struct OptionDoc {
    // The "-" entry is the end-of-options marker; it is documented here but never registered as an
    // option.
    QStringList names;
    QString valueName;
    QString trailing; // further arguments that belong to the option
    QString description;
};

// A function-local static is built on its first use, so the table does not depend on when other
// namespace-scope objects are initialised. The entries' order is the order of --help and of the
// manual page.
const std::array<OptionDoc, 8> &optionDocs()
{
    static const std::array<OptionDoc, 8> docs { {
        { { u"h"_s, u"help"_s }, {}, {}, u"Show this help and exit."_s },
        { { u"v"_s, u"version"_s }, {}, {}, u"Show the version and exit."_s },
        { { u"list-actions"_s }, {}, {},
            u"Print one line per palette icon, tab-separated: icon name, page, group, hint "
            "and the dialog it opens (or -)."_s },
        { { u"action"_s }, u"NAME"_s, u"[CONTROL=VALUE]..."_s,
            u"Print the GML that one palette action writes. NAME is a dialog or icon name; "
            "each CONTROL=VALUE sets one control of its dialog before OK is pressed."_s },
        { { u"recognize"_s }, u"FILE"_s, {},
            u"Print one line per palette action whose text FILE holds (- reads standard "
            "input): first and last line, NAME and each CONTROL=VALUE, tab-separated, as "
            "--action takes them."_s },
        { { u"export-html"_s }, u"FILE"_s, {},
            u"Write FILE as a coloured HTML document to standard output."_s },
        { { u"check"_s }, u"FILE"_s, u"[FILE]..."_s,
            u"Check the GML of each FILE (- reads standard input) and print one line per "
            "problem: FILE:LINE:COLUMN: error: MESSAGE (or warning:). Exits 1 when any FILE "
            "has an error, and 2 when a FILE cannot be read, which wins over 1."_s },
        { { u"-"_s }, {}, {},
            u"End the options: the next argument is the script's name even when it begins "
            "with -."_s },
    } };
    return docs;
}

// manPage drops the first word with section(u' ', 1), because it sets the program name in bold on
// a line of its own.
const QString kSynopsis = u"zarvane [OPTION]... [--] [SCRIPT]"_s;
const QString kDescription
    = u"Zarvane edits GML scripts; its action palette writes the GML of Game Maker's actions. "
      "SCRIPT is opened at start-up and becomes the current file, also when it does not "
      "exist yet. The tools --list-actions, --action, --recognize, --export-html and --check "
      "need no display."_s;
const QString kQtOptions = u"Qt's own options, such as -platform NAME, -style NAME and -reverse, "
                           "are handed on to Qt."_s;
const QString kExitStatus
    = u"0 when all went well, 1 when no display could be opened or --check found an error, 2 "
      "for a command line that cannot be used or a tool that failed."_s;

// Qt's own options that the window accepts, with whether they take a value.
struct QtOption {
    QString name;
    bool takesValue;
};

// These are registered hidden so that parse accepts them rather than failing on an unknown option.
// A Qt option not listed here makes the whole command line an Error.
const std::array<QtOption, 14> kQtOptionList { {
    { u"platform"_s, true },
    { u"platformpluginpath"_s, true },
    { u"platformtheme"_s, true },
    { u"plugin"_s, true },
    { u"style"_s, true },
    { u"stylesheet"_s, true },
    { u"display"_s, true },
    { u"geometry"_s, true },
    { u"qwindowgeometry"_s, true },
    { u"qwindowtitle"_s, true },
    { u"qwindowicon"_s, true },
    { u"session"_s, true },
    { u"reverse"_s, false },
    { u"widgetcount"_s, false },
} };

QString dashed(const QString &name)
{
    // A one-letter name gets one dash and a longer name gets two: "h" gives "-h", "help" gives
    // "--help", and the "-" entry gives "--".
    return (name.size() == 1 ? u"-"_s : u"--"_s) + name;
}

// "-h, --help" or "--action NAME [CONTROL=VALUE]...".
QString optionLabel(const OptionDoc &doc)
{
    QStringList names;
    for (const QString &name : doc.names)
        names << dashed(name);
    QString label = names.join(u", "_s);
    // The value name comes first, then the trailing part, each only when present, giving "--action
    // NAME [CONTROL=VALUE]...".
    for (const QString &part : { doc.valueName, doc.trailing })
        if (!part.isEmpty())
            label += u' ' + part;
    return label;
}

// The words of `text` in lines of at most `width` characters.
QStringList wrapped(const QString &text, int width)
{
    QStringList lines;
    QString line;
    // Wrapping is greedy: a word joins the current line unless the word plus one space would pass
    // `width`. A word longer than `width` gets a line of its own and is not broken.
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : u" "_s) + word;
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

QString paragraph(const QString &text, int indent = 0)
{
    const QString pad(indent, u' ');
    QString out;
    // Lines leave room for the pad so that they stay within 79 columns; with indent 2, the text
    // wraps at 77.
    for (const QString &line : wrapped(text, 79 - indent))
        out += pad + line + u'\n';
    return out;
}

// Text for the manual page: backslashes and minus signs escaped, and no
// line that starts with a control character.
QString roff(const QString &text)
{
    QString out = text;
    // Backslashes are escaped before minus signs, so the backslashes added for the minus signs are
    // not doubled.
    out.replace(u"\\"_s, u"\\e"_s);
    out.replace(u"-"_s, u"\\-"_s);
    // A leading "." or "'" would be read as a roff request; the zero-width "\&" in front of it
    // keeps it as text.
    if (out.startsWith(u'.') || out.startsWith(u'\''))
        out.prepend(u"\\&"_s);
    return out;
}

void addOptions(QCommandLineParser &parser, QCommandLineOption &help, QCommandLineOption &version)
{
    parser.addOption(help);
    parser.addOption(version);
    for (const OptionDoc &doc : optionDocs()) {
        // Only long names are registered from the table. The -h and -v entries are skipped because
        // the help and version objects added above stand for them, and parseStartOptions tests
        // those objects. QCommandLineParser already treats "--" as the end of the options.
        if (doc.names.first().size() > 1 && doc.names.first() != u"-")
            parser.addOption(QCommandLineOption(doc.names, doc.description, doc.valueName));
    }
    for (const QtOption &qt : kQtOptionList) {
        // The value name "value" only makes the option take an argument. The empty description and
        // the hidden flag keep it out of any generated help.
        QCommandLineOption option(qt.name, QString(), qt.takesValue ? u"value"_s : QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

StartOptions failed(const QString &message)
{
    StartOptions options;
    options.mode = StartMode::Error;
    options.error = message;
    return options;
}

// The tools that read one FILE.
struct FileTool {
    const char *option;
    StartMode mode;
    const char *usage;
    // With manyFiles the tool accepts one FILE or more; without it, exactly one.
    bool manyFiles = false;
};
constexpr FileTool kFileTools[] = {
    { "recognize", StartMode::Recognize, "--recognize takes one FILE (- for standard input)" },
    { "export-html", StartMode::ExportHtml, "--export-html takes one FILE" },
    { "check", StartMode::Check, "--check takes one FILE or more (- for standard input)", true },
};

// The one tool the arguments name, or the window.
StartOptions toolOrWindow(const QCommandLineParser &parser)
{
    const QStringList positional = parser.positionalArguments();
    StartOptions options;
    int tools = 0;
    if (parser.isSet(u"list-actions"_s)) {
        options.mode = StartMode::ListActions;
        ++tools;
    }
    if (parser.isSet(u"action"_s)) {
        options.mode = StartMode::Action;
        // The option's value is the action name, and the positional arguments are its pairs:
        // "--action Foo a=1 b=2" gives Foo, a=1, b=2.
        options.values = QStringList { parser.value(u"action"_s) } + positional;
        ++tools;
    }
    for (const FileTool &tool : kFileTools) {
        const QString name = QLatin1StringView(tool.option);
        if (!parser.isSet(name))
            continue;
        options.mode = tool.mode;
        // FILEs may come as repeated option values or as positional arguments. "--check a.gml
        // b.gml" gives a.gml, b.gml, while "--export-html a b" gives two FILEs and fails.
        options.values = parser.values(name) + positional;
        // A tool with the wrong number of FILEs returns at once, before any check for combined
        // tools.
        if (tool.manyFiles ? options.values.isEmpty() : options.values.size() != 1)
            return failed(QLatin1StringView(tool.usage));
        ++tools;
    }
    // Each tool that is set overwrites mode and values, so two tools are refused rather than
    // letting the last one win.
    if (tools > 1)
        return failed(u"--list-actions, --action, --recognize, --export-html and --check cannot be "
                      "combined"_s);
    if (tools == 0 && !positional.isEmpty())
        options.script = positional.first(); // further arguments are ignored
    return options;
}

} // namespace

StartOptions parseStartOptions(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Single-dash words are long options, as Qt's own -platform and -style.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    QCommandLineOption help(QStringList { u"h"_s, u"help"_s });
    QCommandLineOption version(QStringList { u"v"_s, u"version"_s });
    addOptions(parser, help, version);
    // parse expects the program's name first, so one is put in front. An unknown option or a
    // missing value makes parse fail, and the result becomes StartMode::Error.
    if (!parser.parse(QStringList { u"zarvane"_s } + arguments))
        return failed(parser.errorText() + u" See zarvane --help."_s);

    // toolOrWindow is never reached here, so --help outranks even tools that cannot be combined;
    // when both are given, help wins over version.
    if (parser.isSet(help) || parser.isSet(version)) {
        StartOptions options;
        options.mode = parser.isSet(help) ? StartMode::Help : StartMode::Version;
        return options;
    }
    StartOptions options = toolOrWindow(parser);
    // The Qt options follow the table's order, not the command line's: "-reverse -style fusion"
    // gives "-style fusion -reverse". A repeated option keeps every one of its values.
    for (const QtOption &qt : kQtOptionList) {
        if (!parser.isSet(qt.name))
            continue;
        if (!qt.takesValue) {
            options.qtArguments << u'-' + qt.name;
            continue;
        }
        for (const QString &value : parser.values(qt.name))
            options.qtArguments << u'-' + qt.name << value;
    }
    if (parser.isSet(u"platform"_s))
        options.platform = parser.value(u"platform"_s);
    return options;
}

QString versionText()
{
    // ZARVANE_VERSION is joined by literal concatenation, so it must expand to a plain string
    // literal.
    return u"zarvane " ZARVANE_VERSION "\n"_s;
}

QString helpText()
{
    // The labels fill a 30-column left column, and the descriptions wrap to the 49 columns that
    // remain.
    constexpr int kLabelWidth = 30;
    QString out
        = u"Usage: "_s + kSynopsis + u"\n\n"_s + paragraph(kDescription) + u"\nOptions:\n"_s;
    for (const OptionDoc &doc : optionDocs()) {
        const QString label = u"  "_s + optionLabel(doc);
        const QStringList lines = wrapped(doc.description, 79 - kLabelWidth);
        // A label of 30 characters or more takes a line of its own, and its description starts,
        // indented, on the next line. "  --action NAME [CONTROL=VALUE]..." is 34 characters long.
        if (label.size() < kLabelWidth)
            out += label.leftJustified(kLabelWidth) + lines.first() + u'\n';
        else
            out += label + u'\n' + QString(kLabelWidth, u' ') + lines.first() + u'\n';
        for (const QString &line : lines.mid(1))
            out += QString(kLabelWidth, u' ') + line + u'\n';
    }
    // The exit-status paragraph is indented by two spaces, so it wraps at 77 columns.
    out += u'\n' + paragraph(kQtOptions) + u"\nExit status:\n"_s + paragraph(kExitStatus, 2);
    return out;
}

QString manPage()
{
    // ".nh" turns off hyphenation for the whole page.
    QString out = u".TH ZARVANE 1 \"\" \"Zarvane " ZARVANE_VERSION "\" \"User Commands\"\n.nh\n"_s
        + u".SH NAME\nzarvane \\- GML script editor with an action palette\n"_s
        + u".SH SYNOPSIS\n.B zarvane\n"_s + roff(kSynopsis.section(u' ', 1)) + u'\n'
        + u".SH DESCRIPTION\n"_s + roff(kDescription) + u'\n' + u".SH OPTIONS\n"_s;
    for (const OptionDoc &doc : optionDocs())
        out += u".TP\n.B "_s + roff(optionLabel(doc)) + u'\n' + roff(doc.description) + u'\n';
    out += u".PP\n"_s + roff(kQtOptions) + u'\n';
    out += u".SH EXIT STATUS\n"_s + roff(kExitStatus) + u'\n';
    // This literal does not go through roff because its text holds no minus sign and no line that
    // starts with a dot.
    out += u".SH ENVIRONMENT\n.TP\n.B DISPLAY\nThe X display the window opens on.\n"
           ".TP\n.B QT_QPA_PLATFORM\nQt's platform, for instance offscreen to run without a "
           "display.\n"_s;
    out += u".SH FILES\n.TP\n.I ~/.config/Zarvane/Zarvane.conf\n"_s
        + roff(u"The remembered settings: window place and size, the last folder, the recent "
               "files. Under $XDG_CONFIG_HOME when that is set."_s)
        + u'\n';
    return out;
}

} // namespace zarvane
