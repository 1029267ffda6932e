#include "highlighter/gui/gmllexer.h"

namespace zarvane {

void installGmlHighlighter(QsciScintilla &)
{
}

}  // namespace zarvane
