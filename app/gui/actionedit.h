#pragma once

#include "actions/readback/spanedit.h"

#include <QObject>

#include <functional>

class QAction;
class QMenu;

namespace zarvane {

class ActionDialog;
class Document;
class ScriptEditor;

// The editor's lines first..last, each without its line break.
QStringList editorLines(const Document &document, LineRange lines);

// Edit > "Edit Action...": reads the caret's line back into the action that
// wrote it and opens that action's dialog, filled with the values read; OK
// writes the span anew, behind the user's indentation, as one undo step.
// Also the View menu's items of the actions read back: the Actions panel and
// the dialogs' preview.
class ActionEditing : public QObject {
    Q_OBJECT
public:
    // The action dialog of a name, made on its first use and kept.
    using DialogOf = std::function<ActionDialog *(const QString &name)>;

    ActionEditing(ScriptEditor &editor, DialogOf dialogOf, QObject *parent);

    void editAtCaret();

    // What was said at the caret instead of opening a dialog.
    QString lastNote() const { return m_lastNote; }

    void addEditItem(QMenu *edit);
    void addContextItem(QMenu *popup);
    // View > "Actions" (`panelItem`) and "Preview in Dialogs".
    void addViewItems(QMenu *view, QAction *panelItem);

private:
    void note(const QString &text);

    ScriptEditor &m_editor;
    DialogOf m_dialogOf;
    QString m_lastNote;
};

} // namespace zarvane
