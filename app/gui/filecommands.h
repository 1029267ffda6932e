#pragma once

#include "app/core/scriptfile.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QMenu;

namespace zarvane {

class MainWindow;

// The answer to "Save changes to <name>?".
enum class UnsavedAnswer { Save, Discard, Cancel };

// Everything the file commands ask the user. The program shows file
// dialogs and message boxes; tests put their own answers in.
struct FileQuestions {
    // Each gets the name last chosen in that dialog; nothing means cancelled.
    std::function<std::optional<QString>(const QString &lastName)> openPath;
    std::function<std::optional<QString>(const QString &lastName)> savePath;
    std::function<std::optional<QString>(const QString &lastName)> exportPath;
    std::function<UnsavedAnswer(const QString &documentName)> unsavedChanges;
    // Whether an existing file may be replaced by the export.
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
    explicit FileCommands(MainWindow &window);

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
    QMenu *popupMenu() const { return m_popup; }
    FileQuestions &questions() { return m_questions; }

private:
    bool askToKeepWork();
    bool load(const QString &path);
    bool saveTo(const QString &path);
    void showStatus(const QString &path);
    void reportError(const char *format, const QString &path, const QString &reason);
    QString documentText() const;
    bool refuseCutDocument();
    void resetEditor(const QString &text);

    MainWindow &m_window;
    FileQuestions m_questions;
    QMenu *m_popup = nullptr;
    QLabel *m_status = nullptr;
    QString m_currentFile;
    LineBreak m_lineBreak = LineBreak::CrLf;
    TextEncoding m_encoding = TextEncoding::Utf8;
    // The editor shows a file whose over-long lines are cut; it is read-only
    // and is never written anywhere.
    bool m_cutDocument = false;
    QString m_lastOpenName;
    QString m_lastSaveName;
    QString m_lastExportName;
};

} // namespace zarvane
