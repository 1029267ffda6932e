#pragma once

class QsciScintilla;

namespace zarvane {

// Whether `line` (0-based) of an editor with the GML highlighter begins
// inside a block comment. The lines above it are styled first where they
// were not yet, so the answer holds for any line, shown or not.
bool lineStartsInBlockComment(QsciScintilla &script, long line);

} // namespace zarvane
