/*
 * Answers questions about an editor's text by sending one Scintilla message per call to the
 * wrapped widget; nothing is cached here, so every result reflects the text at the moment of the
 * call. Byte positions come back from Scintilla as they are, while text, placeOf and positionOf
 * convert to UTF-16 units for callers that work with QString.
 */
#include "editor/gui/document.h"

#include <Qsci/qsciscintilla.h>

namespace zarvane {

namespace {
using Sci = QsciScintillaBase;
} // namespace

long Document::length() const
{
    return m_widget.SendScintilla(Sci::SCI_GETLENGTH);
}

QByteArrayView Document::bytes() const
{
    // Scintilla gathers its text into one contiguous block for this pointer, so the view can span
    // the whole document.
    const auto *text
        = reinterpret_cast<const char *>(m_widget.SendScintilla(Sci::SCI_GETCHARACTERPOINTER));
    return QByteArrayView(text, length());
}

int Document::lineCount() const
{
    return int(m_widget.SendScintilla(Sci::SCI_GETLINECOUNT));
}

int Document::lineOf(long position) const
{
    return int(m_widget.SendScintilla(Sci::SCI_LINEFROMPOSITION, position));
}

long Document::lineStart(int line) const
{
    return m_widget.SendScintilla(Sci::SCI_POSITIONFROMLINE, long(line));
}

long Document::lineEnd(int line) const
{
    return m_widget.SendScintilla(Sci::SCI_GETLINEENDPOSITION, long(line));
}

long Document::lineLength(int line) const
{
    return m_widget.SendScintilla(Sci::SCI_LINELENGTH, long(line));
}

char Document::charAt(long position) const
{
    return char(m_widget.SendScintilla(Sci::SCI_GETCHARAT, position));
}

QString Document::text(long start, long end) const
{
    // An empty or reversed range gives an empty string without asking Scintilla.
    if (end <= start)
        return {};
    QByteArray bytes(end - start + 1, '\0'); // room for the closing NUL
    m_widget.SendScintilla(Sci::SCI_GETTEXTRANGE, start, end, bytes.data());
    // Drops the terminator that SCI_GETTEXTRANGE writes after the copied bytes.
    bytes.chop(1);
    return QString::fromUtf8(bytes);
}

QString Document::lineText(int line) const
{
    return text(lineStart(line), lineEnd(line));
}

LinePlace Document::placeOf(long position) const
{
    const int line = lineOf(position);
    // The column counts UTF-16 units between the line's start and the position, so in the line
    // "é=1" the position after '=' gives column 2, though three bytes precede it.
    return { line,
        int(m_widget.SendScintilla(Sci::SCI_COUNTCODEUNITS, lineStart(line), position)) };
}

long Document::positionOf(LinePlace place) const
{
    return positionRelative(lineStart(place.line), place.column);
}

long Document::positionRelative(long position, long codeUnits) const
{
    return m_widget.SendScintilla(Sci::SCI_POSITIONRELATIVECODEUNITS, position, codeUnits);
}

int Document::column(long position) const
{
    return int(m_widget.SendScintilla(Sci::SCI_GETCOLUMN, position));
}

long Document::wordStart(long position) const
{
    // The nonzero flag makes the boundary follow word characters only.
    return m_widget.SendScintilla(Sci::SCI_WORDSTARTPOSITION, position, 1L);
}

long Document::wordEnd(long position) const
{
    return m_widget.SendScintilla(Sci::SCI_WORDENDPOSITION, position, 1L);
}

void Document::keepUtf16Index() const
{
    m_widget.SendScintilla(Sci::SCI_ALLOCATELINECHARACTERINDEX, Sci::SC_LINECHARACTERINDEX_UTF16);
}

qsizetype Document::utf16LineStart(int line) const
{
    return m_widget.SendScintilla(
        Sci::SCI_INDEXPOSITIONFROMLINE, long(line), Sci::SC_LINECHARACTERINDEX_UTF16);
}

int Document::lineOfUtf16(qsizetype offset) const
{
    return int(m_widget.SendScintilla(
        Sci::SCI_LINEFROMINDEXPOSITION, long(offset), Sci::SC_LINECHARACTERINDEX_UTF16));
}

int Document::nextMarkerLine(int line, unsigned mask) const
{
    return int(m_widget.SendScintilla(Sci::SCI_MARKERNEXT, long(line), long(mask)));
}

void Document::reset(const QByteArray &utf8)
{
    // The text goes in as one piece, kept out of the undo history that is
    // emptied below anyway: recording it there would copy a big script once
    // more.
    const long collecting = m_widget.SendScintilla(Sci::SCI_GETUNDOCOLLECTION);
    m_widget.SendScintilla(Sci::SCI_SETUNDOCOLLECTION, 0UL);
    m_widget.SendScintilla(Sci::SCI_SETTEXT, 0UL, utf8.constData());
    // Puts back whatever undo collection state was in force before, so a caller that had turned
    // collection off keeps it off.
    m_widget.SendScintilla(Sci::SCI_SETUNDOCOLLECTION, static_cast<unsigned long>(collecting));
    m_widget.SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
    // Clearing the flag last makes the freshly loaded text count as unmodified, which isModified
    // reports until the next edit.
    m_widget.setModified(false);
}

bool Document::isModified() const
{
    return m_widget.isModified();
}

} // namespace zarvane
