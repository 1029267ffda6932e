#include "app/gui/actionlistmodel.h"
#include "app/gui/actionspanel.h"
#include "app/gui/mainwindow.h"
#include "app/gui/windowmemory.h"
#include "support/children.h"
#include "support/modal.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QDialog>
#include <QSettings>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace zarvane;
using namespace Qt::StringLiterals;

namespace {

const QString kScript = u"var k;\nwith(other) \n{\npath_index=p;\nspeed=2;\npath_position=0;\n}\n"
                        u"\tmotion_set(90,4);\nreturn k;"_s;

// A first start: no remembered choice for the panel.
struct FirstStart {
    FirstStart() { QSettings().remove(u"view/actionsPanel"_s); }
};

struct Fixture {
    FirstStart firstStart;
    MainWindow window;
    QsciScintilla &script = *window.editor();
    ActionsPanel &panel = *window.actionsPanel();
    ActionListModel &model = *panel.model();

    Fixture()
    {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        script.setText(kScript);
    }
    // View > "Actions", as the user chooses it.
    void showPanel() { child<QAction>(window, u"ActionsPanel1"_s)->trigger(); }
    QString cell(int row, int column, int role = Qt::DisplayRole) const
    {
        return model.index(row, column).data(role).toString();
    }
    // Each row as "LINES TEXT", joined by " | ".
    std::string rows() const
    {
        QStringList out;
        for (int row = 0; row < model.rowCount(); ++row)
            out << cell(row, 0) + u' ' + cell(row, 1);
        return out.join(u" | "_s).toStdString();
    }
};

} // namespace

// Off at first start; View > "Actions" shows it beside the editor and the
// choice is remembered.
TEST(ActionsPanel, OffAtFirstAndRemembered)
{
    {
        Fixture f;
        EXPECT_FALSE(f.panel.isVisible());
        EXPECT_EQ(f.panel.objectName(), u"ActionsPanel");
        EXPECT_EQ(f.window.dockWidgetArea(&f.panel), Qt::LeftDockWidgetArea);
        f.showPanel();
        EXPECT_TRUE(f.panel.isVisible());
        EXPECT_TRUE(QSettings().value(u"view/actionsPanel"_s).toBool());
    }
    MainWindow again;
    again.show();
    EXPECT_TRUE(again.actionsPanel()->isVisible());
    EXPECT_TRUE(child<QAction>(again, u"ActionsPanel1"_s)->isChecked());
    again.actionsPanel()->close(); // its own close button
    EXPECT_FALSE(QSettings().value(u"view/actionsPanel"_s).toBool());
    EXPECT_FALSE(child<QAction>(again, u"ActionsPanel1"_s)->isChecked());
}

// The panel is made only when asked for, yet where the user put it is kept:
// a session that never shows it saves the place it was restored with.
TEST(ActionsPanel, MadeWhenFirstShownInThePlaceTheWindowRemembers)
{
    FirstStart firstStart;
    {
        MainWindow first;
        EXPECT_EQ(first.findChild<ActionsPanel *>(), nullptr);
        first.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&first));
        child<QAction>(first, u"ActionsPanel1"_s)->trigger();
        ActionsPanel *panel = first.findChild<ActionsPanel *>();
        ASSERT_NE(panel, nullptr);
        first.addDockWidget(Qt::RightDockWidgetArea, panel);
        panel->close();
        saveWindowPlace(first);
    }
    {
        MainWindow unused;
        restoreWindowPlace(unused);
        unused.show();
        EXPECT_EQ(unused.findChild<ActionsPanel *>(), nullptr);
        saveWindowPlace(unused);
    }
    MainWindow again;
    restoreWindowPlace(again);
    again.show();
    child<QAction>(again, u"ActionsPanel1"_s)->trigger();
    EXPECT_TRUE(again.actionsPanel()->isVisible());
    EXPECT_EQ(again.dockWidgetArea(again.actionsPanel()), Qt::RightDockWidgetArea);
}

// The script as actions with their hint texts, icons and line numbers, and
// the lines between them as greyed code rows.
TEST(ActionsPanel, ListsActionsAndCodeRows)
{
    Fixture f;
    f.showPanel();
    EXPECT_EQ(f.rows(),
        "1 var k; | 2-7 Set a path for the instance | 8 Set direction and speed of motion | 9 "
        "return k;");
    EXPECT_FALSE(f.model.index(1, 1).data(Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_TRUE(f.model.index(0, 1).data(Qt::DecorationRole).isNull());
    EXPECT_EQ(f.model.index(0, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::gray));
    EXPECT_FALSE(f.model.index(1, 1).data(Qt::ForegroundRole).isValid());
}

// A click puts the caret on the row's first line; the list follows an edit
// after the pause, the lines before it keeping their rows.
TEST(ActionsPanel, ClickMovesTheCaretAndTheListFollowsEdits)
{
    Fixture f;
    f.showPanel();
    QTreeView *view = f.panel.view();
    const QRect place = view->visualRect(f.model.index(2, 1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, place.center());
    int line = -1, column = -1;
    f.script.getCursorPosition(&line, &column);
    EXPECT_EQ(line, 7);

    // Typing at the end: a new action, seen once the pause is over.
    f.script.append(u"\nhspeed=3"_s);
    EXPECT_EQ(f.model.rowCount(), 4) << "nothing changes while typing";
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.model.rowCount() == 5; }, 3000));
    EXPECT_TRUE(f.rows().ends_with("| 10 Set the horizontal speed")) << f.rows();

    // A line taken away above moves the rows after it.
    f.script.setSelection(0, 0, 1, 0);
    f.script.removeSelectedText();
    f.panel.readNow();
    EXPECT_EQ(f.rows(),
        "1-6 Set a path for the instance | 7 Set direction and speed of motion | 8 return k; | "
        "9 Set the horizontal speed");

    // Hidden, it does not follow; shown again, it reads the whole script.
    f.panel.hide();
    f.script.setText(u"for(i=0;i<3;i+=1)"_s);
    QTest::qWait(ActionsPanel::kPauseMs + 100);
    f.showPanel();
    EXPECT_EQ(f.rows(), "1 for(i=0;i<3;i+=1)");
}

// The row of the caret's line is the current one, also when the caret is
// moved in the editor, and the list scrolls to it.
TEST(ActionsPanel, CurrentRowFollowsTheCaret)
{
    Fixture f;
    QString longScript;
    for (int i = 0; i < 300; ++i)
        longScript += u"a%1 = %1;\n"_s.arg(i);
    f.script.setText(longScript + u"motion_set(90,4);"_s);
    f.showPanel();
    QTreeView *view = f.panel.view();
    f.script.setCursorPosition(300, 3);
    QTRY_COMPARE(view->currentIndex().row(), 300);
    EXPECT_TRUE(view->viewport()->rect().intersects(view->visualRect(view->currentIndex())));
    f.script.setCursorPosition(4, 0);
    QTRY_COMPARE(view->currentIndex().row(), 4);
    EXPECT_TRUE(view->viewport()->rect().intersects(view->visualRect(view->currentIndex())));
}

// A double click on an action edits it: the same dialog as Edit Action.
TEST(ActionsPanel, DoubleClickEditsTheAction)
{
    Fixture f;
    f.showPanel();
    QString title;
    whenModalOpens([&](QWidget *modal) {
        title = modal->windowTitle();
        qobject_cast<QDialog *>(modal)->reject();
    });
    QTreeView *view = f.panel.view();
    const QRect place = view->visualRect(f.model.index(2, 1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, place.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, place.center());
    QTest::qWait(50);
    EXPECT_EQ(title, u"Set direction and speed of motion");
    EXPECT_EQ(f.script.text(), kScript);
}
