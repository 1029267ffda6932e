#include "app/gui/trailingblanks.h"

#include "editor/gui/editnotices.h"
#include "editor/useredit.h"

#include <Qsci/qsciscintilla.h>

#include <QTimer>

namespace zarvane {

namespace {
using Sci = QsciScintillaBase;
} // namespace

TrailingBlanks::TrailingBlanks(QsciScintilla &script)
    : QObject(&script)
    , m_script(script)
{
    m_script.markerDefine(QsciScintilla::Invisible, kEditedMarker);
    connect(&m_script, &QsciScintillaBase::SCN_MODIFIED, this,
        [this](int position, int type, const char *, int, int linesAdded, int, int, int, int, int) {
            onModified(position, type, linesAdded);
        });
    // Clicks and programmatic moves change the caret's line too. The trim
    // runs from the event loop, never inside the editor's own notification.
    connect(&m_script, &QsciScintilla::cursorPositionChanged, this,
        [this] { QTimer::singleShot(0, this, &TrailingBlanks::trimLeftLines); });
}

void TrailingBlanks::onModified(int position, int type, int linesAdded)
{
    const bool inserted = (type & Sci::SC_MOD_INSERTTEXT) != 0;
    if (m_trimming || !(inserted || (type & Sci::SC_MOD_DELETETEXT)))
        return;
    if (type & (Sci::SC_PERFORMED_UNDO | Sci::SC_PERFORMED_REDO))
        return; // undo and redo restore what was there, they edit nothing new
    const int first = int(m_script.SendScintilla(Sci::SCI_LINEFROMPOSITION, position));
    if (!UserEditScope::isActive(m_script)) {
        // Text the program writes is not the user's: generated code keeps
        // its blanks even on a line the user had edited before.
        if (inserted)
            markLines(first, first + linesAdded, false);
        else if (m_script.SendScintilla(Sci::SCI_GETLENGTH) == 0)
            m_script.markerDeleteAll(kEditedMarker);
        return;
    }
    int from = first;
    // A line break typed at the end of a line leaves that line as it was.
    if (inserted && linesAdded > 0
        && m_script.SendScintilla(Sci::SCI_GETLINEENDPOSITION, first) == position)
        ++from;
    markLines(from, inserted ? first + linesAdded : first, true);
}

void TrailingBlanks::markLines(int first, int last, bool edited)
{
    for (int line = first; line <= last; ++line) {
        const bool marked = (m_script.markersAtLine(line) & (1u << kEditedMarker)) != 0;
        if (edited && !marked)
            m_script.markerAdd(line, kEditedMarker);
        else if (!edited && marked)
            m_script.markerDelete(line, kEditedMarker);
    }
}

void TrailingBlanks::trimLeftLines()
{
    // Only the caret's line matters: getCursorPosition() would also count
    // the characters before the caret, one call each, which on a line of a
    // megabyte costs more than the whole keystroke should.
    const int caretLine = int(m_script.SendScintilla(
        Sci::SCI_LINEFROMPOSITION, m_script.SendScintilla(Sci::SCI_GETCURRENTPOS)));
    m_trimming = true;
    {
        QuietEditScope quiet(m_script);
        for (int line = m_script.markerFindNext(0, 1u << kEditedMarker); line >= 0;
             line = m_script.markerFindNext(line + 1, 1u << kEditedMarker)) {
            if (line == caretLine)
                continue;
            trimLine(line);
            m_script.markerDelete(line, kEditedMarker);
        }
    }
    m_trimming = false;
}

void TrailingBlanks::trimLine(int line)
{
    const long start = m_script.SendScintilla(Sci::SCI_POSITIONFROMLINE, line);
    const long end = m_script.SendScintilla(Sci::SCI_GETLINEENDPOSITION, line);
    long keep = end;
    while (keep > start) {
        const int c = int(m_script.SendScintilla(Sci::SCI_GETCHARAT, keep - 1));
        if (c != ' ' && c != '\t')
            break;
        --keep;
    }
    if (keep < end)
        m_script.SendScintilla(Sci::SCI_DELETERANGE, keep, end - keep);
}

} // namespace zarvane
