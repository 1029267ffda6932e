#pragma once

#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

// The child of that type and object name; a missing one fails the test.
template <typename T> T *child(QWidget &parent, const QString &name)
{
    T *found = parent.findChild<T *>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}
