#pragma once

class QsciScintilla;

namespace zarvane {

// Font, gutter, edge line, tabs, caret, selection modes and key bindings of
// the editor `script`.
void configureEditor(QsciScintilla &script);

} // namespace zarvane
