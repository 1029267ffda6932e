#pragma once

#include <QtGlobal>

class QsciScintilla;

namespace zarvane {

// The longest line a document may have and stay editable, in characters.
// Past it, a file is shown with such lines cut and opened read-only: the
// editor lays out a whole line on every change, so a longer one would make
// each keystroke take seconds.
constexpr qsizetype kMaxEditableLineLength = 1 << 20;

// Keeps the editor quick on long lines. Scintilla measures each run of one
// style with Qt's text layout unless the run is in its position cache, and
// lays out the whole line again after every change; with its default of 1024
// entries the runs of a line of a megabyte do not fit, and each keystroke
// measures them all anew. The cache is grown with the longest line that text
// is inserted into, so a keystroke measures only what changed.
void keepLongLinesQuick(QsciScintilla &editor);

} // namespace zarvane
