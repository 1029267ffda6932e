#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zarvane {

struct CommandResult {
    int exitCode = 0;
    QByteArray out; // standard output, exactly as written
    QString error; // one line for standard error, empty when none
    QStringList fileErrors {}; // --check: one line for standard error per FILE not read
};

// --list-actions: one line per palette icon: icon, page, group, hint and
// dialog instance name (or "-"), separated by tabs.
CommandResult listActions();

// --action NAME [CONTROL=VALUE]...: the text the action would insert, as on
// a fresh start with those controls set and OK pressed.
CommandResult runAction(const QStringList &arguments);

// --export-html FILE: the file read like a script, as an HTML document.
CommandResult exportHtmlFile(const QString &path);

// --recognize FILE: reads FILE ("-": standard input) like a script and
// prints one line per action that wrote a run of its lines, in text order:
// FIRST, LAST (1-based), NAME and each CONTROL=VALUE, separated by tabs, so
// that `--action NAME CONTROL=VALUE...` writes those lines again.
CommandResult recognizeFile(const QString &path);

// --check FILE...: reads each FILE ("-": standard input) like a script and
// prints one line per problem, "FILE:LINE:COLUMN: error: MESSAGE" (or
// "warning:"), 1-based, in text order. Exit status 2 when a FILE cannot be
// read (the others are still checked), else 1 when any has an error, else 0.
CommandResult checkFiles(const QStringList &paths);

} // namespace zarvane
