#include "app/gui/linecomment.h"

#include "app/gui/editortext.h"
#include "editor/linecomment.h"

#include <Qsci/qsciscintilla.h>

namespace zarvane {

namespace {

using Sci = QsciScintillaBase;

QString lineText(QsciScintilla &script, int line)
{
    QString text = script.text(line);
    while (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    return text;
}

} // namespace

void toggleLineComment(QsciScintilla &script)
{
    const LinePlace anchor = placeOf(script, script.SendScintilla(Sci::SCI_GETANCHOR));
    const LinePlace caret = placeOf(script, script.SendScintilla(Sci::SCI_GETCURRENTPOS));
    const LineSpan span = linesOfSelection(anchor, caret);
    QStringList lines;
    for (int line = span.first; line <= span.last; ++line)
        lines.append(lineText(script, line));
    const LineCommentChange change = toggleLineComment(lines, span.first, anchor, caret);

    script.beginUndoAction();
    for (const LineEdit &edit : change.edits) {
        const long at = positionOf(script, { edit.line, edit.column });
        const long end = positionOf(script, { edit.line, edit.column + edit.removed });
        const QByteArray bytes = edit.inserted.toUtf8();
        script.SendScintilla(Sci::SCI_SETTARGETRANGE, at, end);
        script.SendScintilla(Sci::SCI_REPLACETARGET, long(bytes.size()), bytes.constData());
    }
    script.endUndoAction();
    script.SendScintilla(
        Sci::SCI_SETSEL, positionOf(script, change.anchor), positionOf(script, change.caret));
}

} // namespace zarvane
