#pragma once

#include "app/gui/filecommands.h"
#include "app/gui/mainwindow.h"

#include <QAction>
#include <QSettings>
#include <QStringList>

#include <gtest/gtest.h>

#include <deque>
#include <optional>

// A main window's file questions answered from queues: what each file
// dialog was started with, the unsaved-changes questions and the errors it
// would show are recorded. Settings start empty.
struct ScriptedFiles {
    explicit ScriptedFiles(zarvane::MainWindow &window)
    {
        QSettings().clear();
        zarvane::FileQuestions &q = window.fileCommands()->questions();
        q.openPath = [this](const QString &start) { return next(openAnswers, openStarts, start); };
        q.savePath = [this](const QString &start) { return next(saveAnswers, saveStarts, start); };
        q.exportPath
            = [this](const QString &start) { return next(exportAnswers, exportStarts, start); };
        q.unsavedChanges = [this](const QString &name) {
            askedAbout << name;
            return unsaved;
        };
        q.showError = [this](const QString &message, const QString &) { errors << message; };
        q.showNotice = [this](const QString &message) { notices << message; };
        q.replaceExisting = [](const QString &) { return true; };
    }

    using Answers = std::deque<std::optional<QString>>;
    static std::optional<QString> next(Answers &answers, QStringList &starts, const QString &start)
    {
        starts << start;
        if (answers.empty()) {
            ADD_FAILURE() << "a file dialog opened unexpectedly";
            return std::nullopt;
        }
        std::optional<QString> answer = answers.front();
        answers.pop_front();
        return answer;
    }

    Answers openAnswers, saveAnswers, exportAnswers;
    QStringList openStarts, saveStarts, exportStarts;
    zarvane::UnsavedAnswer unsaved = zarvane::UnsavedAnswer::Cancel;
    QStringList askedAbout;
    QStringList errors;
    QStringList notices;
};

// Triggers the window's menu item or action of that object name.
inline void trigger(QWidget &window, const char *name)
{
    auto *action = window.findChild<QAction *>(QString::fromLatin1(name));
    ASSERT_NE(action, nullptr) << name;
    action->trigger();
}
