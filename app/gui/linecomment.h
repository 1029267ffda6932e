#pragma once

namespace zarvane {

class ScriptEditor;

// "Toggle Line Comment": "// " at the indentation of each selected line,
// or off again when every one has it; one undo step, selection kept.
void toggleLineComment(ScriptEditor &editor);

} // namespace zarvane
