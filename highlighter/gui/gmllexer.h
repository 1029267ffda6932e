#pragma once

class QsciScintilla;

namespace zarvane {

// Attaches the GML highlighter to the editor.
void installGmlHighlighter(QsciScintilla &script);

}  // namespace zarvane
