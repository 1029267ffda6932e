#pragma once

#include "editor/scriptfile.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QSettings;

class QLabel;
class QMenu;

namespace zarvane {

class DiskWatch;
class MainWindow;
class RecentFiles;

// The answer to "Save changes to <name>?".
enum class UnsavedAnswer { Save, Discard, Cancel };

// Everything the file commands ask the user. The program shows file
// dialogs and message boxes; tests put their own answers in.
struct FileQuestions {
    // Open and export get the name last chosen in that dialog or, before
    // the first choice, the folder to start in (empty: the dialog's own
    // choice); Save As gets the name to propose. Nothing means cancelled.
    std::function<std::optional<QString>(const QString &lastName)> openPath;
    std::function<std::optional<QString>(const QString &lastName)> savePath;
    std::function<std::optional<QString>(const QString &lastName)> exportPath;
    std::function<UnsavedAnswer(const QString &documentName)> unsavedChanges;
    // Whether an existing file may be replaced by Save As or the export.
    std::function<bool(const QString &path)> replaceExisting;
    // Something the user should know that is not an error.
    std::function<void(const QString &message)> showNotice;
    // The message names the file; the reason says what the system answered.
    std::function<void(const QString &message, const QString &reason)> showError;
};

// The File, Edit and Help menus, the editor's context menu, and the script
// file commands with `CurrentFile`.
class FileCommands : public QObject {
    Q_OBJECT
public:
    // The recent files are read from `settings`.
    FileCommands(MainWindow &window, const QSettings &settings);

    // Opens a script named other than by the Open dialog (a recent file, a
    // drop), as Open does: unsaved work is asked about first.
    bool openNamed(const QString &path);

    // Reads CurrentFile again, as Open would, after another program changed it.
    bool reload();

    // The text on screen no longer matches its file (it was kept against a
    // change on disk): New, Open and closing ask about it as about unsaved
    // work until it is saved or another file is loaded.
    void markUnsaved() { m_unsavedAgainstDisk = true; }

    // Asked before a script is written to `path`; false cancels the write.
    void setSaveGuard(std::function<bool(const QString &path)> guard)
    {
        m_saveGuard = std::move(guard);
    }

    // Loads the file named on the command line; it becomes CurrentFile even
    // when it cannot be read, so that a later Save creates it.
    void openFromCommandLine(const QString &path);

    // Asked before the window closes; false keeps it open.
    bool queryClose();

    // The File menu's commands. Those returning bool report whether the
    // command went through (false: cancelled or failed).
    void newDocument();
    bool open();
    bool save();
    bool saveAs();
    bool exportAsHtml();
    void exit();

    const QString &currentFile() const { return m_currentFile; }
    bool isCutDocument() const { return m_cutDocument; }
    QString statusText() const;
    LineBreak lineBreak() const { return m_lineBreak; }
    TextEncoding encoding() const { return m_encoding; }
    // The editor's context menu, made when first asked for.
    QMenu *popupMenu();
    FileQuestions &questions() { return m_questions; }
    RecentFiles &recentFiles() const { return *m_recent; }
    DiskWatch &diskWatch() const { return *m_diskWatch; }

signals:
    // The script at `path` was read or written in full: the document and the
    // file agree.
    void fileSynced(const QString &path);
    // The script at `path` could not be read.
    void loadFailed(const QString &path);

private:
    bool askToKeepWork();
    bool load(const QString &path);
    bool openChosen(const QString &path);
    QString dialogStart(const QString &lastName) const;
    std::optional<QString> askSavePath();
    static bool isSameFile(const QString &a, const QString &b);
    bool saveTo(const QString &path);
    void showStatus(const QString &path);
    void reportError(const char *format, const QString &path, const QString &reason);
    QByteArrayView documentBytes() const;
    QString documentText() const;
    bool refuseCutDocument();
    void resetEditor(const QByteArray &utf8);

    MainWindow &m_window;
    FileQuestions m_questions;
    QMenu *m_popup = nullptr;
    QLabel *m_status = nullptr;
    RecentFiles *m_recent = nullptr;
    DiskWatch *m_diskWatch = nullptr;
    std::function<bool(const QString &)> m_saveGuard;
    bool m_unsavedAgainstDisk = false;
    QString m_currentFile;
    LineBreak m_lineBreak = LineBreak::CrLf;
    TextEncoding m_encoding = TextEncoding::Utf8;
    // The editor shows a file whose over-long lines are cut; it is read-only
    // and is never written anywhere.
    bool m_cutDocument = false;
    QString m_lastOpenName;
    QString m_lastExportName;
};

} // namespace zarvane
