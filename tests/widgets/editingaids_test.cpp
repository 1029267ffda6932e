/*
 * Exercises the main window's editing aids through an EditingWindow fixture. The aids covered are
 * the status bar's position and mode, line numbers and zoom that survive rebuilding the window,
 * bracket highlighting read back from painted pixels, line comment toggling, call tips and the
 * action finder. AidsInWindow adds two helpers: one fetches a named QAction from the window, and
 * the other reads the text of the call tip under the script. Tests drive the editor with the
 * fixture's press and type calls and check widget state afterwards.
 */
#include "actions/gui/palettewidget.h"
#include "app/gui/actionfinder.h"
#include "app/gui/filecommands.h"
#include "app/gui/statusposition.h"
#include "app/gui/viewsettings.h"
#include "completion/gui/calltips.h"
#include "completion/gui/completion.h"
#include "completion/gui/completionpopup.h"
#include "support/children.h"
#include "support/editingwindow.h"
#include "support/modal.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QToolButton>
#include <QWheelEvent>

namespace zarvane {
namespace {

using namespace Qt::StringLiterals;

class AidsInWindow : public EditingWindow {
protected:
    QAction *action(const QString &name) { return child<QAction>(*window, name); }
    // An empty result means no tip is shown, which is how the tests below read it.
    QString tipText() { return script->findChild<CallTips *>()->shownText(); }
};

TEST_F(AidsInWindow, StatusBarShowsLineColumnAndTypingMode)
{
    StatusPosition *status = aids->statusPosition();
    EXPECT_EQ(status->positionText(), u"Ln 1, Col 1"_s);
    EXPECT_EQ(status->modeText(), u"INS"_s);
    // Line index 11 and index 4 appear as Ln 12, Col 5 because the status counts from one.
    script->setText(QString(11, u'\n') + u"abcdef"_s);
    script->setCursorPosition(11, 4);
    // Each status check follows processEvents, since the texts are only expected to update once
    // queued events have run.
    QApplication::processEvents();
    EXPECT_EQ(status->positionText(), u"Ln 12, Col 5"_s);
    press(Qt::Key_End);
    // End puts the caret at index 6 (Col 7), and Right moves it one past the line's last character
    // to Col 8.
    press(Qt::Key_Right); // beyond the end of the line
    QApplication::processEvents();
    EXPECT_EQ(status->positionText(), u"Ln 12, Col 8"_s);
    press(Qt::Key_Insert);
    QApplication::processEvents();
    EXPECT_EQ(status->modeText(), u"OVR"_s);
    press(Qt::Key_Insert);
    QApplication::processEvents();
    EXPECT_EQ(status->modeText(), u"INS"_s);
    // The path keeps its place at the left.
    EXPECT_NE(window->statusBar()->findChild<QLabel *>(u"StatusText"_s), nullptr);
}

TEST_F(AidsInWindow, LineNumbersAndZoomAreRememberedAndStartAsAtFirst)
{
    // With fresh settings, margin 0 has no width and the zoom is 0.
    EXPECT_EQ(script->marginWidth(0), 0);
    EXPECT_EQ(script->SendScintilla(Sci::SCI_GETZOOM), 0);
    action(u"LineNumbers1"_s)->trigger();
    EXPECT_GT(script->marginWidth(0), 0);
    // The numbers are drawn at a readable size, not a pixel high.
    EXPECT_GE(script->SendScintilla(Sci::SCI_TEXTWIDTH, Sci::STYLE_LINENUMBER, "99"), 10);
    EXPECT_EQ(script->marginWidth(1), 30); // the bookmarks stay right of the numbers

    // Ctrl+= and Ctrl++ each zoom in by one, taking 0 to 2. Ctrl+- then takes it back to 1.
    press(Qt::Key_Equal, Qt::ControlModifier);
    press(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(script->SendScintilla(Sci::SCI_GETZOOM), 2);
    press(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(script->SendScintilla(Sci::SCI_GETZOOM), 1);
    // Ctrl+wheel zooms too.
    QWheelEvent wheel(QPointF(50, 50), script->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(),
        QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    // One wheel step of 120 with Ctrl held raises the zoom from 1 to 2.
    QApplication::sendEvent(script->viewport(), &wheel);
    EXPECT_EQ(script->SendScintilla(Sci::SCI_GETZOOM), 2);

    // Rebuilding the window shows that the line numbers and the zoom of 2 were stored and read
    // back.
    window.reset();
    startWindow();
    EXPECT_TRUE(action(u"LineNumbers1"_s)->isChecked());
    EXPECT_GT(script->marginWidth(0), 0);
    EXPECT_EQ(script->SendScintilla(Sci::SCI_GETZOOM), 2);
    action(u"ResetZoom1"_s)->trigger();
    EXPECT_EQ(script->SendScintilla(Sci::SCI_GETZOOM), 0);
    // Ctrl+0 is still the keystroke table's jump to bookmark 0, not a zoom.
    script->setText(u"a\nb"_s);
    // Marker 0 goes on the second line, so a caret line of 1 after Ctrl+0 proves the jump
    // happened.
    script->markerAdd(1, 0);
    press(Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(caretLine(), 1);
}

TEST_F(AidsInWindow, BracketAtTheCaretAndItsPartnerAreHighlighted)
{
    // The highlight shows in the painted editor: matched in light blue,
    // unmatched in light red.
    const auto painted = [this](const QString &text, const QColor &colour) {
        // The caret at 0,0 sits before the first character, so only a bracket there and its
        // partner can take a highlight. Any pixel of exactly the given colour counts.
        script->setText(text);
        script->setCursorPosition(0, 0);
        QApplication::processEvents();
        // repaint paints at once, so grab sees the highlight for the text just set.
        script->viewport()->repaint();
        const QImage image = script->viewport()->grab().toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == colour)
                    return true;
        return false;
    };
    const QColor matched(0xb4, 0xd7, 0xff);
    const QColor unmatched(0xff, 0xd0, 0xd0);
    EXPECT_TRUE(painted(u"(a[1])"_s, matched));
    EXPECT_FALSE(painted(u"(a[1])"_s, unmatched));
    EXPECT_TRUE(painted(u"(a[1]"_s, unmatched));
    // The text starts with "a", so no bracket is at the caret and the matched colour must not
    // appear.
    EXPECT_FALSE(painted(u"a[1]"_s, matched));
}

TEST_F(AidsInWindow, ToggleLineCommentOnTwoLinesBothWaysInOneUndoStep)
{
    const QString text = u"a = 1;\n  b = 2;\nc = 3;"_s;
    script->setText(text);
    // This selects from "= 1;" on the first line to just after "  b" on the second, touching both
    // lines without selecting either one whole.
    script->setSelection(0, 2, 1, 3);
    press(Qt::Key_Slash, Qt::ControlModifier);
    // The comment marker goes after each line's indentation, so the second line keeps its two
    // leading spaces in front of it.
    EXPECT_EQ(script->text(), u"// a = 1;\n  // b = 2;\nc = 3;"_s);
    EXPECT_EQ(script->selectedText(), u"= 1;\n  // b"_s); // the same text stays selected
    press(Qt::Key_Slash, Qt::ControlModifier);
    EXPECT_EQ(script->text(), text);
    // One undo brings back the commented text, so the uncomment was a single undo step.
    script->undo();
    EXPECT_EQ(script->text(), u"// a = 1;\n  // b = 2;\nc = 3;"_s);

    // The context menu's item does the same, and "Comment selected" stays.
    QMenu *popup = window->fileCommands()->popupMenu();
    EXPECT_EQ(popup, child<QMenu>(*window, u"PopupMenu1"_s));
    // A selection touching both lines makes the menu item uncomment them, just as the key did.
    script->setSelection(0, 0, 1, 1);
    child<QAction>(*popup, u"ToggleLineComment2"_s)->trigger();
    EXPECT_EQ(script->text(), text);
    EXPECT_NE(popup->findChild<QAction *>(u"Commentselected1"_s), nullptr);
}

TEST_F(AidsInWindow, CallTipFollowsTheArgumentsAndNesting)
{
    type(u"draw_text("_s);
    EXPECT_EQ(tipText(), u"draw_text(<b>x</b>, y, string)"_s);
    // The bold parameter is the one the caret is in, and "x, " moves it from x to y.
    type(u"x, "_s);
    EXPECT_EQ(tipText(), u"draw_text(x, <b>y</b>, string)"_s);
    type(u"random("_s);
    EXPECT_EQ(tipText(), u"random(<b>x</b>)"_s);
    type(u"9)"_s); // back in the outer call
    EXPECT_EQ(tipText(), u"draw_text(x, <b>y</b>, string)"_s);
    // Closing the outer call leaves no enclosing call, so no tip is shown.
    type(u", s)"_s);
    EXPECT_EQ(tipText(), QString());

    type(u" + abs("_s);
    EXPECT_FALSE(tipText().isEmpty());
    press(Qt::Key_Escape);
    EXPECT_EQ(tipText(), QString());
    EXPECT_EQ(script->text(), u"draw_text(x, random(9), s) + abs("_s); // Esc wrote nothing
    // Typing an argument does not reopen a tip closed by Esc.
    type(u"1"_s);
    EXPECT_EQ(tipText(), QString()); // stays closed until the next "(" or ","

    type(u", max("_s);
    EXPECT_FALSE(tipText().isEmpty());
    press(Qt::Key_Home); // the caret leaves the call
    EXPECT_EQ(tipText(), QString());
}

TEST_F(AidsInWindow, CallTipAfterACompletedName)
{
    type(u"ran"_s);
    press(Qt::Key_Space, Qt::ControlModifier);
    auto *completion = script->findChild<Completion *>();
    ASSERT_TRUE(completion->popup()->isVisible());
    // Typing "(" while the list is open accepts "random", closes the list and opens the tip for
    // it.
    type(u"("_s);
    EXPECT_EQ(script->text(), u"random("_s);
    EXPECT_FALSE(completion->popup()->isVisible());
    EXPECT_EQ(tipText(), u"random(<b>x</b>)"_s);

    // Esc closes the completion list first, the tip next.
    press(Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(completion->popup()->isVisible());
    press(Qt::Key_Escape);
    EXPECT_FALSE(completion->popup()->isVisible());
    EXPECT_FALSE(tipText().isEmpty());
    press(Qt::Key_Escape);
    EXPECT_EQ(tipText(), QString());
}

TEST_F(AidsInWindow, FindActionRunsWhatAClickWouldAndPutsRecentFirst)
{
    ActionFinder *finder = aids->actionFinder();
    press(Qt::Key_K, Qt::ControlModifier);
    ASSERT_TRUE(finder->isVisible());
    // 83 icons are listed before any filter text is typed.
    EXPECT_EQ(finder->shownIcons().size(), 83);
    type(u"alarm"_s);
    ASSERT_FALSE(finder->shownIcons().isEmpty());
    EXPECT_EQ(finder->shownIcons().first(), u"Image29"_s);
    QString opened;
    // The handler records the title of the dialog the action opens and closes it, so the dialog
    // cannot block the test.
    whenModalOpens([&opened](QWidget *modal) {
        opened = modal->windowTitle();
        modal->close();
    });
    press(Qt::Key_Return);
    EXPECT_EQ(opened, u"Set an alarm clock"_s);
    EXPECT_FALSE(finder->isVisible());

    // A fixed text is written at the caret; Esc closes without doing anything.
    script->setFocus();
    child<QToolButton>(*window, u"FindActionButton"_s)->click();
    ASSERT_TRUE(finder->isVisible());
    EXPECT_EQ(finder->shownIcons().first(), u"Image29"_s); // the last one used
    // This filter picks an action that writes fixed text, and Return inserts it at the caret.
    type(u"game_end"_s);
    press(Qt::Key_Return);
    EXPECT_EQ(script->text(), u"game_end();"_s);
    press(Qt::Key_K, Qt::ControlModifier);
    // The two most recent uses come newest first: Image40 from game_end, then Image29.
    EXPECT_EQ(finder->shownIcons().mid(0, 2), (QStringList { u"Image40"_s, u"Image29"_s }));
    type(u"else"_s);
    press(Qt::Key_Escape);
    EXPECT_FALSE(finder->isVisible());
    EXPECT_EQ(script->text(), u"game_end();"_s);

    // Palette clicks count as use too.
    emit window->palette()->iconClicked(u"Image56"_s);
    press(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(finder->shownIcons().first(), u"Image56"_s);
    press(Qt::Key_Escape);
}

} // namespace
} // namespace zarvane
