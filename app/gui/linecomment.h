#pragma once

class QsciScintilla;

namespace zarvane {

// "Toggle Line Comment": "// " at the indentation of each selected line,
// or off again when every one has it; one undo step, selection kept.
void toggleLineComment(QsciScintilla &script);

} // namespace zarvane
