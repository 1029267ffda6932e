#include "app/gui/commentselected.h"

#include "editor/gui/edittransaction.h"
#include "editor/gui/scripteditor.h"

#include <Qsci/qsciscintilla.h>

namespace zarvane {

using namespace Qt::StringLiterals;

void commentSelected(ScriptEditor &editor)
{
    // Built directly from the selected text rather than through the
    // clipboard, so the user's clipboard keeps every format it holds.
    QsciScintilla &widget = editor.widget();
    const QString wrapped = u"/*"_s + widget.selectedText() + u"*/"_s;
    {
        EditTransaction edit(editor, EditTransaction::Origin::Program);
        widget.replaceSelectedText(wrapped);
    }
    widget.ensureCursorVisible();
}

} // namespace zarvane
