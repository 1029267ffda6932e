#pragma once

namespace zarvane {

class ScriptEditor;

// "Comment selected": the selection becomes "/*" + selection + "*/" as one
// undoable step, with the caret behind "*/". Without a selection "/**/" is
// inserted at the caret. The clipboard is not used.
void commentSelected(ScriptEditor &editor);

} // namespace zarvane
