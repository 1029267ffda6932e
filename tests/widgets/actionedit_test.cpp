#include "actions/gui/actiondialog.h"
#include "app/gui/actionedit.h"
#include "app/gui/filecommands.h"
#include "app/gui/mainwindow.h"
#include "support/children.h"
#include "support/modal.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolTip>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace zarvane;
using namespace Qt::StringLiterals;

namespace {

struct Fixture {
    MainWindow window;
    QsciScintilla &script = *window.editor();

    explicit Fixture(const QString &text)
    {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        script.setText(text);
        script.SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    }

    // Edit > "Edit Action..." with the caret at line, column; `drive` runs
    // on the dialog it opens (and a dialog it leaves open is cancelled).
    // Returns whether a dialog opened.
    bool editAt(int line, int column, const std::function<void(ActionDialog &)> &drive)
    {
        script.setCursorPosition(line, column);
        // The watch ends with the call, so that it cannot reach a dialog
        // of a later test when none opened.
        auto watching = std::make_shared<bool>(true);
        auto opened = std::make_shared<bool>(false);
        whenModalOpens([watching, opened, &drive](QWidget *modal) {
            if (!*watching)
                return;
            *opened = true;
            auto *dialog = qobject_cast<ActionDialog *>(modal);
            if (!dialog) {
                modal->close();
                ADD_FAILURE() << "not an action dialog";
                return;
            }
            EXPECT_TRUE(
                QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
            drive(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        child<QAction>(window, u"EditAction1"_s)->trigger();
        *watching = false;
        return *opened;
    }
};

QLineEdit *focusEdit()
{
    return qobject_cast<QLineEdit *>(QApplication::focusWidget());
}

} // namespace

// The documented example: the caret's line opens its dialog with the focus
// field selected; typing replaces it, Enter writes the line anew as one
// step that one undo takes back.
TEST(EditAction, OkRewritesTheSpanAsOneUndoStep)
{
    Fixture f(u"a=1;\nmotion_set(90,4);\nb=2;"_s);
    const bool opened = f.editAt(1, 5, [](ActionDialog &d) {
        EXPECT_EQ(d.objectName(), u"DirSpeedForm");
        EXPECT_EQ(d.windowTitle(), u"Set direction and speed of motion");
        ASSERT_NE(focusEdit(), nullptr);
        EXPECT_EQ(focusEdit()->objectName(), u"eDir");
        EXPECT_EQ(focusEdit()->selectedText(), u"90");
        QTest::keyClicks(focusEdit(), u"180"_s);
        QTest::keyClick(focusEdit(), Qt::Key_Return);
    });
    EXPECT_TRUE(opened);
    EXPECT_EQ(f.script.text(), u"a=1;\nmotion_set(180,4);\nb=2;");
    f.script.undo();
    EXPECT_EQ(f.script.text(), u"a=1;\nmotion_set(90,4);\nb=2;");
    EXPECT_FALSE(f.script.isUndoAvailable());
}

// A dialog whose action gives no field the focus still opens ready for the
// keyboard: its first text field, its text selected.
TEST(EditAction, FirstTextFieldTakesTheKeys)
{
    Fixture f(u"x=5;"_s);
    const bool opened = f.editAt(0, 1, [](ActionDialog &d) {
        EXPECT_EQ(d.objectName(), u"VariableForm");
        ASSERT_NE(focusEdit(), nullptr);
        EXPECT_EQ(focusEdit()->objectName(), u"v_edit");
        EXPECT_EQ(focusEdit()->selectedText(), u"x");
        QTest::keyClicks(focusEdit(), u"y"_s);
        QTest::keyClick(focusEdit(), Qt::Key_Return);
    });
    EXPECT_TRUE(opened);
    EXPECT_EQ(f.script.text(), u"y=5;");
}

// A span of several lines, indented by the user, keeps each line's
// indentation; the dialog the palette opens keeps its own values.
TEST(EditAction, KeepsTheIndentationAndThePalettesValues)
{
    const QString block = u"if (a) {\n\t  with(other) \n\t   {\n\t\tgravity_direction=270\n"
                          u"    gravity=0.5\n\t }\n}"_s;
    Fixture f(block);
    EXPECT_TRUE(f.editAt(3, 0, [](ActionDialog &d) {
        EXPECT_EQ(d.objectName(), u"GravityForm");
        auto *grav = child<QLineEdit>(d, u"eGrav"_s);
        EXPECT_EQ(grav->text(), u"0.5");
        grav->setText(u"2"_s);
        d.accept();
    }));
    QString expected = block;
    expected.replace(u"gravity=0.5"_s, u"gravity=2"_s);
    EXPECT_EQ(f.script.text(), expected);

    // Unchanged values write the span as it was.
    EXPECT_TRUE(f.editAt(1, 3, [](ActionDialog &d) { d.accept(); }));
    EXPECT_EQ(f.script.text(), expected);

    ActionDialog *gravity = f.window.actionDialog(u"GravityForm"_s);
    EXPECT_EQ(gravity->currentValues().text(u"eGrav"_s), u"0") << "first-use value kept";
    EXPECT_TRUE(gravity->currentValues().isOn(u"rb_self"_s));
}

// Cancel leaves the text, the undo history and the selection as they were.
TEST(EditAction, CancelChangesNothing)
{
    Fixture f(u"x=1;\n  hspeed=4\n"_s);
    f.script.setSelection(1, 4, 1, 2);
    int line = 0, column = 0;
    bool opened = false;
    whenModalOpens([&](QWidget *modal) {
        opened = true;
        int l1 = 0, c1 = 0, l2 = 0, c2 = 0;
        f.script.getSelection(&l1, &c1, &l2, &c2);
        EXPECT_EQ(QList<int>({ l1, c1, l2, c2 }), QList<int>({ 1, 0, 1, 10 })) << "span selected";
        qobject_cast<QDialog *>(modal)->reject();
    });
    child<QAction>(f.window, u"EditAction1"_s)->trigger();
    QTest::qWait(30);
    EXPECT_TRUE(opened);
    EXPECT_EQ(f.script.text(), u"x=1;\n  hspeed=4\n");
    EXPECT_FALSE(f.script.isUndoAvailable());
    EXPECT_EQ(f.script.selectedText(), u"hs");
    f.script.getCursorPosition(&line, &column);
    EXPECT_EQ(QList<int>({ line, column }), QList<int>({ 1, 2 })) << "caret where it was";
}

// An action without a dialog, and a line that is no action's text, are told
// at the caret; no dialog or message box opens.
TEST(EditAction, FixedTextsAndOtherLinesAreToldWithoutABox)
{
    struct Case {
        const char *line;
        QString note;
    };
    const Case cases[] = {
        { "show_info();", u"Show the game info"_s },
        { "   game_restart();", u"Restart the game"_s },
        { "for(i=0;i<3;i+=1)", u"No action on this line"_s },
        { "", u"No action on this line"_s },
    };
    Fixture f { QString() };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        f.script.setText(QString::fromUtf8(c.line));
        EXPECT_FALSE(f.editAt(0, 0, [](ActionDialog &) {}));
        EXPECT_EQ(f.window.actionEditing()->lastNote(), c.note);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), c.note);
        EXPECT_EQ(f.script.text(), QString::fromUtf8(c.line));
    }
}

// The context menu offers the same item; Ctrl+E is the Edit menu's.
TEST(EditAction, MenuItemsAndKey)
{
    Fixture f { QString() };
    auto *item = child<QAction>(f.window, u"EditAction1"_s);
    EXPECT_EQ(item->text(), u"&Edit Action...");
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    auto *popup = child<QAction>(*f.window.fileCommands()->popupMenu(), u"EditAction2"_s);
    EXPECT_EQ(popup->text(), u"Edit Action...\tCtrl+E");
    EXPECT_TRUE(popup->shortcut().isEmpty());
}
