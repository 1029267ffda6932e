/*
 * Tests that the main window restores its saved place and palette page only when the place fits
 * the screen, and that the save dialog from dialogQuestions adds a .gml suffix only under its
 * first filter. The window tests save in one scoped window and restore into the next, so each
 * block depends on what the previous one wrote.
 */
#include "actions/gui/palettewidget.h"
#include "app/core/settings.h"
#include "app/gui/filequestions.h"
#include "app/gui/mainwindow.h"
#include "app/gui/windowmemory.h"
#include "support/modal.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace zarvane;
using namespace Qt::StringLiterals;

TEST(WindowMemory, APlaceThatFitsComesBackAndOneThatDoesNotIsForgotten)
{
    // Cleared so the first window finds nothing saved and gets the first-start place.
    QSettings().clear();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect place(area.x() + 40, area.y() + 30, 700, 500);
    {
        MainWindow first;
        restoreWindowPlace(first); // nothing saved: the first start's place
        first.show();
        EXPECT_EQ(first.frameGeometry().size(), QSize(638, 460));
        first.setGeometry(place);
        first.palette()->setCurrentIndex(3);
        saveWindowPlace(first);
    }
    {
        MainWindow second;
        restoreWindowPlace(second);
        second.show();
        EXPECT_EQ(second.geometry(), place);
        EXPECT_EQ(second.palette()->currentIndex(), 3);
        // Saved while maximized, so the next block expects both the maximized state and the
        // earlier normal place.
        second.showMaximized();
        saveWindowPlace(second);
    }
    {
        // Maximized comes back maximized, and un-maximizes to the saved place.
        MainWindow maximized;
        restoreWindowPlace(maximized);
        maximized.show();
        EXPECT_TRUE(maximized.isMaximized());
        maximized.showNormal();
        // QTRY_COMPARE retries until the geometry matches or it times out, since showNormal need
        // not apply at once.
        QTRY_COMPARE(maximized.geometry(), place);
    }

    // Saved on a larger or another screen: the first start's size and centre.
    kWindowGeometry.write(QRect(area.right() + 10, area.y(), 700, 500));
    // Page 99 does not exist, so the palette is expected to fall back to index 0.
    kWindowPage.write(99); // no such page
    MainWindow third;
    restoreWindowPlace(third);
    third.show();
    EXPECT_EQ(third.frameGeometry().size(), QSize(638, 460));
    // The frame lying wholly inside the available area shows that the off-screen rectangle written
    // above was not used.
    EXPECT_TRUE(area.contains(third.frameGeometry()));
    EXPECT_EQ(third.palette()->currentIndex(), 0);
}

TEST(SaveDialog, GmlIsAddedUnderTheGmlFilter)
{
    QTemporaryDir dir;
    QWidget owner;
    const FileQuestions questions = dialogQuestions(owner);

    // Types `name` under `filter` and presses Save.
    auto answerWith = [](const QString &name, int filter) {
        // Queued before savePath because exec() blocks, so the handler runs from inside the
        // dialog's own event loop.
        whenModalOpens([name, filter](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->nameFilters().size(), 3);
            dialog->selectNameFilter(dialog->nameFilters().at(filter));
            // Typed into the name field, as a user does.
            auto *nameEdit = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s);
            ASSERT_NE(nameEdit, nullptr);
            nameEdit->setText(name);
            QMetaObject::invokeMethod(dialog, "accept");
        });
    };
    answerWith(u"player"_s, 0);
    EXPECT_EQ(questions.savePath(dir.path()), dir.filePath(u"player.gml"_s));
    // Under filter 0, a name that already has an extension keeps it, while filter 2 adds nothing.
    answerWith(u"notes.txt"_s, 0);
    EXPECT_EQ(questions.savePath(dir.path()), dir.filePath(u"notes.txt"_s));
    answerWith(u"plain"_s, 2);
    EXPECT_EQ(questions.savePath(dir.path()), dir.filePath(u"plain"_s));
}
