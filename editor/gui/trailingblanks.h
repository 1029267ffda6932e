#pragma once

#include <QObject>

class QsciScintilla;

namespace zarvane {

class EditTransaction;
class ScriptEditor;
struct TextChange;

// Trims the trailing blanks of the lines that the user edited, once the
// caret has left them. Lines the user did not touch (a loaded file, text the
// palette wrote) keep their blanks, and so does the caret's own line, so a
// generated "else " keeps its blank while the user goes on typing.
class TrailingBlanks : public QObject {
    Q_OBJECT
public:
    explicit TrailingBlanks(QsciScintilla &script);

    // Trims every edited line except the caret's.
    void trimLeftLines();

    // The hidden marker that flags a line as edited by the user; markers
    // move with their lines as text is inserted and deleted above them.
    static constexpr int kEditedMarker = 20;

private:
    void onChanged(const TextChange &change);
    void markLines(int first, int last, bool edited);
    void trimLine(EditTransaction &trim, int line);

    QsciScintilla &m_script;
    ScriptEditor &m_editor;
    bool m_trimming = false;
};

} // namespace zarvane
