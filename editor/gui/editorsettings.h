#pragma once

class QsciScintilla;

namespace zarvane {

// Font, gutter, edge line, tabs, caret, selection modes and key bindings of
// the editor `script`.
void configureEditor(QsciScintilla &script);

// Gives bookmarks 0 to 9 their gutter pictures, a tag with the digit; until
// then their markers are invisible.
void drawBookmarkPictures(QsciScintilla &script);

} // namespace zarvane
