/*
 * Drives the action dialogs that the main window opens from palette icons, using real key and
 * mouse events. It checks the code written into the editor, the values remembered between
 * openings, focus, tab order, frame flags and placement. Fixture shows a MainWindow and waits
 * until it is exposed, so that activation and focus can reach widgets. withDialog registers a
 * whenModalOpens hook, waits until the dialog is the active window, runs the test's lambda on it,
 * and rejects any dialog still visible so the palette call can return. The editor text is read
 * only after that call.
 */
#include "actions/dialogs/registry.h"
#include "actions/gui/actiondialog.h"
#include "app/gui/mainwindow.h"
#include "support/modal.h"

#include <Qsci/qsciscintilla.h>

#include <QCheckBox>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include "support/children.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace zarvane;
using namespace Qt::StringLiterals;

namespace {

QLineEdit *field(QWidget &dialog, const QString &name)
{
    return child<QLineEdit>(dialog, name);
}

// Gives an empty string when nothing has focus, so a comparison with a name fails rather than
// dereferencing null.
QString focusName()
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

bool waitForFocus(const QString &name)
{
    // Polls with QTest::qWaitFor, because focus moves through the event loop after a dialog
    // becomes active; returns false if the name never matches.
    return QTest::qWaitFor([name] { return focusName() == name; });
}

// Clicks the palette icon and runs `drive` on its dialog while it is modal;
// a dialog that `drive` leaves open is cancelled.
void withDialog(
    MainWindow &window, const QString &icon, const std::function<void(QDialog &)> &drive)
{
    // Stays false if no modal window appeared, which is reported after the palette call returns.
    bool opened = false;
    whenModalOpens([&](QWidget *modal) {
        opened = true;
        auto *dialog = qobject_cast<QDialog *>(modal);
        // A modal that is not a QDialog is closed before failing, so the palette call still
        // returns.
        if (!dialog) {
            modal->close();
            ADD_FAILURE() << "not a dialog";
            return;
        }
        // The window system may report the dialog active before the
        // application has moved its focus there; keys go to the focus.
        EXPECT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
        drive(*dialog);
        // Rejecting cancels the dialog, so the editor is left as it was.
        if (dialog->isVisible())
            dialog->reject();
    });
    window.runPaletteAction(icon);
    EXPECT_TRUE(opened) << icon.toStdString();
}

// Presses Enter in the control that has the focus, as the user would.
void pressEnter()
{
    // Inside a void helper, the assertion returns early without sending a key when no widget has
    // focus.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

struct Fixture {
    MainWindow window;
    Fixture()
    {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // The editor's whole text, which is where each accepted dialog writes its code.
    QString text() const { return window.editor()->text(); }
    bool editorHasFocus() const
    {
        // Waits, since the editor regains focus only after the dialog has closed.
        return QTest::qWaitFor([this] { return window.editor()->hasFocus(); });
    }
};

} // namespace

TEST(ActionDialogWiring, CodeDialogKeepsItsValuesAfterOkAndCancel)
{
    Fixture f;
    withDialog(f.window, u"Image2"_s, [](QDialog &d) {
        field(d, u"v_edit"_s)->setText(u"a"_s);
        field(d, u"nv_edit"_s)->setText(u"1"_s);
        field(d, u"nv_edit"_s)->setFocus();
        pressEnter();
    });
    // Enter pressed in the value field accepts the dialog and writes the variable, an equals sign,
    // the value and a semicolon.
    EXPECT_EQ(f.text(), u"a=1;"_s);
    EXPECT_TRUE(f.editorHasFocus());

    // The second opening shows the values accepted before. It then changes the value and presses
    // Escape, which must close the dialog without writing.
    withDialog(f.window, u"Image2"_s, [](QDialog &d) {
        EXPECT_EQ(field(d, u"v_edit"_s)->text(), u"a"_s);
        EXPECT_EQ(field(d, u"nv_edit"_s)->text(), u"1"_s);
        field(d, u"nv_edit"_s)->setText(u"7"_s);
        QTest::keyClick(field(d, u"nv_edit"_s), Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    });
    // After the cancel the editor text is unchanged, yet the next opening below expects the 7
    // typed before Escape, so a cancelled edit is still remembered.
    EXPECT_EQ(f.text(), u"a=1;"_s);
    EXPECT_TRUE(f.editorHasFocus());

    withDialog(f.window, u"Image2"_s,
        [](QDialog &d) { EXPECT_EQ(field(d, u"nv_edit"_s)->text(), u"7"_s); });
}

TEST(ActionDialogWiring, SpeedDialogsFocusTheirFieldAndWriteTheirVariable)
{
    Fixture f;
    withDialog(f.window, u"Image9"_s, [](QDialog &d) {
        // The field has the focus with its text selected: typing replaces it.
        EXPECT_TRUE(waitForFocus(u"eSpeed"_s));
        // Typing the single character replaces the selected text, so the field holds 3.
        QTest::keyClicks(QApplication::focusWidget(), u"3"_s);
        child<QCheckBox>(d, u"Relative"_s)->setFocus();
        // Space toggles the focused check box on; with Relative set, the written value becomes
        // 3+hspeed.
        QTest::keyClick(child<QCheckBox>(d, u"Relative"_s), Qt::Key_Space);
        pressEnter(); // from the check box
    });
    EXPECT_EQ(f.text(), u"hspeed=3+hspeed"_s);

    f.window.editor()->clear();
    withDialog(f.window, u"Image10"_s, [](QDialog &d) {
        const QList<QLabel *> labels = d.findChildren<QLabel *>();
        QLineEdit *speed = field(d, u"eSpeed"_s);
        const auto label = std::find_if(
            labels.begin(), labels.end(), [speed](QLabel *l) { return l->buddy() == speed; });
        ASSERT_NE(label, labels.end());
        // The label is found through its buddy link to the speed field, not through its object
        // name.
        EXPECT_EQ((*label)->text(), u"vert. speed:"_s);
        EXPECT_TRUE(waitForFocus(u"eSpeed"_s));
        pressEnter();
    });
    // Accepting without typing writes the field's starting value of 0.
    EXPECT_EQ(f.text(), u"vspeed=0"_s);
}

TEST(ActionDialogWiring, DirectionGridTogglesKeepTheirState)
{
    Fixture f;
    withDialog(f.window, u"Image6"_s, [](QDialog &d) {
        QTest::mouseClick(child<QToolButton>(d, u"SpeedButton6"_s), Qt::LeftButton);
        QTest::mouseClick(child<QToolButton>(d, u"SpeedButton8"_s), Qt::LeftButton);
        QTest::mouseClick(child<QToolButton>(d, u"SpeedButton1"_s), Qt::LeftButton);
        // Clicking button 1 twice leaves it unchecked, so only 6 and 8 stay on.
        QTest::mouseClick(child<QToolButton>(d, u"SpeedButton1"_s), Qt::LeftButton);
        EXPECT_TRUE(waitForFocus(u"BitBtn1"_s));
        pressEnter();
    });
    // The string holds one character per grid button, numbered 1 to 9: positions 6 and 8 are 1,
    // giving 000001010.
    EXPECT_EQ(f.text(), u"action_move(\"000001010\",0);"_s);

    withDialog(f.window, u"Image6"_s, [](QDialog &d) {
        for (int i = 1; i <= 9; ++i)
            EXPECT_EQ(
                child<QToolButton>(d, u"SpeedButton%1"_s.arg(i))->isChecked(), i == 6 || i == 8)
                << i;
    });
}

TEST(ActionDialogWiring, PopupItemWritesItsTextAndObjectShowsItsEdit)
{
    Fixture f;
    withDialog(f.window, u"Image83"_s, [](QDialog &d) {
        QLineEdit *against = field(d, u"eAgainst"_s);
        // The field is read-only, so the typed x is ignored and the text stays solid objects.
        EXPECT_TRUE(against->isReadOnly());
        QTest::keyClicks(against, u"x"_s);
        EXPECT_EQ(against->text(), u"solid objects"_s);

        // The menu opens with its top-left corner at the mouse pointer.
        const QPoint pointer = d.geometry().center();
        QCursor::setPos(pointer);
        child<QToolButton>(d, u"button"_s)->click();
        QMenu *menu = d.findChild<QMenu *>(u"PopupMenu"_s);
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        // The menu is expected with its top-left exactly at the pointer placed at the dialog's
        // centre.
        EXPECT_EQ(menu->pos(), pointer);
        d.findChild<QAction *>(u"allobjects1"_s)->trigger();
        // Triggering the action does not close the menu by itself, so it is closed here.
        menu->close();
        EXPECT_EQ(against->text(), u"all objects"_s);

        QLineEdit *object = field(d, u"obj_edit"_s);
        // The object edit is hidden until the object radio button is chosen; its first text is
        // self.
        EXPECT_FALSE(object->isVisible());
        child<QRadioButton>(d, u"rb_object"_s)->click();
        EXPECT_TRUE(object->isVisible());
        EXPECT_EQ(object->text(), u"self"_s);
        object->setText(u"obj_ball"_s);
        child<QRadioButton>(d, u"rb_self"_s)->click();
        EXPECT_FALSE(object->isVisible());
        child<QRadioButton>(d, u"rb_object"_s)->click();
        EXPECT_TRUE(object->isVisible());
        // Switching to self and back keeps the name typed earlier.
        EXPECT_EQ(object->text(), u"obj_ball"_s);
        pressEnter();
    });
    // With an object chosen, the code is wrapped in with(name).
    EXPECT_EQ(f.text(), u"with(obj_ball) move_contact_all(0,-1);"_s);

    f.window.editor()->clear();
    withDialog(f.window, u"Image83"_s, [](QDialog &d) {
        // The object choice and the menu text survive to the next opening.
        EXPECT_TRUE(field(d, u"obj_edit"_s)->isVisible());
        EXPECT_EQ(field(d, u"eAgainst"_s)->text(), u"all objects"_s);
        child<QRadioButton>(d, u"rb_self"_s)->click();
        child<QPushButton>(d, u"BitBtn1"_s)->click();
    });
    // Choosing self again drops the with prefix; BitBtn1 accepts like Enter.
    EXPECT_EQ(f.text(), u"move_contact_all(0,-1);"_s);
    EXPECT_TRUE(f.editorHasFocus());
}

TEST(ActionDialogFrame, FixedModalWithoutCloseButtonInTabOrder)
{
    Fixture f;
    struct Case {
        QString icon;
        // The first entry is where focus starts; each later entry is expected after one more Tab.
        QStringList tabs; // the focus, then after each Tab
    };
    const Case cases[] = {
        { u"Image9"_s, { u"eSpeed"_s, u"Relative"_s, u"rb_self"_s } },
        { u"Image17"_s, { u"BitBtn1"_s, u"BitBtn2"_s, u"rb_self"_s } },
        { u"Image5"_s, { u"eComment"_s, u"BitBtn1"_s, u"BitBtn2"_s, u"eComment"_s } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.icon.toStdString());
        withDialog(f.window, c.icon, [&c](QDialog &d) {
            EXPECT_TRUE(d.isModal());
            EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
            EXPECT_TRUE(d.windowFlags() & Qt::CustomizeWindowHint);
            EXPECT_EQ(d.minimumSize(), d.maximumSize());
            EXPECT_TRUE(waitForFocus(c.tabs.first()));
            for (qsizetype i = 1; i < c.tabs.size(); ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                EXPECT_EQ(focusName(), c.tabs[i]) << i;
            }
        });
    }
}

// Chosen from the keyboard (Find Action), a dialog takes the keys typed
// next into its first text field; a click on the palette keeps the focus
// the action gives.
TEST(ActionDialogFrame, OpenedFromTheKeyboardTheFirstTextFieldTakesTheKeys)
{
    Fixture f;
    struct Case {
        QString icon;
        QString typed;
        QString written;
    };
    const Case cases[] = {
        { u"Image33"_s, u"3"_s, u"lives=3"_s },
        { u"Image62"_s, u"Game over"_s, u"draw_text(0,0,\"Game over\")"_s },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.icon.toStdString());
        f.window.editor()->clear();
        whenModalOpens([&c](QWidget *modal) {
            EXPECT_TRUE(QTest::qWaitFor([modal] { return QApplication::activeWindow() == modal; }));
            // Opened from the keyboard, focus is expected in a line edit with its whole text
            // selected, so the typed characters replace the default.
            auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget());
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(edit->selectedText(), edit->text());
            QTest::keyClicks(edit, c.typed);
            pressEnter();
            // Rejects a dialog that Enter did not close, so the keyboard call returns.
            if (modal->isVisible())
                static_cast<QDialog *>(modal)->reject();
        });
        f.window.runActionFromKeyboard(c.icon);
        EXPECT_EQ(f.text(), c.written);
    }
}

// Where a dialog names no order of its own, Tab visits its fields top to
// bottom, left to right.
TEST(ActionDialogFrame, TabFollowsTheFieldsDownTheDialog)
{
    Fixture f;
    for (const ActionDescriptor &action : actionDescriptors()) {
        // Actions that declare their own tab order are skipped; only the default order is checked
        // here.
        if (!action.tabOrder.isEmpty())
            continue;
        SCOPED_TRACE(action.name.toStdString());
        ActionDialog *dialog = f.window.actionDialog(action.name);
        if (!dialog)
            continue; // described, but opened by no icon of its own
        // Showing the dialog lays it out, so mapTo below gives real positions.
        dialog->show(); // laid out
        QList<QWidget *> fields;
        for (const ControlSpec &spec : action.controls) {
            auto *control = dialog->findChild<QWidget *>(spec.name);
            // Only controls that take focus with Tab and would be visible in the dialog count as
            // fields.
            if (control && control->focusPolicy() & Qt::TabFocus && control->isVisibleTo(dialog))
                fields << control;
        }
        // The fields in the order Tab reaches them from the first.
        QList<QWidget *> reached;
        // Walks the focus chain from the first field in the description's order, recording each
        // field the first time it is met, until every field has been recorded.
        for (QWidget *w = fields.value(0); w && reached.size() < fields.size();
             w = w->nextInFocusChain()) {
            if (fields.contains(w) && !reached.contains(w))
                reached << w;
        }
        for (qsizetype i = 1; i < reached.size(); ++i) {
            const QPoint a = reached[i - 1]->mapTo(dialog, QPoint());
            const QPoint b = reached[i]->mapTo(dialog, QPoint());
            // Each field must lie on a lower row than the one before, or on the same row further
            // right. For example, (10, 20) before (40, 20) passes, while (40, 20) before (10, 20)
            // fails.
            EXPECT_TRUE(a.y() < b.y() || (a.y() == b.y() && a.x() < b.x()))
                << reached[i - 1]->objectName().toStdString() << " before "
                << reached[i]->objectName().toStdString();
        }
        // Hidden again so the next dialog is checked with this one out of the way.
        dialog->hide();
    }
}

TEST(ActionDialogFrame, CentredAtFirstAndReopenedWhereLeft)
{
    Fixture f;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    withDialog(f.window, u"Image14"_s, [&screen](QDialog &d) {
        const QSize outer = d.frameGeometry().size();
        // The first opening centres the frame on the primary screen's whole geometry. For example,
        // a 1024x768 screen and a 300x150 frame give (362, 309).
        EXPECT_EQ(d.frameGeometry().topLeft(),
            QPoint(
                screen.width() / 2 - outer.width() / 2, screen.height() / 2 - outer.height() / 2));
        d.move(40, 50);
    });
    // The second opening is expected where the first was moved to, not centred again.
    withDialog(f.window, u"Image14"_s, [](QDialog &d) { EXPECT_EQ(d.pos(), QPoint(40, 50)); });
}
