#include "editor/gui/trailingblanks.h"

#include "editor/gui/edittransaction.h"
#include "editor/gui/scripteditor.h"
#include "editor/useredit.h"

#include <Qsci/qsciscintilla.h>

#include <QTimer>

namespace zarvane {

TrailingBlanks::TrailingBlanks(QsciScintilla &script)
    : QObject(&script)
    , m_script(script)
    , m_editor(ScriptEditor::of(script))
{
    m_script.markerDefine(QsciScintilla::Invisible, kEditedMarker);
    connect(&m_editor, &ScriptEditor::changed, this, &TrailingBlanks::onChanged);
    // Clicks and programmatic moves change the caret's line too. The trim
    // runs from the event loop, never inside the editor's own notification.
    connect(&m_script, &QsciScintilla::cursorPositionChanged, this,
        [this] { QTimer::singleShot(0, this, &TrailingBlanks::trimLeftLines); });
}

void TrailingBlanks::onChanged(const TextChange &change)
{
    if (m_trimming || change.undoOrRedo)
        return; // undo and redo restore what was there, they edit nothing new
    const Document &document = m_editor.document();
    const int first = document.lineOf(change.position);
    if (!UserEditScope::isActive(m_script)) {
        // Text the program writes is not the user's: generated code keeps
        // its blanks even on a line the user had edited before.
        if (change.inserted)
            markLines(first, first + change.linesAdded, false);
        else if (document.length() == 0)
            m_script.markerDeleteAll(kEditedMarker);
        return;
    }
    int from = first;
    // A line break typed at the end of a line leaves that line as it was.
    if (change.inserted && change.linesAdded > 0 && document.lineEnd(first) == change.position)
        ++from;
    markLines(from, change.inserted ? first + change.linesAdded : first, true);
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
    const int caretLine = m_editor.document().lineOf(m_editor.view().caret());
    m_trimming = true;
    {
        EditTransaction trim(
            m_editor, EditTransaction::Origin::Program, EditTransaction::Undo::AsTyped);
        for (int line = m_script.markerFindNext(0, 1u << kEditedMarker); line >= 0;
             line = m_script.markerFindNext(line + 1, 1u << kEditedMarker)) {
            if (line == caretLine)
                continue;
            trimLine(trim, line);
            m_script.markerDelete(line, kEditedMarker);
        }
    }
    m_trimming = false;
}

void TrailingBlanks::trimLine(EditTransaction &trim, int line)
{
    const Document &document = m_editor.document();
    const long start = document.lineStart(line);
    const long end = document.lineEnd(line);
    long keep = end;
    while (keep > start) {
        const char c = document.charAt(keep - 1);
        if (c != ' ' && c != '\t')
            break;
        --keep;
    }
    if (keep < end)
        trim.remove(keep, end - keep);
}

} // namespace zarvane
