#pragma once

#include "editor/gui/document.h"
#include "editor/gui/view.h"

#include <QObject>

class QsciScintilla;

namespace zarvane {

// One change to the text, told once it is done.
struct TextChange {
    bool inserted = false; // otherwise deleted
    long position = 0;
    long length = 0;
    int linesAdded = 0; // negative for lines taken away
    const char *text = nullptr; // the bytes inserted or deleted, where known
    bool undoOrRedo = false;
};

// The editor core: one QScintilla widget seen as a document and a view.
// Features work through it and never send the widget's messages
// themselves; they may use the widget for what every widget has (focus,
// events, its viewport for tool tips).
class ScriptEditor : public QObject {
    Q_OBJECT
public:
    // The core of `widget`, made on first use and owned by the widget.
    static ScriptEditor &of(QsciScintilla &widget);

    QsciScintilla &widget() const { return m_widget; }
    Document &document() { return m_document; }
    const Document &document() const { return m_document; }
    View &view() { return m_view; }
    const View &view() const { return m_view; }

signals:
    // After each insertion or deletion.
    void changed(const TextChange &change);
    // The caret, the selection or what is shown changed.
    void updated();
    void zoomed();

private:
    explicit ScriptEditor(QsciScintilla &widget);

    QsciScintilla &m_widget;
    Document m_document;
    View m_view;
};

} // namespace zarvane
