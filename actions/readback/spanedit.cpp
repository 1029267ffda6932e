/*
 * Helpers for re-reading and rewriting one action's span after an edit: linesAround picks a window
 * of lines, readingOfLine recognizes that window alone and shifts the reading found there to
 * document lines, userIndents recovers the user's blanks from each span line, and indentedText
 * puts them before newly generated text.
 */
#include "actions/readback/spanedit.h"

#include "actions/core/stagingtext.h"
#include "actions/recognizer/actiontemplate.h"

#include <algorithm>

namespace zarvane {

using namespace Qt::StringLiterals;

LineRange linesAround(int line, int lineCount, int margin)
{
    // An empty document gives the default range 0..-1, whose size is 0.
    if (lineCount <= 0)
        return {};
    const int at = std::clamp(line, 0, lineCount - 1);
    return { std::max(0, at - margin), std::min(lineCount - 1, at + margin) };
}

std::optional<ActionReading> readingOfLine(const QStringList &window, int windowFirst, int line)
{
    const QList<ActionReading> readings = ActionRecognizer::instance().recognize(window);
    // Readings count lines from the window's start.
    const ActionReading *found = readingAt(readings, line - windowFirst);
    if (!found)
        return std::nullopt;
    ActionReading reading = *found;
    reading.firstLine += windowFirst;
    reading.lastLine += windowFirst;
    return reading;
}

QStringList userIndents(const QStringList &spanLines, const QString &replayed)
{
    const QStringList written = linesOfActionText(replayed);
    QStringList indents;
    for (qsizetype i = 0; i < spanLines.size(); ++i) {
        const QString &line = spanLines[i];
        // Empty when the replayed text has fewer lines.
        const QString own = written.value(i);
        // What the action wrote stands at the line's end; the blanks before
        // it are the user's. Should the two disagree, the line's leading
        // blanks are the best guess.
        const qsizetype blanks
            = line.endsWith(own) && line.size() - own.size() <= indentLength(line)
            ? line.size() - own.size()
            : indentLength(line);
        indents << line.left(blanks);
    }
    return indents;
}

QString indentedText(const QString &generated, const QStringList &indents)
{
    QStringList lines = linesOfActionText(generated);
    const bool lineByLine = lines.size() == indents.size();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue; // no trailing blanks on an empty line
        // With no indents at all, value(0) is empty and nothing is added.
        lines[i].prepend(lineByLine ? indents[i] : indents.value(0));
    }
    return lines.join(u"\r\n"_s);
}

} // namespace zarvane
