#pragma once

class QsciScintilla;

namespace zarvane {

class StagingText;

// "Comment selected": the selection becomes "/*" + selection + "*/" as one
// undoable step, with the caret behind "*/". Without a selection "/**/" is
// inserted at the caret. The clipboard is not used, and the staging text is
// left empty as after any comment.
void commentSelected(QsciScintilla &editor, StagingText &staging);

} // namespace zarvane
