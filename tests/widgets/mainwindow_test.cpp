/*
 * Drives a shown MainWindow through Qt Test to check how palette icons write code into the
 * QsciScintilla editor, and how the palette widget is laid out and takes clicks. Most tests go
 * through clickIcon, which builds every page, finds the icon label by object name, brings its page
 * forward and clicks the icon's centre on its group box, the same path a user's click takes. The
 * insertion tests check the caret position, replacement of a selection or column block, one undo
 * step, and that the clipboard's content is left as it was. Modal windows are handled through
 * whenModalOpens callbacks, whose effects the tests read once the click has returned.
 */
#include "actions/core/palette.h"
#include "actions/gui/palettewidget.h"
#include "app/gui/mainwindow.h"
#include "completion/gui/completion.h"
#include "completion/gui/completionpopup.h"
#include "support/modal.h"

#include <Qsci/qsciscintilla.h>

#include <QClipboard>
#include <QGroupBox>
#include <QHelpEvent>
#include <QImage>
#include <QMessageBox>
#include <QMimeData>
#include <QSet>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

using namespace zarvane;

namespace {

// The editor's text with line breaks as the staging text writes them.
QString editorText(const MainWindow &window)
{
    return window.editor()->text();
}

void clickIcon(MainWindow &window, const char *name)
{
    // Only the page on screen is built at start, so without this findChild would return null for
    // icons on pages not yet shown.
    window.palette()->buildAllPages();
    // findChild searches the whole widget tree under the window, so the icon is found on whichever
    // page holds it.
    auto *icon = window.findChild<PaletteIconLabel *>(QString::fromLatin1(name));
    // An ASSERT inside a void helper returns only from the helper; the calling test goes on after
    // the failure is recorded.
    ASSERT_NE(icon, nullptr) << name;
    // The icon sits on a page that may not be shown; a click on a hidden
    // widget is not delivered, so show its page first.
    auto *palette = window.palette();
    for (int i = 0; i < palette->count(); ++i)
        if (palette->widget(i)->isAncestorOf(icon->groupBox()))
            palette->setCurrentIndex(i);
    // The click goes to the group box, not to the label: the box is what takes the clicks. The
    // label's geometry is in its parent's coordinates, which the tests use as group box
    // coordinates.
    QTest::mouseClick(icon->groupBox(), Qt::LeftButton, {}, icon->geometry().center());
}

} // namespace

TEST(InsertCode, EndTheGameLandsInTheLineAndKeepsTheClipboard)
{
    MainWindow window;
    window.show();
    // Text is put on the clipboard first so the test can show that the insertion leaves it
    // unchanged.
    QApplication::clipboard()->setText(QStringLiteral("hello"));
    window.editor()->setText(QStringLiteral("a"));
    window.editor()->setCursorPosition(0, 1);

    clickIcon(window, "Image40");

    EXPECT_EQ(editorText(window), QStringLiteral("agame_end();"));
    int line = -1, index = -1;
    window.editor()->getCursorPosition(&line, &index);
    EXPECT_EQ(line, 0);
    EXPECT_EQ(index, 12);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("hello"));

    // One undo removes the whole insertion, so it counts as a single undo step.
    window.editor()->undo();
    EXPECT_EQ(editorText(window), QStringLiteral("a"));
}

TEST(InsertCode, ReplacesTheSelectionAndRepeatsOnOneLine)
{
    MainWindow window;
    window.show();
    window.editor()->setText(QStringLiteral("x = old;"));
    window.editor()->setSelection(0, 4, 0, 7);
    clickIcon(window, "Image56"); // Start of a block
    EXPECT_EQ(editorText(window), QStringLiteral("x = {;"));

    window.editor()->setText(QString());
    // Two clicks on an empty editor: each writes "else " after the caret on the same line, with no
    // line break between them.
    clickIcon(window, "Image55"); // Else
    clickIcon(window, "Image55");
    EXPECT_EQ(editorText(window), QStringLiteral("else else "));
}

TEST(InsertCode, MultiLineTextEndsWhereTheStagingTextEnds)
{
    MainWindow window;
    window.show();
    window.editor()->setText(QString());
    // A text built from an empty first part ends with a line break: the
    // caret then stands at the start of the following line.
    window.insertGeneratedCode(QStringLiteral("x=1\r\ny=2\r\n"));
    // The CRLF breaks of the generated text arrive in the editor as LF.
    EXPECT_EQ(editorText(window), QStringLiteral("x=1\ny=2\n"));
    int line = -1, index = -1;
    window.editor()->getCursorPosition(&line, &index);
    EXPECT_EQ(line, 2);
    EXPECT_EQ(index, 0);
}

TEST(InsertCode, PictureOnTheClipboardSurvives)
{
    MainWindow window;
    window.show();
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // The clipboard takes ownership of the QMimeData passed to setMimeData, so it is not deleted
    // here.
    auto *data = new QMimeData;
    data->setImageData(picture);
    QApplication::clipboard()->setMimeData(data);

    clickIcon(window, "Image59"); // Exit this event
    EXPECT_EQ(editorText(window), QStringLiteral("exit;"));

    const QMimeData *after = QApplication::clipboard()->mimeData();
    ASSERT_NE(after, nullptr);
    ASSERT_TRUE(after->hasImage());
    // No text was left on the clipboard, so the insertion did not go through it; the image is
    // still there.
    EXPECT_FALSE(after->hasText());
    // Comparing one pixel is enough to tell the red picture from any other content.
    EXPECT_EQ(qvariant_cast<QImage>(after->imageData()).pixel(0, 0), picture.pixel(0, 0));
}

TEST(InsertCode, OverAColumnBlockGoesToItsTopLeftInOneUndoStep)
{
    MainWindow window;
    window.show();
    QsciScintilla *script = window.editor();
    script->setText(QStringLiteral("abc\ndef\nghi"));
    // From (0,1), Shift+Right and two Shift+Down cover column 1 on all three lines ("b", "e",
    // "h"), which the expected text treats as a column block.
    script->setCursorPosition(0, 1);
    QTest::keyClick(script, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(script, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(script, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(script, Qt::Key_Down, Qt::ShiftModifier);

    clickIcon(window, "Image40"); // End the game

    // The block's characters are removed on every line and the code goes in at its top-left
    // corner, (0,1), so the caret ends at 1 + 11 = 12.
    EXPECT_EQ(editorText(window), QStringLiteral("agame_end();c\ndf\ngi"));
    int line = -1, index = -1;
    script->getCursorPosition(&line, &index);
    EXPECT_EQ(line, 0);
    EXPECT_EQ(index, 12);
    // One undo brings back both the removed block and the text before insertion.
    script->undo();
    EXPECT_EQ(editorText(window), QStringLiteral("abc\ndef\nghi"));
}

TEST(InsertCode, ClosesTheCompletionListAndEndsItsDelay)
{
    MainWindow window;
    window.show();
    // Keyboard input and the completion popup need an active window, so the test waits until the
    // window manager reports it active.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QsciScintilla *script = window.editor();
    auto *completion = script->findChild<Completion *>();
    ASSERT_NE(completion, nullptr);

    // The list open behind "x = ", then a palette click writes code: Enter
    // afterwards is a line break, not a completion over the new code.
    QTest::keyClicks(script, QStringLiteral("x = "));
    // Ctrl+Space opens the completion list; the assert makes sure the later check has something to
    // close.
    QTest::keyClick(script, Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(completion->popup()->isVisible());
    clickIcon(window, "Image40"); // End the game
    EXPECT_FALSE(completion->popup()->isVisible());
    // Had the list stayed open, Return would have accepted a completion; the expected "\n" proves
    // it inserted a line break instead.
    QTest::keyClick(script, Qt::Key_Return);
    EXPECT_EQ(editorText(window), QStringLiteral("x = game_end();\n"));

    // "b." starts the delay; an icon whose dialog opens within it: the list
    // never shows over the dialog, nor after it wrote its code.
    script->clear();
    QTest::keyClicks(script, QStringLiteral("b."));
    // Typing "b." arms the completion delay timer; the icon below is clicked while it is still
    // running.
    ASSERT_TRUE(completion->timer()->isActive());
    bool listOverDialog = true;
    whenModalOpens([&](QWidget *modal) {
        // Inside the dialog the test waits for the timer to stop, then records whether the list
        // came up over the dialog.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !completion->timer()->isActive(); }));
        listOverDialog = completion->popup()->isVisible();
        // Return accepts the dialog, so it writes its code before the click returns.
        QTest::keyClick(modal, Qt::Key_Return);
    });
    clickIcon(window, "Image9"); // Set the horizontal speed
    EXPECT_FALSE(listOverDialog);
    // After the dialog, neither the timer nor the popup may be left active.
    EXPECT_FALSE(completion->timer()->isActive());
    EXPECT_FALSE(completion->popup()->isVisible());
}

TEST(Palette, ExecuteAPieceOfCodeOnlyShowsItsMessage)
{
    MainWindow window;
    window.show();
    window.editor()->setText(QStringLiteral("keep"));
    QApplication::clipboard()->setText(QStringLiteral("clip"));
    QString caption, text;
    bool hasIcon = true;
    whenModalOpens([&](QWidget *modal) {
        // The modal window must be a QMessageBox; otherwise the callback stops here and the later
        // checks fail.
        auto *box = qobject_cast<QMessageBox *>(modal);
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        text = box->text();
        hasIcon = box->icon() != QMessageBox::NoIcon;
        // Exactly one button means a plain information box, not a question.
        EXPECT_EQ(box->buttons().size(), 1);
        box->accept();
    });
    clickIcon(window, "Image3");
    EXPECT_EQ(caption, QStringLiteral("LOL"));
    EXPECT_EQ(text, QStringLiteral("There is no correspondent code for this action!"));
    EXPECT_FALSE(hasIcon);
    // The message writes nothing and leaves the clipboard alone.
    EXPECT_EQ(editorText(window), QStringLiteral("keep"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("clip"));
}

TEST(Palette, PagesGroupsAndIconsStandWhereTheyShould)
{
    MainWindow window;
    window.show();
    auto *palette = window.palette();
    EXPECT_EQ(palette->objectName(), QStringLiteral("PageControl1"));
    EXPECT_EQ(palette->tabPosition(), QTabWidget::East);
    // The palette keeps a fixed width of 102 pixels.
    EXPECT_EQ(palette->width(), 102);
    const QStringList pages { "move", "main1", "main2", "control", "draw", "score", "code" };
    ASSERT_EQ(palette->count(), pages.size());
    for (int i = 0; i < pages.size(); ++i)
        EXPECT_EQ(palette->tabText(i), pages[i]);
    EXPECT_EQ(palette->currentIndex(), 0);

    // Row counts from 1 and column is 0 or 1, matching the geometry formula below.
    struct Place {
        const char *icon, *page, *group;
        int row, column;
        const char *hint;
    };
    const Place places[] = {
        { "Image6", "move", "Move", 1, 0, "Start moving in a direction" },
        { "Image7", "move", "Move", 1, 1, "Set direction and speed of motion" },
        { "Image9", "move", "Move", 2, 0, "Set the horizontal speed" },
        { "Image10", "move", "Move", 2, 1, "Set the vertical speed" },
        { "Image11", "move", "Move", 3, 0, "Move towards a point" },
        { "Image21", "move", "Move", 3, 1, "Set a path for the instance" },
        { "Image12", "move", "Move", 4, 0, "Set the gravity" },
        { "Image13", "move", "Move", 4, 1, "Set the friction" },
        { "Image14", "move", "Jump", 1, 0, "Jump to a given position" },
        { "Image15", "move", "Jump", 1, 1, "Jump to the start position" },
        { "Image16", "move", "Jump", 2, 0, "Jump to a random position" },
        { "Image20", "move", "Jump", 2, 1, "Snap to a grid" },
        { "Image17", "move", "React", 1, 0, "Reverse horizontal direction" },
        { "Image18", "move", "React", 1, 1, "Reverse vertical direction" },
        { "Image83", "move", "React", 2, 0, "Move to contact position" },
        { "Image19", "move", "React", 2, 1, "Bounce against objects" },
        { "Image8", "main1", "Objects", 1, 0, "Create an instance of an object" },
        { "Image24", "main1", "Objects", 1, 1, "Change the instance" },
        { "Image25", "main1", "Objects", 2, 0, "Destroy the instance" },
        { "Image26", "main1", "Objects", 2, 1, "Desroy instances at position" },
        { "Image27", "main1", "Objects", 3, 0, "Change the sprite" },
        { "Image22", "main1", "Sounds", 1, 0, "Play a sound" },
        { "Image28", "main1", "Sounds", 1, 1, "Stop a sound" },
        { "Image49", "main1", "Sounds", 2, 0, "If a sound is playing" },
        { "Image35", "main1", "Rooms", 1, 0, "Go to previous room" },
        { "Image36", "main1", "Rooms", 1, 1, "Go to next room" },
        { "Image37", "main1", "Rooms", 2, 0, "Restart the current room" },
        { "Image38", "main1", "Rooms", 2, 1, "Go to a different room" },
        { "Image81", "main1", "Rooms", 3, 0, "If previous room exists" },
        { "Image82", "main1", "Rooms", 3, 1, "If next room exists" },
        { "Image29", "main2", "Timing", 1, 0, "Set an alarm clock" },
        { "Image34", "main2", "Timing", 1, 1, "Sleep for a while" },
        { "Image68", "main2", "Timing", 2, 0, "Set a timeline" },
        { "Image80", "main2", "Timing", 2, 1, "Set timeline position" },
        { "Image30", "main2", "Info", 1, 0, "Display a message" },
        { "Image43", "main2", "Info", 1, 1, "Show the game info" },
        { "Image39", "main2", "Game", 1, 0, "Restart the game" },
        { "Image40", "main2", "Game", 1, 1, "End the game" },
        { "Image41", "main2", "Game", 2, 0, "Save the game" },
        { "Image42", "main2", "Game", 2, 1, "Load the game" },
        { "Image23", "control", "Questions", 1, 0, "If a position is collision free" },
        { "Image45", "control", "Questions", 1, 1, "If there is a collision at a position" },
        { "Image46", "control", "Questions", 2, 0, "If there is an object at a position" },
        { "Image47", "control", "Questions", 2, 1, "If the number of instances is a value" },
        { "Image48", "control", "Questions", 3, 0, "With a chance perform next action" },
        { "Image50", "control", "Questions", 3, 1, "If the user answers yes to a question" },
        { "Image51", "control", "Questions", 4, 0, "If an expression is true" },
        { "Image52", "control", "Questions", 4, 1, "If a mouse button is pressed" },
        { "Image53", "control", "Questions", 5, 0, "If instance is aligned with grid" },
        { "Image55", "control", "Others", 1, 0, "Else" },
        { "Image56", "control", "Others", 1, 1, "Start of a block" },
        { "Image57", "control", "Others", 2, 0, "Repeat next action" },
        { "Image58", "control", "Others", 2, 1, "End of a block" },
        { "Image59", "control", "Others", 3, 0, "Exit this event" },
        { "Image60", "draw", "Images", 1, 0, "Draw a sprite image" },
        { "Image61", "draw", "Images", 1, 1, "Draw a background image" },
        { "Image64", "draw", "Drawing", 1, 0, "Draw a rectangle" },
        { "Image65", "draw", "Drawing", 1, 1, "Draw an ellipse" },
        { "Image66", "draw", "Drawing", 2, 0, "Draw a line" },
        { "Image62", "draw", "Drawing", 2, 1, "Draw a text" },
        { "Image67", "draw", "Settings", 1, 0, "Set the colors" },
        { "Image63", "draw", "Settings", 1, 1, "Set the font for drawing text" },
        { "Image44", "draw", "Settings", 2, 0, "Switch fullscreen mode" },
        { "Image31", "score", "Score", 1, 0, "Set the score" },
        { "Image70", "score", "Score", 1, 1, "If score has a value" },
        { "Image71", "score", "Score", 2, 0, "Draw the value of score" },
        { "Image32", "score", "Score", 3, 0, "Show the highscore table" },
        { "Image72", "score", "Score", 3, 1, "Clear the highscore table" },
        { "Image33", "score", "Lives", 1, 0, "Set the number of lives" },
        { "Image73", "score", "Lives", 1, 1, "If lives is a value" },
        { "Image74", "score", "Lives", 2, 0, "Draw the number of lives" },
        { "Image75", "score", "Lives", 2, 1, "Draw the lives as image" },
        { "Image79", "score", "Health", 1, 0, "Set the health" },
        { "Image76", "score", "Health", 1, 1, "If health is a value" },
        { "Image78", "score", "Health", 2, 0, "Draw the health bar" },
        { "Image77", "score", "Health", 3, 0, "Set the window caption info" },
        { "Image1", "code", "Code", 1, 0, "Execute script" },
        { "Image3", "code", "Code", 1, 1, "Execute a piece of code" },
        { "Image2", "code", "Variables", 1, 0, "Set the value of a variable" },
        { "Image54", "code", "Variables", 1, 1, "If a variable has a value" },
        { "Image69", "code", "Variables", 2, 0, "Draw the value of a variable" },
        { "Image4", "code", "Other", 1, 0, "Call the inherited event" },
        { "Image5", "code", "Other", 1, 1, "Put some comment" },
    };
    // Only the page on screen is built at start; another is built, on
    // screen, when it is first shown.
    const auto iconsOn = [palette](int page) {
        // Counts the icon labels built on one page so far.
        return palette->widget(page)->findChildren<PaletteIconLabel *>().size();
    };
    EXPECT_GT(iconsOn(0), 0);
    // Page 6 ("code") is not on screen yet, so it has no icons until it is first shown.
    EXPECT_EQ(iconsOn(6), 0);
    palette->setCurrentIndex(6);
    EXPECT_GT(iconsOn(6), 0);
    EXPECT_TRUE(
        palette->widget(6)->findChild<PaletteIconLabel *>(QStringLiteral("Image1"))->isVisible());
    palette->setCurrentIndex(0);
    // Builds the remaining pages so every icon in the table can be found.
    palette->buildAllPages();
    QSet<QString> names;
    for (const Place &p : places) {
        auto *icon = window.findChild<PaletteIconLabel *>(QString::fromLatin1(p.icon));
        ASSERT_NE(icon, nullptr) << p.icon;
        // The set holds each object name only once, so duplicate table entries would make it
        // smaller than kPaletteIconCount.
        names.insert(icon->objectName());
        EXPECT_EQ(icon->toolTip(), QString::fromUtf8(p.hint)) << p.icon;
        auto *box = icon->groupBox();
        EXPECT_EQ(box->focusPolicy(), Qt::NoFocus) << p.icon;
        ASSERT_NE(box, nullptr) << p.icon;
        EXPECT_EQ(box->title(), QString::fromUtf8(p.group)) << p.icon;
        EXPECT_EQ(box->width(), 73);
        // Icons are 24 by 24 on a 32 pixel grid; for example row 2, column 1 gives x = 8 + 32 =
        // 40, y = 16 + 32 = 48.
        EXPECT_EQ(icon->geometry(), QRect(8 + 32 * p.column, 16 + 32 * (p.row - 1), 24, 24))
            << p.icon;
        // indexOf gives -1 unless the box's parent is itself a page, so a box nested deeper fails
        // the assert.
        const int page = palette->indexOf(box->parentWidget());
        ASSERT_GE(page, 0) << p.icon;
        EXPECT_EQ(palette->tabText(page), QString::fromUtf8(p.page)) << p.icon;
    }
    EXPECT_EQ(names.size(), kPaletteIconCount);
    // No icon labels exist beyond those in the shared icon list.
    EXPECT_EQ(window.findChildren<PaletteIconLabel *>().size(), kPaletteIconCount);
}

// The page tabs keep their measurements; they stand where a plain tab widget
// of the same pages puts them, whichever page is shown.
TEST(Palette, TabsStandWhereAPlainTabWidgetPutsThem)
{
    PaletteWidget palette;
    QTabWidget plain;
    plain.setTabPosition(QTabWidget::East);
    // Same width and document mode as the palette, so any difference in tab rectangles comes from
    // the palette's own tab handling.
    plain.setFixedWidth(palette.width());
    plain.setDocumentMode(true);
    for (int i = 0; i < palette.count(); ++i)
        plain.addTab(new QWidget, palette.tabText(i));
    // Both widgets get the same size before showing, so their tab bars lay out in the same space.
    palette.resize(102, 400);
    plain.resize(102, 400);
    palette.show();
    plain.show();
    for (int current = 0; current < palette.count(); ++current) {
        palette.setCurrentIndex(current);
        plain.setCurrentIndex(current);
        // Every tab's rectangle is compared for every current page, since the current tab could
        // change the others' places.
        for (int i = 0; i < palette.count(); ++i)
            EXPECT_EQ(palette.tabBar()->tabRect(i), plain.tabBar()->tabRect(i))
                << "tab " << i << " with page " << current << " shown";
    }
}

// The group box that draws the icons gives each its tool tip and pointing
// hand, and a click is a press and a release on the same icon.
TEST(Palette, IconsShowTheirHintsAndTakeClicksWithinThemselves)
{
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.palette()->buildAllPages();
    auto *end = window.findChild<PaletteIconLabel *>(QStringLiteral("Image40"));
    auto *restart = window.findChild<PaletteIconLabel *>(QStringLiteral("Image39"));
    ASSERT_NE(end, nullptr);
    ASSERT_NE(restart, nullptr);
    // Brings the "Game" page forward so its group box is visible and takes events.
    window.palette()->setCurrentIndex(window.palette()->indexOf(end->groupBox()->parentWidget()));
    PaletteGroupBox *box = end->groupBox();
    // Both icons must share one group box, since the press and release below are sent to one
    // widget.
    ASSERT_EQ(box, restart->groupBox());

    // The event's local position is in group box coordinates, and its global position is that
    // point mapped to the screen.
    QHelpEvent help(
        QEvent::ToolTip, end->geometry().center(), box->mapToGlobal(end->geometry().center()));
    QApplication::sendEvent(box, &help);
    EXPECT_EQ(QToolTip::text(), end->toolTip());

    QTest::mouseMove(box, end->geometry().center());
    EXPECT_EQ(box->cursor().shape(), Qt::PointingHandCursor);
    // A point near the box's bottom-right corner lies on no icon, so the cursor goes back to the
    // arrow.
    QTest::mouseMove(box, QPoint(box->width() - 2, box->height() - 2));
    EXPECT_EQ(box->cursor().shape(), Qt::ArrowCursor);

    QStringList pressed;
    // Records the name of each icon that the palette reports as clicked.
    QObject::connect(window.palette(), &PaletteWidget::iconClicked,
        [&pressed](const QString &name) { pressed << name; });
    // Pressed on one icon and let go on the other: no click.
    QTest::mousePress(box, Qt::LeftButton, {}, end->geometry().center());
    // A release over another icon in the same box cancels the click.
    QTest::mouseRelease(box, Qt::LeftButton, {}, restart->geometry().center());
    EXPECT_TRUE(pressed.isEmpty());
    QTest::mouseClick(box, Qt::LeftButton, {}, restart->geometry().center());
    EXPECT_EQ(pressed, QStringList { QStringLiteral("Image39") });
}

TEST(MainWindow, StartsWithItsLayoutAndTheEditorFocused)
{
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.objectName(), QStringLiteral("Form1"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Zarvane"));
    // frameGeometry includes the window frame, so 638 by 460 is the outer size.
    EXPECT_EQ(window.frameGeometry().size(), QSize(638, 460));
    EXPECT_EQ(window.editor()->objectName(), QStringLiteral("script"));
    EXPECT_EQ(window.statusBar()->objectName(), QStringLiteral("StatusBar"));
    // The palette stands at the right edge, the editor fills the rest.
    EXPECT_EQ(window.palette()->geometry().right(), window.centralWidget()->width() - 1);
    EXPECT_LT(window.editor()->geometry().right(), window.palette()->geometry().left());
    window.activateWindow();
    // Focus arrives through the event loop, so QTRY_VERIFY polls until the editor has it or the
    // timeout runs out.
    QTRY_VERIFY(window.editor()->hasFocus());
}
