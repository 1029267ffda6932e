#include "highlighter/gui/linerange.h"

#include "highlighter/core/scancore.h"

#include <Qsci/qsciscintilla.h>

namespace zarvane {

bool lineStartsInBlockComment(QsciScintilla &script, long line)
{
    using Sci = QsciScintillaBase;
    if (line <= 0 || line >= script.lines())
        return false;
    // The lexer keeps the range each line starts in as the line's state,
    // written when the line above is styled.
    const long start = script.SendScintilla(Sci::SCI_POSITIONFROMLINE, line);
    const long styled = script.SendScintilla(Sci::SCI_GETENDSTYLED);
    if (styled < start)
        script.SendScintilla(Sci::SCI_COLOURISE, styled, start);
    return script.SendScintilla(Sci::SCI_GETLINESTATE, line) == long(TGMLRange::BlockComment);
}

} // namespace zarvane
