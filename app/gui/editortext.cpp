/*
 * Converts between Scintilla byte positions and UTF-16 line and column places by sending Scintilla
 * messages directly, asking the editor again on each call.
 */
#include "app/gui/editortext.h"

#include <Qsci/qsciscintilla.h>

namespace zarvane {

namespace {
using Sci = QsciScintillaBase;
} // namespace

QString textBetween(const QsciScintilla &script, long start, long end)
{
    if (end <= start)
        return {};
    // SCI_GETTEXTRANGE writes end - start bytes and a NUL, so a 5-byte range needs 6 bytes; the
    // NUL is chopped before decoding.
    QByteArray bytes(end - start + 1, '\0'); // room for the closing NUL
    script.SendScintilla(Sci::SCI_GETTEXTRANGE, start, end, bytes.data());
    bytes.chop(1);
    return QString::fromUtf8(bytes);
}

LinePlace placeOf(const QsciScintilla &script, long position)
{
    const long line = script.SendScintilla(Sci::SCI_LINEFROMPOSITION, position);
    const long start = script.SendScintilla(Sci::SCI_POSITIONFROMLINE, line);
    // The column counts UTF-16 units from the line start, so "é" (two bytes) counts as one.
    return { int(line), int(script.SendScintilla(Sci::SCI_COUNTCODEUNITS, start, position)) };
}

long positionOf(const QsciScintilla &script, LinePlace place)
{
    const long start = script.SendScintilla(Sci::SCI_POSITIONFROMLINE, long(place.line));
    return script.SendScintilla(Sci::SCI_POSITIONRELATIVECODEUNITS, start, long(place.column));
}

} // namespace zarvane
