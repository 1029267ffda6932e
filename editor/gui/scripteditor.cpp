/*
 * Wraps a QScintilla widget in one core object and relays the widget's Scintilla notifications as
 * the core's own signals. of() looks for an existing core among the widget's direct children and
 * otherwise creates one parented to the widget, so every caller shares a single instance.
 */
#include "editor/gui/scripteditor.h"

#include <Qsci/qsciscintilla.h>

namespace zarvane {

namespace {
using Sci = QsciScintillaBase;
} // namespace

ScriptEditor &ScriptEditor::of(QsciScintilla &widget)
{
    if (auto *core = widget.findChild<ScriptEditor *>(QString(), Qt::FindDirectChildrenOnly))
        return *core;
    return *new ScriptEditor(widget);
}

ScriptEditor::ScriptEditor(QsciScintilla &widget)
    : QObject(&widget)
    , m_widget(widget)
    , m_document(widget)
    , m_view(widget)
{
    setObjectName(QStringLiteral("scriptEditor"));
    connect(&widget, &Sci::SCN_MODIFIED, this,
        [this](int position, int type, const char *text, int length, int linesAdded) {
            const bool inserted = (type & Sci::SC_MOD_INSERTTEXT) != 0;
            if (!inserted && !(type & Sci::SC_MOD_DELETETEXT))
                return;
            // Undo and redo are still reported, but flagged, so listeners can tell them from new
            // edits.
            emit changed({ inserted, position, length, linesAdded, text,
                (type & (Sci::SC_PERFORMED_UNDO | Sci::SC_PERFORMED_REDO)) != 0 });
        });
    connect(&widget, &Sci::SCN_UPDATEUI, this, &ScriptEditor::updated);
    connect(&widget, &Sci::SCN_ZOOM, this, &ScriptEditor::zoomed);
}

} // namespace zarvane
