#include "app/gui/commentselected.h"

#include "actions/core/stagingtext.h"

#include <Qsci/qsciscintilla.h>

namespace zarvane {

using namespace Qt::StringLiterals;

void commentSelected(QsciScintilla &editor, StagingText &staging)
{
    // Built directly from the selected text rather than through the
    // clipboard, so the user's clipboard keeps every format it holds.
    const QString wrapped = u"/*"_s + editor.selectedText() + u"*/"_s;
    editor.beginUndoAction();
    editor.replaceSelectedText(wrapped);
    editor.endUndoAction();
    editor.ensureCursorVisible();
    staging.clear();
}

} // namespace zarvane
