/*
 * Opens its scopes in order on construction (the user scope only for a user edit, then the quiet
 * scope, then an undo group only for OneStep) and closes them in reverse in the destructor. Each
 * editing method sends its change straight to the editor's widget while those scopes are open, so
 * a caller makes its changes between creating a transaction and letting it go out of scope.
 */
#include "editor/gui/edittransaction.h"

#include "editor/gui/scripteditor.h"

#include <Qsci/qsciscintilla.h>

#include <QClipboard>
#include <QGuiApplication>

namespace zarvane {

namespace {
using Sci = QsciScintillaBase;
} // namespace

EditTransaction::EditTransaction(ScriptEditor &editor, Origin origin, Undo undo)
    : m_editor(editor)
    , m_grouped(undo == Undo::OneStep)
{
    if (origin == Origin::User)
        m_user.emplace(editor.widget());
    m_quiet.emplace(editor.widget());
    if (m_grouped)
        editor.widget().beginUndoAction();
}

EditTransaction::~EditTransaction()
{
    // The last change is told while the edit still counts as the user's.
    m_quiet.reset();
    m_user.reset();
    // Only a transaction that began an undo action ends one, so each beginUndoAction is matched
    // exactly once.
    if (m_grouped)
        m_editor.widget().endUndoAction();
}

void EditTransaction::insertOverSelection(const QString &text)
{
    m_editor.view().collapseColumnBlock();
    m_editor.widget().replaceSelectedText(text);
}

void EditTransaction::pasteOverSelection()
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    // A missing or empty clipboard returns before the column block is collapsed, so a paste with
    // nothing to paste leaves the selection as it was.
    if (!clipboard || clipboard->text().isEmpty())
        return;
    m_editor.view().collapseColumnBlock();
    m_editor.widget().SendScintilla(Sci::SCI_PASTE);
}

void EditTransaction::replace(long start, long end, const QString &text)
{
    QsciScintilla &widget = m_editor.widget();
    const QByteArray utf8 = text.toUtf8();
    // Start and end are byte offsets into the editor's UTF-8 text, so the length sent is the UTF-8
    // size, not the QString's: "é" is one QChar but two bytes.
    widget.SendScintilla(Sci::SCI_SETTARGETRANGE, start, end);
    widget.SendScintilla(Sci::SCI_REPLACETARGET, long(utf8.size()), utf8.constData());
}

void EditTransaction::insert(long position, QByteArrayView utf8)
{
    const QByteArray text = utf8.toByteArray(); // the editor reads up to a NUL
    m_editor.widget().SendScintilla(Sci::SCI_INSERTTEXT, position, text.constData());
}

void EditTransaction::remove(long start, long length)
{
    m_editor.widget().SendScintilla(Sci::SCI_DELETERANGE, start, length);
}

void insertProgramText(ScriptEditor &editor, const QString &text)
{
    if (text.isEmpty())
        return;
    QString lines = text;
    // Only CR LF pairs become LF; a lone CR stays in the text.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    {
        EditTransaction insert(editor, EditTransaction::Origin::Program);
        insert.insertOverSelection(lines);
    }
    editor.widget().ensureCursorVisible();
}

} // namespace zarvane
