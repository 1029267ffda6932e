#include "actions/recognizer/recognizer.h"
#include "cli/commandline.h"
#include "editor/filestore.h"
#include "editor/scriptfile.h"

#include <cstdio>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

// One output line: FIRST, LAST, NAME and the values, separated by tabs.
void appendReading(QByteArray &out, const ActionReading &reading)
{
    out += QByteArray::number(reading.firstLine + 1);
    out += '\t';
    out += QByteArray::number(reading.lastLine + 1);
    out += '\t';
    out += reading.action.toUtf8();
    for (const ControlValue &v : reading.values) {
        out += '\t';
        out += v.control.toUtf8();
        out += '=';
        out += v.value.toUtf8();
    }
    out += '\n';
}

// A value holding a tab would read as two fields, so such a reading is
// left out rather than printed wrongly.
bool printable(const ActionReading &reading)
{
    return std::none_of(reading.values.cbegin(), reading.values.cend(),
        [](const ControlValue &v) { return v.value.contains(u'\t'); });
}

} // namespace

CommandResult recognizeFile(const QString &path)
{
    QString reason;
    const std::optional<QByteArray> read
        = path == u"-" ? readStandardInput(&reason) : readWholeFile(path, &reason);
    if (!read)
        return { 2, {},
            u"Cannot open file %1. %2"_s.arg(path == u"-" ? u"standard input"_s : path, reason) };
    const QByteArray &bytes = *read;

    QStringList lines = readScriptFile(bytes).lines;
    // A byte-order mark is no text of an action's.
    if (!lines.isEmpty() && lines.first().startsWith(QChar(0xFEFF)))
        lines.first().remove(0, 1);
    QByteArray out;
    out.reserve(bytes.size() / 2);
    for (const ActionReading &reading : ActionRecognizer::instance().recognize(lines))
        if (printable(reading))
            appendReading(out, reading);
    return { 0, out, {} };
}

} // namespace zarvane
