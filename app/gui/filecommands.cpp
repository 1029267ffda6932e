#include "app/gui/filecommands.h"

#include "app/core/settings.h"
#include "app/gui/appmenus.h"
#include "app/gui/diskwatch.h"
#include "app/gui/dropopener.h"
#include "app/gui/filequestions.h"
#include "app/gui/mainwindow.h"
#include "app/gui/recentfiles.h"
#include "editor/filestore.h"
#include "editor/gui/longlines.h"
#include "editor/gui/scripteditor.h"
#include "highlighter/core/htmlexport.h"

#include <Qsci/qsciscintilla.h>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QStatusBar>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {
const QString kUntitledName = u"untitled.gml"_s;
} // namespace

FileCommands::FileCommands(MainWindow &window, const QSettings &settings)
    : QObject(&window)
    , m_window(window)
    , m_questions(dialogQuestions(window))
    , m_recent(new RecentFiles(*this, window, settings))
{
    // Loading a file is what brings long lines in, so the editor's long-line
    // care starts with the file commands.
    keepLongLinesQuick(*window.editor());
    buildMainMenu(window, *this);
    // The editor's own menu is replaced by ours, made when first asked for:
    // most sessions never open it.
    QsciScintilla *editor = window.editor();
    editor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(editor, &QWidget::customContextMenuRequested, this, [this, editor](const QPoint &pos) {
        popupMenu()->popup(editor->viewport()->mapToGlobal(pos));
    });

    // The path sits in a label of its own, so that menu hints passing over
    // the status bar never erase it. A long path must not widen the window.
    m_status = new QLabel(&window);
    m_status->setObjectName(u"StatusText"_s);
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    window.statusBar()->addWidget(m_status, 1);

    m_diskWatch = new DiskWatch(window, *this);
    watchForDroppedFiles(window, [this](const QString &path) { openNamed(path); });
}

void FileCommands::openFromCommandLine(const QString &path)
{
    // The path is the document's name even when the file cannot be read, so
    // that naming a file that does not exist yet starts it; the status bar
    // shows it either way.
    m_currentFile = path;
    load(path);
    showStatus(m_currentFile);
}

QMenu *FileCommands::popupMenu()
{
    if (!m_popup)
        m_popup = buildEditorMenu(m_window);
    return m_popup;
}

bool FileCommands::queryClose()
{
    return askToKeepWork();
}

void FileCommands::newDocument()
{
    if (!askToKeepWork())
        return;
    // The noted line-break style stays; a new document is written as UTF-8.
    m_currentFile.clear();
    m_encoding = TextEncoding::Utf8;
    m_cutDocument = false;
    resetEditor(QByteArray());
}

bool FileCommands::open()
{
    if (!askToKeepWork())
        return false;
    const std::optional<QString> path = m_questions.openPath(dialogStart(m_lastOpenName));
    if (!path)
        return false;
    m_lastOpenName = *path;
    return openChosen(*path);
}

bool FileCommands::openNamed(const QString &path)
{
    return askToKeepWork() && openChosen(path);
}

bool FileCommands::openChosen(const QString &path)
{
    // A file that cannot be read changes nothing: the editor, CurrentFile
    // and the status bar still belong to the document on screen.
    if (!load(path))
        return false;
    m_currentFile = path;
    showStatus(m_currentFile);
    return true;
}

bool FileCommands::reload()
{
    // Like Open, the text read replaces the document with a fresh undo
    // history, so Undo never applies old edits to the new text.
    return !m_currentFile.isEmpty() && load(m_currentFile);
}

bool FileCommands::save()
{
    if (refuseCutDocument())
        return false;
    if (m_currentFile.isEmpty())
        return saveAs();
    return saveTo(m_currentFile);
}

bool FileCommands::saveAs()
{
    if (refuseCutDocument())
        return false;
    const std::optional<QString> path = askSavePath();
    if (!path)
        return false;
    // The document takes the new name only once it is written there: a
    // failed Save As leaves Save pointing at the file it had.
    if (!saveTo(*path))
        return false;
    m_currentFile = *path;
    showStatus(m_currentFile);
    return true;
}

std::optional<QString> FileCommands::askSavePath()
{
    // The dialog starts with the script's own name, so that confirming it
    // writes where the script came from; an unnamed script is offered
    // "untitled.gml" in the folder last used.
    QString start = m_currentFile;
    if (start.isEmpty()) {
        const QString folder = dialogStart(QString());
        start = folder.isEmpty() ? kUntitledName : QDir(folder).filePath(kUntitledName);
    }
    // Another existing file is replaced only when the user says so; the
    // script's own file is simply written again, and what is no file (a
    // folder) is left for the write to refuse. Declining asks for another
    // name, as the dialog's own question would.
    for (;;) {
        std::optional<QString> path = m_questions.savePath(start);
        if (!path || !QFileInfo(*path).isFile() || isSameFile(*path, m_currentFile)
            || m_questions.replaceExisting(*path))
            return path;
        start = *path;
    }
}

bool FileCommands::exportAsHtml()
{
    if (refuseCutDocument())
        return false;
    QString suggestion = m_lastExportName;
    if (suggestion.isEmpty() && !m_currentFile.isEmpty()) {
        const QFileInfo info(m_currentFile);
        suggestion = info.dir().filePath(info.completeBaseName() + u".html"_s);
    }
    if (suggestion.isEmpty())
        suggestion = dialogStart(QString());
    const std::optional<QString> path = m_questions.exportPath(suggestion);
    if (!path)
        return false;
    m_lastExportName = *path;
    if (QFileInfo::exists(*path) && !m_questions.replaceExisting(*path))
        return false;
    QString reason;
    if (!writeFileAtomically(*path, exportHtml(documentText()), &reason)) {
        reportError("Cannot create file %1.", *path, reason);
        return false;
    }
    return true;
}

void FileCommands::exit()
{
    // Closing the window asks about unsaved work; the program ends with it.
    m_window.close();
}

QString FileCommands::statusText() const
{
    return m_status->text();
}

bool FileCommands::askToKeepWork()
{
    QsciScintilla *editor = m_window.editor();
    if (!editor->isModified() && !m_unsavedAgainstDisk)
        return true;
    const QString name
        = m_currentFile.isEmpty() ? u"Untitled"_s : QFileInfo(m_currentFile).fileName();
    switch (m_questions.unsavedChanges(name)) {
    case UnsavedAnswer::Save:
        return save();
    case UnsavedAnswer::Discard:
        return true;
    case UnsavedAnswer::Cancel:
        break;
    }
    return false;
}

bool FileCommands::load(const QString &path)
{
    QString reason;
    std::optional<QByteArray> bytes = readWholeFile(path, &reason);
    if (!bytes) {
        reportError("Cannot open file %1.", path, reason);
        emit loadFailed(path);
        return false;
    }
    // Moved in, a UTF-8 file becomes the editor's text where it lies, and
    // its bytes are not held twice.
    ScriptText text = readScriptText(std::move(*bytes));
    bytes.reset();
    const bool cut = cutLongLines(text.utf8, kMaxEditableLineLength);
    m_lineBreak = text.lineBreak;
    m_encoding = text.encoding;
    m_cutDocument = cut;
    resetEditor(text.utf8);
    emit fileSynced(path);
    if (cut) {
        m_questions.showNotice(
            u"%1 has lines longer than %2 characters. They are shown cut, and the file is "
            u"open read-only, so that nothing in it can be lost."_s.arg(QFileInfo(path).fileName(),
                QLocale(QLocale::English).toString(kMaxEditableLineLength)));
    }
    return true;
}

bool FileCommands::saveTo(const QString &path)
{
    if (m_saveGuard && !m_saveGuard(path))
        return false;
    QsciScintilla *editor = m_window.editor();
    const ScriptBytes file = writeScriptText(documentBytes(), m_lineBreak, m_encoding);
    QString reason;
    if (!writeFileAtomically(path, file.bytes, &reason)) {
        reportError("Cannot create file %1.", path, reason);
        return false;
    }
    m_encoding = file.encoding;
    editor->setModified(false);
    m_unsavedAgainstDisk = false;
    emit fileSynced(path);
    return true;
}

bool FileCommands::isSameFile(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(a) == QFileInfo(b)
                               : canonical == QFileInfo(b).canonicalFilePath();
}

QString FileCommands::dialogStart(const QString &lastName) const
{
    // The name last chosen in the dialog; before that the current file's
    // folder, or else the folder of the script last opened or saved.
    if (!lastName.isEmpty())
        return lastName;
    if (!m_currentFile.isEmpty()) {
        QString folder = QFileInfo(m_currentFile).absolutePath();
        if (QFileInfo(folder).isDir())
            return folder;
    }
    const QString last = kLastFolder.read();
    return QFileInfo(last).isDir() ? last : QString();
}

void FileCommands::showStatus(const QString &path)
{
    m_status->setText(path);
}

void FileCommands::reportError(const char *format, const QString &path, const QString &reason)
{
    m_questions.showError(QString::fromLatin1(format).arg(path), reason);
}

// A cut document is only ever shown: written anywhere, it would lose the ends
// of its long lines.
bool FileCommands::refuseCutDocument()
{
    if (!m_cutDocument)
        return false;
    m_questions.showNotice(u"This document is read-only: it shows a file whose long lines are "
                           u"cut, and writing it would lose their ends."_s);
    return true;
}

// The editor's own UTF-8 bytes, read where they lie: valid until the next
// change to the document.
QByteArrayView FileCommands::documentBytes() const
{
    return ScriptEditor::of(*m_window.editor()).document().bytes();
}

// The editor's text from its UTF-8 bytes. QsciScintilla::text() decodes
// with QString::fromUtf8, which drops a leading byte-order mark, so a file
// that began with one would lose it.
QString FileCommands::documentText() const
{
    return decodeUtf8(documentBytes());
}

void FileCommands::resetEditor(const QByteArray &utf8)
{
    // A fresh document: its text, no bookmarks, no undo or redo history, the
    // caret at line 1, column 1, and nothing modified.
    QsciScintilla *editor = m_window.editor();
    editor->setReadOnly(false);
    ScriptEditor::of(*editor).document().reset(utf8);
    editor->setReadOnly(m_cutDocument);
    editor->markerDeleteAll();
    m_unsavedAgainstDisk = false;
    editor->setCursorPosition(0, 0);
    editor->ensureCursorVisible();
}

} // namespace zarvane
