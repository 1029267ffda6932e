/*
 * Reads each path on the command line ("-" meaning standard input), parses it as a script and adds
 * one output line per diagnostic, while a path that cannot be read adds a line to the file error
 * list instead. The text goes through readScriptText and GmlSyntax, and appendProblems turns each
 * diagnostic's offset into a line and a column.
 */
#include "cli/commandline.h"
#include "editor/filestore.h"
#include "editor/scriptfile.h"
#include "language/core/gmllinemap.h"
#include "language/core/gmlsyntax.h"

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

// "FILE:LINE:COLUMN: error: MESSAGE" for each problem, in text order.
void appendProblems(QByteArray &out, const QString &name, const QByteArray &text,
    const QList<GmlDiagnostic> &diagnostics)
{
    const QByteArray file = name.toUtf8();
    // The map is built over the parser's own text, so the diagnostics' offsets refer to the same
    // characters it counts.
    const GmlLineMap lines(text);
    for (const GmlDiagnostic &d : diagnostics) {
        out += file;
        out += ':';
        out += QByteArray::number(lines.lineOf(d.offset));
        out += ':';
        out += QByteArray::number(lines.columnOf(d.offset));
        out += d.severity == GmlSeverity::Error ? ": error: " : ": warning: ";
        out += d.message.toUtf8();
        out += '\n';
    }
}

} // namespace

CommandResult checkFiles(const QStringList &paths)
{
    CommandResult result;
    bool anyError = false;
    bool anyUnread = false;
    for (const QString &path : paths) {
        QString reason;
        std::optional<QByteArray> bytes
            = path == u"-" ? readStandardInput(&reason) : readWholeFile(path, &reason);
        if (!bytes) {
            anyUnread = true;
            result.fileErrors << u"Cannot open file %1. %2"_s.arg(
                path == u"-" ? u"standard input"_s : path, reason);
            continue;
        }
        const GmlSyntax syntax(readScriptText(std::move(*bytes)).utf8);
        anyError = anyError || syntax.hasErrors();
        appendProblems(result.out, path, syntax.text(), syntax.diagnostics());
    }
    // An unread file outranks errors: one unreadable path plus a file with errors gives 2, and
    // errors alone give 1.
    result.exitCode = anyUnread ? 2 : anyError ? 1 : 0;
    return result;
}

} // namespace zarvane
