/*
 * Drives the room palette icons of MainWindow through their modal dialogs. It checks the code
 * inserted into the editor and the transition each dialog keeps between openings. runRoomIcon
 * registers a whenModalOpens handler before running the icon. The handler records the dialog's
 * name and its eTransition text as first shown, lets the test fill fields, then clicks BitBtn1.
 * pickFromMenu works a field's pop-up with real mouse clicks.
 */
#include "actions/gui/actiondialog.h"
#include "app/gui/mainwindow.h"
#include "support/modal.h"

#include <Qsci/qsciscintilla.h>

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace zarvane;
using namespace Qt::StringLiterals;

namespace {

// Opens the field's pop-up from its speed button and clicks the item.
void pickFromMenu(QWidget *dialog, const QString &caption)
{
    auto *button = dialog->findChild<QToolButton *>(u"button"_s);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    auto *menu = dialog->findChild<QMenu *>(u"PopupMenu"_s);
    ASSERT_NE(menu, nullptr);
    // Clicking the menu only works once it is shown, so this waits for it and fails the test if it
    // never appears.
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    QAction *item = nullptr;
    // If captions repeat, the last matching action is the one clicked.
    for (QAction *action : menu->actions())
        if (action->text() == caption)
            item = action;
    ASSERT_NE(item, nullptr) << caption.toStdString();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    // Waiting for the menu to close keeps the later OK click from landing while the pop-up still
    // has the mouse.
    ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
}

struct RoomRun {
    QString dialogName;
    QString transitionShown; // eTransition when the dialog opens
};

// Runs a room icon: `fill` acts on the open dialog, then OK is clicked.
RoomRun runRoomIcon(
    MainWindow &window, const QString &icon, const std::function<void(QWidget *)> &fill)
{
    RoomRun run;
    bool handled = false;
    // Registered before the palette action, because the dialog runs modally and the action returns
    // only after it closes.
    whenModalOpens([&](QWidget *dialog) {
        run.dialogName = dialog->objectName();
        run.transitionShown = dialog->findChild<QLineEdit *>(u"eTransition"_s)->text();
        fill(dialog);
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"BitBtn1"_s), Qt::LeftButton);
        handled = true;
    });
    window.runPaletteAction(icon);
    // Stays false when no modal dialog opened for the icon.
    EXPECT_TRUE(handled);
    return run;
}

} // namespace

TEST(RoomDialogs, TransitionPickedThenResetToNoEffect)
{
    MainWindow window;
    window.show();
    // Clearing the editor leaves only the inserted code to compare.
    window.editor()->setText(QString());

    const RoomRun first = runRoomIcon(window, u"Image38"_s, [](QWidget *dialog) {
        auto *room = dialog->findChild<QLineEdit *>(u"eRoom"_s);
        room->setFocus();
        QTest::keyClicks(room, u"rm_level2"_s);
        pickFromMenu(dialog, u"Push from left"_s);
        EXPECT_EQ(dialog->findChild<QLineEdit *>(u"eTransition"_s)->text(), u"Push from left"_s);
    });
    EXPECT_EQ(first.dialogName, u"GoDiffRoomForm"_s);
    EXPECT_EQ(first.transitionShown, u"<no effect>"_s);
    // The transition line is added only for a choice other than "<no effect>".
    EXPECT_EQ(window.editor()->text(), u"room_goto(rm_level2)\ntransition_kind=10"_s);

    // The dialog keeps its choice; "<no effect>" again drops the second line.
    window.editor()->setText(QString());
    const RoomRun second = runRoomIcon(
        window, u"Image38"_s, [](QWidget *dialog) { pickFromMenu(dialog, u"<no effect>"_s); });
    // The second opening shows the previous choice, so the dialog keeps its state between runs.
    EXPECT_EQ(second.transitionShown, u"Push from left"_s);
    EXPECT_EQ(window.editor()->text(), u"room_goto(rm_level2)"_s);
}

TEST(RoomDialogs, EachRoomDialogKeepsItsOwnTransition)
{
    MainWindow window;
    window.show();
    window.editor()->setText(QString());
    runRoomIcon(window, u"Image35"_s,
        [](QWidget *dialog) { pickFromMenu(dialog, u"Shift from bottom"_s); });
    EXPECT_EQ(window.editor()->text(), u"room_goto_previous()\ntransition_kind=9"_s);

    window.editor()->setText(QString());
    // An empty fill just clicks OK with whatever the dialog shows.
    const RoomRun next = runRoomIcon(window, u"Image36"_s, [](QWidget *) {});
    EXPECT_EQ(next.dialogName, u"GoNextRoomForm"_s);
    // The choice made in the Image35 dialog does not carry over: this dialog shows its own
    // default.
    EXPECT_EQ(next.transitionShown, u"<no effect>"_s);
    EXPECT_EQ(window.editor()->text(), u"room_goto_next()"_s);
}
