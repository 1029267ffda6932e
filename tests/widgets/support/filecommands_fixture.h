#pragma once

// The file commands' test fixture: a main window whose file dialogs and
// questions answer from scripts, in a temporary folder.

#include "app/gui/filecommands.h"
#include "app/gui/mainwindow.h"
#include "support/files.h"
#include "support/scriptedfiles.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>

namespace zarvane {

// A main window whose file dialogs and questions answer from scripts, and
// which records the errors it would show.
class FileCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QSettings().clear();
        window.show();
        FileQuestions &q = files().questions();
        q.openPath
            = [this](const QString &last) { return answer(openAnswers, openLastNames, last); };
        q.savePath
            = [this](const QString &last) { return answer(saveAnswers, saveLastNames, last); };
        q.exportPath
            = [this](const QString &last) { return answer(exportAnswers, exportLastNames, last); };
        q.unsavedChanges = [this](const QString &name) {
            askedAbout << name;
            return unsavedAnswer;
        };
        q.showError = [this](const QString &message, const QString &reason) {
            errors << message;
            reasons << reason;
        };
        q.showNotice = [this](const QString &message) { notices << message; };
        q.replaceExisting = [this](const QString &file) {
            askedToReplace << file;
            return replaceAnswer;
        };
    }

    std::optional<QString> answer(
        std::deque<std::optional<QString>> &answers, QStringList &seen, const QString &last)
    {
        return ScriptedFiles::next(answers, seen, last);
    }

    QString path(const char *name) const { return dir.filePath(QString::fromUtf8(name)); }
    FileCommands &files() { return *window.fileCommands(); }
    QsciScintilla &editor() { return *window.editor(); }

    // The item `name` of any menu, the editor's context menu included.
    void trigger(const char *name)
    {
        files().popupMenu();
        auto *action = window.findChild<QAction *>(QString::fromLatin1(name));
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
    }

    void openFile(const QString &file)
    {
        openAnswers.push_back(file);
        trigger("Opengml1");
    }

    void type(const QString &text)
    {
        editor().setFocus();
        QTest::keyClicks(&editor(), text);
    }

    QTemporaryDir dir;
    MainWindow window;
    std::deque<std::optional<QString>> openAnswers, saveAnswers, exportAnswers;
    QStringList openLastNames, saveLastNames, exportLastNames;
    UnsavedAnswer unsavedAnswer = UnsavedAnswer::Cancel;
    QStringList askedAbout;
    QStringList errors;
    QStringList reasons; // what the system answered, one per error
    QStringList askedToReplace;
    bool replaceAnswer = false;
    QStringList notices;
};

} // namespace zarvane
