#pragma once

class QsciScintilla;

namespace zarvane {

// Attaches the completion pop-up `scp` to the editor.
void installCompletion(QsciScintilla &script);

}  // namespace zarvane
