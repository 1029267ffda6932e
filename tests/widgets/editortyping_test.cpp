/*
 * Tests typing into a QsciScintilla that configureEditor has set up, with the widget shown so that
 * real key events reach it. SetUp prepares a fresh editor for each test. selectBlock builds a
 * rectangular selection from key presses, and typeKeyText delivers text that no key produces. The
 * first test checks that typing or pasting over a column block replaces it from its top-left
 * corner and can be undone with one Ctrl+Z. The second checks that a character outside the Basic
 * Multilingual Plane is inserted, overwritten and deleted as one unit.
 */
#include "app/gui/editorsettings.h"

#include <Qsci/qsciscintilla.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <functional>

namespace zarvane {
namespace {

using namespace Qt::StringLiterals;
using Sci = QsciScintillaBase;

constexpr auto kShift = Qt::ShiftModifier;
const Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

class EditorTyping : public ::testing::Test {
public:
    void SetUp() override
    {
        script.setObjectName(u"script"_s);
        // Unix line ends make text() return "\n" between lines, so the expected strings can be
        // written with plain breaks.
        script.setEolMode(QsciScintilla::EolUnix);
        configureEditor(script);
        script.resize(400, 300);
        script.show();
        // Key clicks only reach a widget whose window is exposed, so the test stops here if it
        // never appears.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&script));
    }

    // Starts a column block at (line, index) and stretches it by the keys.
    void selectBlock(int line, int index, std::initializer_list<Qt::Key> stretch)
    {
        script.setCursorPosition(line, index);
        // Sets the remembered caret column to the current position, so Up and Down from here keep
        // that column instead of one left over from earlier moves.
        script.SendScintilla(Sci::SCI_CHOOSECARETX); // as if the caret got there by keys
        // Ctrl+Shift+C is expected to begin a column block; the assertion below fails the case if
        // the selection is not rectangular.
        QTest::keyClick(&script, Qt::Key_C, kCtrlShift);
        for (Qt::Key k : stretch)
            QTest::keyClick(&script, k, kShift);
        ASSERT_TRUE(script.SendScintilla(Sci::SCI_SELECTIONISRECTANGLE));
    }

    // A key whose text is `text`, as the window system delivers a typed
    // character that no key of the layout carries.
    void typeKeyText(const QString &text)
    {
        // Qt::Key_unknown carries no key code, so the editor has to take the inserted text from
        // the event's text alone.
        QTest::sendKeyEvent(QTest::Click, &script, Qt::Key_unknown, text, Qt::NoModifier);
    }

    // The editor under test; as a fixture member it is new for each test.
    QsciScintilla script;
};

TEST_F(EditorTyping, InsertingOverAColumnBlockStartsAtItsTopLeftInOneUndoStep)
{
    const QString text = u"abc\ndef\nghi"_s;
    struct Case {
        const char *name;
        int line;
        int index;
        std::initializer_list<Qt::Key> stretch;
        std::function<void(EditorTyping &)> insert;
        QString after;
        int caretLine;
        int caretIndex;
    };
    const auto typeX = [](EditorTyping &t) { QTest::keyClicks(&t.script, u"X"_s); };
    const auto pasteKey = [](EditorTyping &t) {
        QApplication::clipboard()->setText(u"PQ"_s);
        QTest::keyClick(&t.script, Qt::Key_V, Qt::ControlModifier);
    };
    // Example: from (0,1), Right then Down covers "b" and "e"; X replaces the top row's cell and
    // the lower cell is deleted, giving "aXc\ndf\nghi" with the caret after X at (0,2). A block of
    // no width gets X only on its top row.
    const Case cases[] = {
        { "typed, block drawn downwards", 0, 1, { Qt::Key_Right, Qt::Key_Down }, typeX,
            u"aXc\ndf\nghi"_s, 0, 2 },
        { "typed, block drawn upwards from the right", 1, 2, { Qt::Key_Left, Qt::Key_Up }, typeX,
            u"aXc\ndf\nghi"_s, 0, 2 },
        { "typed, three rows, two columns", 0, 0,
            { Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right }, typeX, u"Xc\nf\ni"_s, 0,
            1 },
        { "typed, block of no width", 0, 1, { Qt::Key_Down, Qt::Key_Down }, typeX,
            u"aXbc\ndef\nghi"_s, 0, 2 },
        { "pasted by Ctrl+V", 0, 1, { Qt::Key_Right, Qt::Key_Down }, pasteKey, u"aPQc\ndf\nghi"_s,
            0, 3 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        script.setText(text);
        // Clearing the undo history means a single Ctrl+Z must land exactly on the text set above,
        // and cannot also undo the setText.
        script.SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
        selectBlock(c.line, c.index, c.stretch);
        c.insert(*this);
        EXPECT_EQ(script.text().toStdString(), c.after.toStdString());
        int line = -1, index = -1;
        script.getCursorPosition(&line, &index);
        EXPECT_EQ(line, c.caretLine);
        EXPECT_EQ(index, c.caretIndex);
        // One Ctrl+Z must bring back all three lines, which shows the deletion and the insertion
        // form a single undo step.
        QTest::keyClick(&script, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(script.text().toStdString(), text.toStdString());
        QTest::keyClick(&script, Qt::Key_N, kCtrlShift);
    }
}

TEST_F(EditorTyping, CharactersBeyondTheBasicPlaneArriveWhole)
{
    // This code point needs a surrogate pair, that is, two UTF-16 units in the QString.
    const QString gamepad = u"\U0001F3AE"_s;
    struct Case {
        const char *name;
        QString before;
        int index; // caret
        int selectTo; // selection end, or -1
        bool overwrite;
        QString after;
    };
    // In overwrite mode the emoji replaces only "b" and Z replaces "c", so "d" survives, which is
    // the same result as replacing the selection "bc".
    const Case cases[] = {
        { "between two letters", u"ab"_s, 1, -1, false, u"a"_s + gamepad + u"Zb"_s },
        { "over a selection", u"abcd"_s, 1, 3, false, u"a"_s + gamepad + u"Zd"_s },
        { "in overwrite mode", u"abcd"_s, 1, -1, true, u"a"_s + gamepad + u"Zd"_s },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        script.setText(c.before);
        script.setOverwriteMode(c.overwrite);
        if (c.selectTo >= 0)
            script.setSelection(0, c.index, 0, c.selectTo);
        else
            script.setCursorPosition(0, c.index);
        typeKeyText(gamepad);
        // If the caret stopped between the two surrogate halves, Z would split the pair and the
        // comparison would fail.
        typeKeyText(u"Z"_s); // lands behind the whole character
        EXPECT_EQ(script.text().toStdString(), c.after.toStdString());
    }
    // Switched off so the typing below inserts rather than overwrites.
    script.setOverwriteMode(false);

    // Typed one after another, as "a", the emoji, "b".
    script.clear();
    typeKeyText(u"a"_s);
    typeKeyText(gamepad);
    typeKeyText(u"b"_s);
    EXPECT_EQ(script.text(), u"a"_s + gamepad + u"b"_s);
    // The first Backspace removes "b"; the second must remove both halves of the emoji.
    QTest::keyClick(&script, Qt::Key_Backspace);
    QTest::keyClick(&script, Qt::Key_Backspace);
    EXPECT_EQ(script.text(), u"a"_s) << "Backspace takes the whole character";
}

} // namespace
} // namespace zarvane
