#pragma once

#include <QString>
#include <QStringList>

namespace zarvane {

// What the command line asks for.
enum class StartMode {
    Gui, // open the window, with `script` when one is named
    Help,
    Version,
    ListActions,
    Action, // `values`: the action's name, then its CONTROL=VALUE pairs
    Recognize, // `values`: the one FILE, "-" for standard input
    ExportHtml, // `values`: the one FILE
    Error, // `error` says why; exit status 2
    Check, // `values`: the FILEs, "-" for standard input
};

struct StartOptions {
    StartMode mode = StartMode::Gui;
    QString script; // Gui: the first non-option argument, empty when none
    QStringList values;
    QString error;
    // Qt's own options (-platform NAME, -style NAME, -reverse, ...) in the
    // form QApplication takes them, to be handed on to it.
    QStringList qtArguments;
    QString platform; // the -platform option's value, empty when not given
};

// Parses the arguments that follow the program's name. Nothing is opened or
// printed: the caller acts on the result.
StartOptions parseStartOptions(const QStringList &arguments);

// `zarvane --help` and the manual page, both written from one option table
// so that they always agree.
QString helpText();
QString manPage();

QString versionText();

} // namespace zarvane
