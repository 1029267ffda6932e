#pragma once

class QsciScintillaBase;

namespace zarvane {

class EditNoticeRelay;

// QScintilla tells Qt's accessibility layer of every insertion and deletion,
// and to do so counts the characters from the start of the document to the
// edit; its accessible object counts them again to the caret whenever the
// view is updated. In a big script each count walks the whole text, so a key
// typed at its end would take a good part of a second.
//
// limitEditorNotices() cuts the editor's modification notices down to the
// insertions and deletions the program listens to (styling, line states,
// markers and indicators no longer send one each), and while no assistive
// technology is active gives the editor Qt's plain widget interface instead
// of QScintilla's text interface. When assistive technology starts, the next
// request gets QScintilla's full interface again. Call it once, right after
// the editor is made, before anything else connects to its notices.
void limitEditorNotices(QsciScintillaBase &editor);

// While a scope lives, the editor's insertions and deletions bypass the
// accessibility announcement: Scintilla reports each one just before it
// happens, and the relay hands it on, once it is done, as the SCN_MODIFIED
// notice Scintilla would have sent (same kind, position, length, text and
// added lines) to every listener of the editor. A scope inside another
// joins it. With assistive technology active a scope changes nothing, so
// screen readers hear of every edit.
class QuietEditScope {
public:
    explicit QuietEditScope(QsciScintillaBase &editor);
    ~QuietEditScope();
    QuietEditScope(const QuietEditScope &) = delete;
    QuietEditScope &operator=(const QuietEditScope &) = delete;

private:
    EditNoticeRelay *m_relay = nullptr;
};

} // namespace zarvane
