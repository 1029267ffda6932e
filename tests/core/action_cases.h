#pragma once

// Table rows for the actions' texts: an action, the controls set as the
// command line sets them ("CONTROL=VALUE", in order), and the text OK writes
// (nullopt: nothing is inserted).

#include "actions/core/dialogstate.h"
#include "actions/dialogs/registry.h"

#include <QStringList>

#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>

struct GenerationCase {
    const char *action;
    QStringList set;
    std::optional<QString> expected;
};

// Runs each row through the same path as `zarvane --action` and compares.
inline void checkActionCases(std::initializer_list<GenerationCase> rows)
{
    for (const GenerationCase &row : rows) {
        const QString trace = QString::fromLatin1(row.action) + u' ' + row.set.join(u' ');
        SCOPED_TRACE(trace.toStdString());
        const zarvane::ActionDescriptor *action
            = zarvane::findAction(QString::fromLatin1(row.action));
        ASSERT_NE(action, nullptr);
        zarvane::DialogState state(*action);
        for (const QString &assignment : row.set) {
            const qsizetype eq = assignment.indexOf(u'=');
            ASSERT_GT(eq, 0) << assignment.toStdString();
            const QString error = state.assign(assignment.left(eq), assignment.mid(eq + 1));
            ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        }
        const std::optional<QString> text = state.accept();
        ASSERT_EQ(text.has_value(), row.expected.has_value());
        if (text)
            EXPECT_EQ(text->toStdString(), row.expected->toStdString());
    }
}
