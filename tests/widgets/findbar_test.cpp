/*
 * Drives the find bar, its replace row and the go-to-line bar through real key presses and clicks
 * in an editing window, then checks the script editor's text, selection, caret and match marks.
 * The fixture looks up the bar's buttons and fields by object name each time it needs them, and
 * reads match highlighting straight from the Scintilla indicator. Typing goes to whichever widget
 * has focus, so a test first opens the bar, or focuses the replace field, before it types.
 */
#include "app/gui/editorsearch.h"
#include "app/gui/findbar.h"
#include "app/gui/gotoline.h"
#include "support/children.h"
#include "support/editingwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace zarvane {
namespace {

using namespace Qt::StringLiterals;

class FindInWindow : public EditingWindow {
protected:
    FindBar *bar() const { return aids->findBar(); }
    QLineEdit *findField() { return child<QLineEdit>(*bar(), u"findField"_s); }
    QLineEdit *replaceField() { return child<QLineEdit>(*bar(), u"replaceField"_s); }
    void click(const QString &button) { child<QAbstractButton>(*bar(), button)->click(); }
    QString selected() const { return script->selectedText(); }
    // Asks Scintilla for the match indicator's value at a byte position; any nonzero value means
    // that byte lies inside a highlighted match.
    bool marked(long position) const
    {
        return script->SendScintilla(
                   Sci::SCI_INDICATORVALUEAT, EditorSearch::kMatchIndicator, position)
            != 0;
    }
};

TEST_F(FindInWindow, CtrlFEnterSelectsTheNextMatchCountsAndWraps)
{
    script->setText(u"draw_a();\nx = draw_b();\ndraw_c();"_s);
    script->setCursorPosition(1, 0);
    press(Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(bar()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), findField());
    // The arrows.
    EXPECT_FALSE(child<QToolButton>(*bar(), u"findPrevious"_s)->icon().isNull());
    EXPECT_FALSE(child<QToolButton>(*bar(), u"findNext"_s)->icon().isNull());
    type(u"draw"_s);
    press(Qt::Key_Return);
    EXPECT_EQ(selection(), std::make_pair(14L, 18L)); // the match after the caret
    EXPECT_EQ(bar()->countText(), u"2 of 3"_s);
    EXPECT_TRUE(marked(0)); // every match in view is marked
    EXPECT_TRUE(marked(24));
    EXPECT_FALSE(marked(4));

    // F3 moves forward; from the third match it wraps to the first and says so. Shift+F3 then
    // wraps backwards to the last.
    press(Qt::Key_F3);
    EXPECT_EQ(bar()->countText(), u"3 of 3"_s);
    press(Qt::Key_F3);
    EXPECT_EQ(bar()->countText(), u"1 of 3"_s);
    EXPECT_EQ(bar()->messageText(), u"Continued from the top"_s);
    press(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(bar()->countText(), u"3 of 3"_s);
    EXPECT_EQ(bar()->messageText(), u"Continued from the bottom"_s);

    // Closing the bar hands focus back to the script and keeps the last match selected, but its
    // marks are cleared.
    press(Qt::Key_Escape);
    EXPECT_FALSE(bar()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), script);
    EXPECT_EQ(selected(), u"draw"_s);
    EXPECT_FALSE(marked(0));
}

TEST_F(FindInWindow, SearchTextStartsWithTheSelectionOrTheWordAtTheCaret)
{
    script->setText(u"hspeed = a.b + speed;"_s);
    // Column 3 lies inside "hspeed" (columns 0 to 5), so the whole word is taken rather than just
    // "speed".
    script->setCursorPosition(0, 3);
    press(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(findField()->text(), u"hspeed"_s);
    EXPECT_EQ(findField()->selectedText(), u"hspeed"_s); // typing replaces it
    press(Qt::Key_Escape);

    // Columns 9 to 12 of this line hold "a.b".
    script->setSelection(0, 9, 0, 12);
    press(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(findField()->text(), u"a.b"_s);
    // As a regular expression the selection is searched for literally.
    click(u"regex"_s);
    press(Qt::Key_Escape);
    script->setSelection(0, 9, 0, 12);
    press(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(findField()->text(), u"a\\.b"_s);
}

TEST_F(FindInWindow, OptionsAreRememberedAndStartOff)
{
    for (const QString &name : { u"matchCase"_s, u"wholeWord"_s, u"regex"_s })
        EXPECT_FALSE(child<QToolButton>(*bar(), name)->isChecked()) << name.toStdString();
    click(u"matchCase"_s);
    click(u"regex"_s);
    // The options are read back by a newly started window, so they outlive the window that set
    // them.
    window.reset();
    startWindow();
    EXPECT_TRUE(child<QToolButton>(*bar(), u"matchCase"_s)->isChecked());
    EXPECT_FALSE(child<QToolButton>(*bar(), u"wholeWord"_s)->isChecked());
    EXPECT_TRUE(child<QToolButton>(*bar(), u"regex"_s)->isChecked());
}

TEST_F(FindInWindow, InvalidExpressionIsShownAndSearchesNothing)
{
    script->setText(u"a(b"_s);
    press(Qt::Key_F, Qt::ControlModifier);
    click(u"regex"_s);
    // "a(" has an unclosed group. Return then leaves the selection at 0 and shows no count.
    type(u"a("_s);
    EXPECT_TRUE(bar()->messageText().startsWith(u"Invalid regular expression"_s))
        << bar()->messageText().toStdString();
    EXPECT_TRUE(findField()->property("invalid").toBool());
    press(Qt::Key_Return);
    EXPECT_EQ(selection(), std::make_pair(0L, 0L));
    EXPECT_TRUE(bar()->countText().isEmpty());
    EXPECT_FALSE(marked(0));
    // "a(b)" matches "ab", which "a(b" does not contain.
    type(u"b)"_s); // "a(b)": valid again, and finds nothing
    EXPECT_FALSE(findField()->property("invalid").toBool());
    EXPECT_EQ(bar()->countText(), u"No matches"_s);
}

TEST_F(FindInWindow, ReplaceAllIsOneUndoStepAndSaysHowMany)
{
    // With whole word on, "hp" matches four times, and the "hp" inside "hpmax" is skipped.
    const QString text = u"hp = hp - 1;\nif (hp < 0) hpmax = hp;"_s;
    script->setText(text);
    press(Qt::Key_H, Qt::ControlModifier);
    ASSERT_TRUE(replaceField()->isVisible());
    type(u"hp"_s);
    click(u"wholeWord"_s);
    replaceField()->setText(u"health"_s);
    click(u"replaceAll"_s);
    EXPECT_EQ(script->text(), u"health = health - 1;\nif (health < 0) hpmax = health;"_s);
    EXPECT_EQ(bar()->messageText(), u"Replaced 4 matches"_s);
    // Nothing beside it contradicts it once the events have run.
    QTest::qWait(50);
    EXPECT_EQ(bar()->countText(), QString());
    // One undo restores the whole original text.
    script->undo();
    EXPECT_EQ(script->text(), text);
}

// An expression's error is shown whole, also where the bar is narrow.
TEST_F(FindInWindow, LongErrorWrapsInsteadOfBeingCut)
{
    // At a width of 420 the message cannot fit on one line; QTRY_VERIFY polls until the label is
    // at least as tall as its wrapped text needs.
    window->resize(420, window->height());
    press(Qt::Key_F, Qt::ControlModifier);
    click(u"regex"_s);
    type(u"(unclosed group and some more words"_s);
    auto *message = child<QLabel>(*bar(), u"findMessage"_s);
    EXPECT_TRUE(message->wordWrap());
    QTRY_VERIFY(message->height() >= message->heightForWidth(message->width()));
}

TEST_F(FindInWindow, ReplaceSelectsThenReplacesOneByOne)
{
    script->setText(u"a=1; b=2;"_s);
    press(Qt::Key_H, Qt::ControlModifier);
    click(u"regex"_s);
    // The groups capture a word character and a digit, and the replacement swaps them.
    type(u"(\\w)=(\\d)"_s);
    replaceField()->setFocus();
    type(u"\\2=\\1"_s);
    press(Qt::Key_Return); // the selection is no match yet: select the first
    EXPECT_EQ(selected(), u"a=1"_s);
    EXPECT_EQ(script->text(), u"a=1; b=2;"_s);
    press(Qt::Key_Return);
    EXPECT_EQ(script->text(), u"1=a; b=2;"_s);
    EXPECT_EQ(selected(), u"b=2"_s);
    // "1=a" no longer matches, because "a" is no digit, so only "b=2" is left.
    EXPECT_EQ(bar()->countText(), u"1 of 1"_s); // "1=a" is no match any more
    press(Qt::Key_Return);
    EXPECT_EQ(script->text(), u"1=a; 2=b;"_s);
    // Undo reverts only the last single replacement.
    script->undo();
    EXPECT_EQ(script->text(), u"1=a; b=2;"_s);
}

TEST_F(FindInWindow, ReplaceAllKeepsBookmarksOnTheirLines)
{
    script->setText(u"hp\nx hp\nhp hp\ny\nhp"_s);
    script->markerAdd(2, 3); // bookmark 3 on the third line
    script->markerAdd(3, 5);
    press(Qt::Key_H, Qt::ControlModifier);
    type(u"hp"_s);
    replaceField()->setText(u"health"_s);
    click(u"replaceAll"_s);
    EXPECT_EQ(script->text(), u"health\nx health\nhealth health\ny\nhealth"_s);
    EXPECT_EQ(script->markerFindNext(0, 1u << 3), 2);
    EXPECT_EQ(script->markerFindNext(0, 1u << 5), 3);
    EXPECT_EQ(script->markersAtLine(0), 0u);
}

TEST_F(FindInWindow, CharactersBeyondAsciiKeepPositionsRight)
{
    // Bytes and characters differ here: in UTF-8 "é" takes 2 bytes, the emoji 4 and "€" 3, while
    // in UTF-16 the emoji is two units.
    script->setText(u"\u00e9\U0001F600 hp \u20ac hp"_s);
    press(Qt::Key_F, Qt::ControlModifier);
    type(u"hp"_s);
    press(Qt::Key_Return);
    EXPECT_EQ(selected(), u"hp"_s);
    press(Qt::Key_Return);
    EXPECT_EQ(selected(), u"hp"_s);
    EXPECT_EQ(bar()->countText(), u"2 of 2"_s);
    press(Qt::Key_H, Qt::ControlModifier);
    replaceField()->setText(u"\u00fc"_s);
    click(u"replaceAll"_s);
    EXPECT_EQ(script->text(), u"\u00e9\U0001F600 \u00fc \u20ac \u00fc"_s);
}

TEST_F(FindInWindow, GoToLineRefusesLinesOutsideTheDocumentAndCentres)
{
    QStringList lines;
    for (int i = 1; i <= 200; ++i)
        lines << u"line %1"_s.arg(i);
    script->setText(lines.join(u'\n'));
    GoToLineBar *goTo = aids->goToLineBar();
    press(Qt::Key_G, Qt::ControlModifier);
    ASSERT_TRUE(goTo->isVisible());
    EXPECT_EQ(goTo->labelText(), u"Line (1-200):"_s);
    type(u"0"_s);
    EXPECT_EQ(goTo->field()->text(), QString());
    type(u"300"_s); // the last "0" would make 300
    EXPECT_EQ(goTo->field()->text(), u"30"_s);
    goTo->field()->clear();
    type(u"100"_s);
    press(Qt::Key_Return);
    EXPECT_FALSE(goTo->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), script);
    EXPECT_EQ(caretLine(), 99);
    const long first = script->SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE);
    const long shown = script->SendScintilla(Sci::SCI_LINESONSCREEN);
    EXPECT_LE(std::abs(99 - first - shown / 2), 1) << first << " " << shown;

    // Escape closes the bar without moving the caret.
    press(Qt::Key_G, Qt::ControlModifier);
    press(Qt::Key_Escape);
    EXPECT_FALSE(goTo->isVisible());
    EXPECT_EQ(caretLine(), 99);
}

} // namespace
} // namespace zarvane
