/*
 * Carries out EditorCommand values on one QsciScintilla. run first looks the command up in
 * kSimple, whose entries are single messages, and otherwise offers it to runSelect, runMove,
 * runEdit and runBookmark in that order, stopping at the first that returns true. The chosen
 * selection mode is kept in m_mode, so later selecting moves follow it. Bookmarks are marker
 * numbers on lines, with the caret's index at setting time kept in m_bookmarkColumn for the jump
 * back, and their pictures are drawn once, when the first bookmark is set.
 */
#include "editor/gui/editorcommands.h"

#include "editor/gui/editorsettings.h"
#include "editor/gui/edittransaction.h"
#include "editor/gui/scripteditor.h"

#include <Qsci/qsciscintilla.h>

#include <algorithm>

namespace zarvane {

namespace {

using Sci = QsciScintillaBase;
using enum EditorCommand;

// Commands that are one message of the editor component, without arguments.
struct Simple {
    EditorCommand command;
    int message;
};
// Searched linearly by run; a command listed here never reaches the other handlers.
constexpr Simple kSimple[] = {
    { ecUp, Sci::SCI_LINEUP },
    { ecScrollUp, Sci::SCI_LINESCROLLUP },
    { ecDown, Sci::SCI_LINEDOWN },
    { ecScrollDown, Sci::SCI_LINESCROLLDOWN },
    { ecLeft, Sci::SCI_CHARLEFT },
    { ecWordLeft, Sci::SCI_WORDLEFT },
    { ecRight, Sci::SCI_CHARRIGHT },
    { ecWordRight, Sci::SCI_WORDRIGHT },
    { ecPageUp, Sci::SCI_PAGEUP },
    { ecPageDown, Sci::SCI_PAGEDOWN },
    { ecLineStart, Sci::SCI_HOME },
    { ecEditorTop, Sci::SCI_DOCUMENTSTART },
    { ecLineEnd, Sci::SCI_LINEEND },
    { ecEditorBottom, Sci::SCI_DOCUMENTEND },
    { ecCopy, Sci::SCI_COPY },
    { ecCut, Sci::SCI_CUT },
    { ecDeleteChar, Sci::SCI_CLEAR },
    { ecDeleteLastChar, Sci::SCI_DELETEBACK },
    { ecDeleteLastWord, Sci::SCI_DELWORDLEFT },
    { ecLineBreak, Sci::SCI_NEWLINE },
    { ecUndo, Sci::SCI_UNDO },
    { ecRedo, Sci::SCI_REDO },
    { ecDeleteWord, Sci::SCI_DELWORDRIGHTEND },
    { ecDeleteLine, Sci::SCI_LINEDELETE },
    { ecDeleteEOL, Sci::SCI_DELLINERIGHT },
};

// Selecting moves: the stream form and, where the component has one, the
// column (rectangular) form.
struct Select {
    EditorCommand command;
    int stream;
    int column;
};
// A column entry of 0 means the component has no rectangular form, and extend then uses the stream
// form even in column mode.
constexpr Select kSelect[] = {
    { ecSelUp, Sci::SCI_LINEUPEXTEND, Sci::SCI_LINEUPRECTEXTEND },
    { ecSelDown, Sci::SCI_LINEDOWNEXTEND, Sci::SCI_LINEDOWNRECTEXTEND },
    { ecSelLeft, Sci::SCI_CHARLEFTEXTEND, Sci::SCI_CHARLEFTRECTEXTEND },
    { ecSelRight, Sci::SCI_CHARRIGHTEXTEND, Sci::SCI_CHARRIGHTRECTEXTEND },
    { ecSelWordLeft, Sci::SCI_WORDLEFTEXTEND, 0 },
    { ecSelWordRight, Sci::SCI_WORDRIGHTEXTEND, 0 },
    { ecSelPageUp, Sci::SCI_PAGEUPEXTEND, Sci::SCI_PAGEUPRECTEXTEND },
    { ecSelPageDown, Sci::SCI_PAGEDOWNEXTEND, Sci::SCI_PAGEDOWNRECTEXTEND },
    { ecSelLineStart, Sci::SCI_HOMEEXTEND, Sci::SCI_HOMERECTEXTEND },
    { ecSelLineEnd, Sci::SCI_LINEENDEXTEND, Sci::SCI_LINEENDRECTEXTEND },
    { ecSelEditorTop, Sci::SCI_DOCUMENTSTARTEXTEND, 0 },
    { ecSelEditorBottom, Sci::SCI_DOCUMENTENDEXTEND, 0 },
};

// The length of a line without its line break, as a caret index.
int lineLength(QsciScintilla &script, int line)
{
    // The line's text can end with its break; stripping both characters makes "ab\r\n" count 2, so
    // a caret index capped by it stays before the break.
    QString text = script.text(line);
    while (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    return int(text.size());
}

int offset(EditorCommand command, EditorCommand first)
{
    // Relies on each group of commands being consecutive enum values: ecSetMarker0 plus 3 gives 3.
    return static_cast<int>(command) - static_cast<int>(first);
}

} // namespace

EditorCommands::EditorCommands(QsciScintilla &script)
    : m_script(script)
{
}

void EditorCommands::run(EditorCommand command)
{
    for (const Simple &simple : kSimple) {
        if (simple.command == command) {
            m_script.SendScintilla(simple.message);
            return;
        }
    }
    // The results only stop the chain early; a command that no handler takes is ignored.
    runSelect(command) || runMove(command) || runEdit(command) || runBookmark(command);
}

bool EditorCommands::runSelect(EditorCommand command)
{
    for (const Select &select : kSelect) {
        if (select.command == command) {
            extend(select.stream, select.column);
            return true;
        }
    }
    switch (command) {
    case ecNormalSelect:
        setSelectionMode(SelectionMode::Normal);
        return true;
    case ecColumnSelect:
        setSelectionMode(SelectionMode::Column);
        return true;
    case ecLineSelect:
        setSelectionMode(SelectionMode::Line);
        return true;
    default:
        return false;
    }
}

bool EditorCommands::runMove(EditorCommand command)
{
    switch (command) {
    case ecPageTop:
    case ecSelPageTop:
        moveToPageEdge(false, command == ecSelPageTop);
        return true;
    case ecPageBottom:
    case ecSelPageBottom:
        moveToPageEdge(true, command == ecSelPageBottom);
        return true;
    case ecMatchBracket:
        matchBracket();
        return true;
    case ecSelectAll:
        // Everything, with the caret at the end of the text.
        m_script.SendScintilla(Sci::SCI_SETSEL, 0L, -1L);
        return true;
    default:
        return false;
    }
}

bool EditorCommands::runEdit(EditorCommand command)
{
    switch (command) {
    case ecPaste: {
        // The paste runs inside a transaction marked as the program's own, confined to this case
        // block so that it ends before run returns.
        EditTransaction paste(ScriptEditor::of(m_script), EditTransaction::Origin::Program);
        paste.pasteOverSelection();
        return true;
    }
    case ecToggleMode:
        toggleOverwrite();
        return true;
    case ecInsertLine:
        insertLine();
        return true;
    case ecBlockIndent:
    case ecBlockUnindent:
        blockIndent(command == ecBlockIndent);
        return true;
    case ecTab:
    case ecShiftTab:
    case ecContextHelp:
        // Tab never reaches the editor (it moves the focus) and there is no
        // help file: these entries do nothing.
        return true;
    default:
        return false;
    }
}

bool EditorCommands::runBookmark(EditorCommand command)
{
    const int set = offset(command, ecSetMarker0);
    // Offsets 0 to kBookmarkCount - 1 are bookmarks; any other command gives an offset that is
    // negative or too large and falls through.
    if (set >= 0 && set < kBookmarkCount) {
        setBookmark(set);
        return true;
    }
    const int go = offset(command, ecGotoMarker0);
    if (go >= 0 && go < kBookmarkCount) {
        gotoBookmark(go);
        return true;
    }
    return false;
}

void EditorCommands::extend(int streamMessage, int columnMessage)
{
    // Column mode uses the rectangular message only where one exists; otherwise the stream form
    // below is used.
    if (m_mode == SelectionMode::Column && columnMessage != 0) {
        m_script.SendScintilla(columnMessage);
        return;
    }
    m_script.SendScintilla(streamMessage);
    if (m_mode == SelectionMode::Line)
        setSelectionMode(SelectionMode::Line); // widen the new range to whole lines
}

void EditorCommands::setSelectionMode(SelectionMode mode)
{
    // Stored first so that extend, which reads m_mode, follows the new mode on the next selecting
    // move.
    m_mode = mode;
    const int sciMode = mode == SelectionMode::Column ? Sci::SC_SEL_RECTANGLE
        : mode == SelectionMode::Line                 ? Sci::SC_SEL_LINES
                                                      : Sci::SC_SEL_STREAM;
    // The component toggles "moves extend the selection" on each call; the
    // second call turns that off again, so that plain moves still only move
    // the caret and the Shift keys select in the chosen mode.
    m_script.SendScintilla(Sci::SCI_SETSELECTIONMODE, sciMode);
    m_script.SendScintilla(Sci::SCI_SETSELECTIONMODE, sciMode);
}

void EditorCommands::moveToPageEdge(bool bottom, bool select)
{
    int line = 0;
    int index = 0;
    m_script.getCursorPosition(&line, &index);
    const int first = m_script.firstVisibleLine();
    // At least one line is assumed even when the view reports none, so the bottom edge is never
    // above the first visible line.
    const int onScreen = std::max(1, int(m_script.SendScintilla(Sci::SCI_LINESONSCREEN)));
    int target = bottom ? first + onScreen - 1 : first;
    target = std::clamp(target, 0, std::max(0, m_script.lines() - 1));
    // The caret keeps its index where the target line is long enough and otherwise lands at that
    // line's end.
    const int column = std::min(index, lineLength(m_script, target));
    const long pos = m_script.positionFromLineIndex(target, column);
    if (select)
        m_script.SendScintilla(Sci::SCI_SETCURRENTPOS, pos); // the anchor stays
    else
        m_script.SendScintilla(Sci::SCI_GOTOPOS, pos);
    m_script.SendScintilla(Sci::SCI_CHOOSECARETX); // Up and Down keep this column
}

void EditorCommands::toggleOverwrite()
{
    const bool overwrite = !m_script.overwriteMode();
    m_script.setOverwriteMode(overwrite);
    // Overwrite mode shows a block caret and insert mode a line caret, so the current mode can be
    // seen.
    m_script.SendScintilla(
        Sci::SCI_SETCARETSTYLE, overwrite ? Sci::CARETSTYLE_BLOCK : Sci::CARETSTYLE_LINE);
}

void EditorCommands::insertLine()
{
    // A line break at the caret; the caret stays where it was.
    const long pos = m_script.SendScintilla(Sci::SCI_GETCURRENTPOS);
    // The break follows the document's end-of-line mode, so the inserted line does not mix line
    // endings.
    const char *eol = m_script.eolMode() == QsciScintilla::EolWindows ? "\r\n"
        : m_script.eolMode() == QsciScintilla::EolMac                 ? "\r"
                                                                      : "\n";
    m_script.SendScintilla(Sci::SCI_INSERTTEXT, pos, eol);
    // Any selection also collapses to this position, which lies before the inserted break.
    m_script.SendScintilla(Sci::SCI_SETEMPTYSELECTION, pos);
}

void EditorCommands::blockIndent(bool indent)
{
    int lineFrom = 0, indexFrom = 0, lineTo = 0, indexTo = 0;
    m_script.getSelection(&lineFrom, &indexFrom, &lineTo, &indexTo);
    // QScintilla reports -1 when nothing is selected; then only the caret's line is changed.
    if (lineFrom < 0) {
        m_script.getCursorPosition(&lineFrom, &indexFrom);
        lineTo = lineFrom;
        indexTo = indexFrom;
    } else if (lineTo > lineFrom && indexTo == 0) {
        --lineTo; // a selection ending at a line's start leaves that line alone
    }
    // Grouping makes the whole block one undo step, so Undo reverts every line together.
    m_script.beginUndoAction();
    for (int line = lineFrom; line <= lineTo; ++line) {
        if (indent)
            m_script.indent(line);
        else
            m_script.unindent(line);
    }
    m_script.endUndoAction();
}

void EditorCommands::matchBracket()
{
    // The bracket at the caret, or else the one just before it.
    const long pos = m_script.SendScintilla(Sci::SCI_GETCURRENTPOS);
    // BRACEMATCH gives -1 when there is no bracket at the position or the bracket has no partner.
    long match = m_script.SendScintilla(Sci::SCI_BRACEMATCH, pos, 0L);
    if (match < 0 && pos > 0)
        match = m_script.SendScintilla(Sci::SCI_BRACEMATCH, pos - 1, 0L);
    if (match >= 0) {
        m_script.SendScintilla(Sci::SCI_GOTOPOS, match);
        m_script.SendScintilla(Sci::SCI_CHOOSECARETX);
    }
}

void EditorCommands::setBookmark(int number)
{
    int line = 0;
    int index = 0;
    m_script.getCursorPosition(&line, &index);
    // Setting a bookmark on the line that already holds it removes it;
    // otherwise the bookmark moves to the caret's line.
    const bool here = (m_script.markersAtLine(line) & (1u << number)) != 0;
    // Removing this marker from every line keeps each bookmark on at most one line.
    m_script.markerDeleteAll(number);
    if (!here) {
        if (!m_bookmarkPictures) {
            // The pictures are drawn on first use only, and the flag keeps later bookmarks from
            // drawing them again.
            drawBookmarkPictures(m_script);
            m_bookmarkPictures = true;
        }
        m_script.markerAdd(line, number);
        // The index is remembered because a marker keeps only its line; gotoBookmark uses it to
        // restore the column.
        m_bookmarkColumn[number] = index;
    }
}

void EditorCommands::gotoBookmark(int number)
{
    const int line = m_script.markerFindNext(0, 1u << number);
    if (line < 0)
        return;
    // The remembered index is capped by the line's present length, since the line may have been
    // shortened after the bookmark was set.
    m_script.setCursorPosition(
        line, std::min(m_bookmarkColumn[number], lineLength(m_script, line)));
    m_script.SendScintilla(Sci::SCI_CHOOSECARETX);
    m_script.ensureCursorVisible();
}

} // namespace zarvane
