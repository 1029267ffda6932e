#pragma once

#include <array>

class QsciScintilla;

namespace zarvane {

// The editing commands that the keystroke table binds, named after the
// editor component's commands.
enum class EditorCommand {
    ecUp,
    ecSelUp,
    ecScrollUp,
    ecDown,
    ecSelDown,
    ecScrollDown,
    ecLeft,
    ecSelLeft,
    ecWordLeft,
    ecSelWordLeft,
    ecRight,
    ecSelRight,
    ecWordRight,
    ecSelWordRight,
    ecPageUp,
    ecSelPageUp,
    ecPageTop,
    ecSelPageTop,
    ecPageDown,
    ecSelPageDown,
    ecPageBottom,
    ecSelPageBottom,
    ecLineStart,
    ecSelLineStart,
    ecEditorTop,
    ecSelEditorTop,
    ecLineEnd,
    ecSelLineEnd,
    ecEditorBottom,
    ecSelEditorBottom,
    ecToggleMode,
    ecPaste,
    ecCopy,
    ecCut,
    ecDeleteChar,
    ecDeleteLastChar,
    ecDeleteLastWord,
    ecLineBreak,
    ecTab,
    ecShiftTab,
    ecUndo,
    ecRedo,
    ecContextHelp,
    ecSelectAll,
    ecBlockIndent,
    ecBlockUnindent,
    ecInsertLine,
    ecDeleteWord,
    ecDeleteLine,
    ecDeleteEOL,
    ecNormalSelect,
    ecColumnSelect,
    ecLineSelect,
    ecMatchBracket,
    ecGotoMarker0,
    ecGotoMarker1,
    ecGotoMarker2,
    ecGotoMarker3,
    ecGotoMarker4,
    ecGotoMarker5,
    ecGotoMarker6,
    ecGotoMarker7,
    ecGotoMarker8,
    ecGotoMarker9,
    ecSetMarker0,
    ecSetMarker1,
    ecSetMarker2,
    ecSetMarker3,
    ecSetMarker4,
    ecSetMarker5,
    ecSetMarker6,
    ecSetMarker7,
    ecSetMarker8,
    ecSetMarker9,
};

// Bookmarks 0 to 9 are the editor's markers of the same numbers, so that
// markerDeleteAll() (File > New) removes them.
inline constexpr int kBookmarkCount = 10;

// Carries out the editor commands on one editor, keeping the state they
// need: the selection mode and the column of each bookmark.
class EditorCommands {
public:
    explicit EditorCommands(QsciScintilla &script);

    void run(EditorCommand command);

    enum class SelectionMode { Normal, Column, Line };
    SelectionMode selectionMode() const { return m_mode; }

private:
    bool runMove(EditorCommand command);
    bool runSelect(EditorCommand command);
    bool runEdit(EditorCommand command);
    bool runBookmark(EditorCommand command);
    void extend(int streamMessage, int columnMessage);
    void setSelectionMode(SelectionMode mode);
    void moveToPageEdge(bool bottom, bool select);
    void toggleOverwrite();
    void insertLine();
    void blockIndent(bool indent);
    void matchBracket();
    void setBookmark(int number);
    void gotoBookmark(int number);

    QsciScintilla &m_script;
    SelectionMode m_mode = SelectionMode::Normal;
    std::array<int, kBookmarkCount> m_bookmarkColumn {};
    bool m_bookmarkPictures = false;
};

} // namespace zarvane
