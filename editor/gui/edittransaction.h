#pragma once

#include "editor/gui/editnotices.h"
#include "editor/useredit.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace zarvane {

class ScriptEditor;

// One edit of the program or the user, from its start to its end: the
// changes made while it lives are one undo step, count as the user's own
// edits (the trailing-blanks rule) or the program's, and are told to the
// program's listeners without the accessibility layer's costly counting.
// Transactions nest; the outermost one closes the undo step.
class EditTransaction {
public:
    enum class Origin { User, Program };
    // OneStep groups the changes into one undo step; AsTyped leaves them to
    // the editor's own undo steps, in which typed characters run together.
    enum class Undo { OneStep, AsTyped };

    EditTransaction(ScriptEditor &editor, Origin origin, Undo undo = Undo::OneStep);
    ~EditTransaction();
    EditTransaction(const EditTransaction &) = delete;
    EditTransaction &operator=(const EditTransaction &) = delete;

    // Replaces the selection, or inserts at the caret, with `text`; over a
    // column block the text goes to the block's top-left corner.
    void insertOverSelection(const QString &text);
    // The same with the clipboard's text; nothing without text there.
    void pasteOverSelection();
    // Replaces the bytes from `start` to `end` with `text`.
    void replace(long start, long end, const QString &text);
    void insert(long position, QByteArrayView utf8);
    void remove(long start, long length);

private:
    ScriptEditor &m_editor;
    std::optional<UserEditScope> m_user;
    std::optional<QuietEditScope> m_quiet;
    bool m_grouped;
};

// Writes text the program made (lines separated by CR LF or LF) in place of
// the selection, or at the caret, as one undo step of the program's, and
// scrolls the caret into view. An empty text changes nothing.
void insertProgramText(ScriptEditor &editor, const QString &text);

} // namespace zarvane
