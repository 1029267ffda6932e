/*
 * Reads the text of each line the selection touches, lets toggleLineComment over those lines
 * compute the edits and the moved anchor and caret, applies the edits inside one program-origin
 * EditTransaction, then selects again.
 */
#include "app/gui/linecomment.h"

#include "editor/gui/edittransaction.h"
#include "editor/gui/scripteditor.h"
#include "editor/linecomment.h"

namespace zarvane {

void toggleLineComment(ScriptEditor &editor)
{
    const Document &document = editor.document();
    const Selection selection = editor.view().selection();
    const LinePlace anchor = document.placeOf(selection.anchor);
    const LinePlace caret = document.placeOf(selection.caret);
    const LineSpan span = linesOfSelection(anchor, caret);
    QStringList lines;
    for (int line = span.first; line <= span.last; ++line)
        lines.append(document.lineText(line));
    const LineCommentChange change = toggleLineComment(lines, span.first, anchor, caret);

    {
        EditTransaction edit(editor, EditTransaction::Origin::Program);
        for (const LineEdit &lineEdit : change.edits) {
            // Each edit's column and removed count become a document range, which is replaced by
            // the inserted text.
            const long at = document.positionOf({ lineEdit.line, lineEdit.column });
            const long end
                = document.positionOf({ lineEdit.line, lineEdit.column + lineEdit.removed });
            edit.replace(at, end, lineEdit.inserted);
        }
    }
    // Runs after the transaction's scope has closed, with the anchor and caret the change
    // computed.
    editor.view().select({ document.positionOf(change.anchor), document.positionOf(change.caret) });
}

} // namespace zarvane
