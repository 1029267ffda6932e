#pragma once

#include "actions/readback/spanedit.h"

#include <QObject>

#include <optional>

class QAction;
class QMenu;
class QsciScintilla;

namespace zarvane {

class MainWindow;

// The editor's lines first..last, each without its line break.
QStringList editorLines(const QsciScintilla &script, LineRange lines);

// Edit > "Edit Action...": reads the caret's line back into the action that
// wrote it and opens that action's dialog, filled with the values read; OK
// writes the span anew, behind the user's indentation, as one undo step.
// Also the View menu's items of the actions read back: the Actions panel and
// the dialogs' preview.
class ActionEditing : public QObject {
    Q_OBJECT
public:
    explicit ActionEditing(MainWindow &window);

    void editAtCaret();

    // While a span's dialog is open, the text OK writes takes the span's
    // indentation; otherwise the text stays as it is.
    QString fitToSpan(const QString &stagingText) const;

    // What was said at the caret instead of opening a dialog.
    QString lastNote() const { return m_lastNote; }

    void addEditItem(QMenu *edit);
    void addContextItem(QMenu *popup);
    // View > "Actions" (`panelItem`) and "Preview in Dialogs".
    void addViewItems(QMenu *view, QAction *panelItem);

private:
    void note(const QString &text);

    MainWindow &m_window;
    QsciScintilla &m_script;
    std::optional<QStringList> m_indents; // the span's, while its dialog is open
    QString m_lastNote;
};

} // namespace zarvane
