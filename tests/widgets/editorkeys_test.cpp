/*
 * Checks the editor's key table and editing behaviour, both on a bare QsciScintilla set up by
 * configureEditor and inside a full MainWindow. Texts mark the caret with "|": setMarkedText loads
 * such a text and places the caret, and markedText writes the caret back in the same form.
 * runCases presses one key per case and compares the marked text and the selection. Other helpers
 * read gutter pixels, build a column block by keys, and send key events that carry only text. The
 * EditorInWindow fixture covers focus moves and trailing-blank handling, which need the window.
 */
#include "actions/gui/palettewidget.h"
#include "app/gui/mainwindow.h"
#include "editor/gui/editorsettings.h"

#include <Qsci/qsciscintilla.h>

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QToolTip>

namespace zarvane {
namespace {

using namespace Qt::StringLiterals;
using Sci = QsciScintillaBase;

// "|" marks the caret in a text.
void setMarkedText(QsciScintilla &script, const QString &marked)
{
    // The index of "|" is also the caret's position in the text without it, since nothing before
    // it is removed. This holds for the ASCII texts the cases use, where one character is one
    // position.
    const qsizetype caret = marked.indexOf(u'|');
    script.setText(QString(marked).remove(u'|'));
    script.SendScintilla(Sci::SCI_GOTOPOS, long(caret));
    // CHOOSECARETX records the caret's column so Up and Down keep it, as if the caret had been
    // placed by keys.
    script.SendScintilla(Sci::SCI_CHOOSECARETX);
}

QString markedText(QsciScintilla &script)
{
    const long caret = script.SendScintilla(Sci::SCI_GETCURRENTPOS);
    QString text = script.text();
    // Same reading: the editor position indexes the QString directly for the ASCII texts used
    // here.
    text.insert(caret, u'|');
    return text;
}

// Whether the gutter beside `line` shows anything but its background.
bool gutterDrawn(QsciScintilla &script, int line)
{
    const long position = script.positionFromLineIndex(line, 0);
    const int top = int(script.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0L, position));
    const int height = int(script.SendScintilla(Sci::SCI_TEXTHEIGHT, long(line)));
    // The grabbed strip is 30 pixels wide from the left edge and one line high, starting at that
    // line's top.
    const QImage gutter = script.viewport()->grab(QRect(0, top, 30, height)).toImage();
    // The top-left pixel is taken as the background, so any pixel that differs from it counts as
    // drawn.
    for (int y = 0; y < gutter.height(); ++y)
        for (int x = 0; x < gutter.width(); ++x)
            if (gutter.pixel(x, y) != gutter.pixel(0, 0))
                return true;
    return false;
}

struct KeyCase {
    const char *name;
    Qt::KeyboardModifiers modifiers;
    Qt::Key key;
    QString before;
    QString after;
    // Defaults to empty, so a case that names no selection expects none.
    QString selected = {};
};

class EditorKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        script.setObjectName(u"script"_s);
        // EolUnix makes Return insert "\n", matching the texts in the cases.
        script.setEolMode(QsciScintilla::EolUnix);
        configureEditor(script);
        script.resize(400, 300);
        script.show();
        // Waiting for exposure lets the viewport be grabbed and scrolled, as the gutter and
        // scroll-hint tests need.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&script));
    }

    void runCases(std::initializer_list<KeyCase> cases)
    {
        for (const KeyCase &c : cases) {
            // All cases share one test, so the trace labels each failure with its case name.
            SCOPED_TRACE(c.name);
            setMarkedText(script, c.before);
            QTest::keyClick(&script, c.key, c.modifiers);
            // Compared as std::string so gtest prints both texts when they differ.
            EXPECT_EQ(markedText(script).toStdString(), c.after.toStdString());
            EXPECT_EQ(script.selectedText().toStdString(), c.selected.toStdString());
        }
    }

    QsciScintilla script;
};

constexpr auto kNone = Qt::NoModifier;
constexpr auto kShift = Qt::ShiftModifier;
constexpr auto kCtrl = Qt::ControlModifier;
constexpr auto kAlt = Qt::AltModifier;
const Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

TEST_F(EditorKeys, CaretMoves)
{
    // Ctrl+Shift+B jumps between partner brackets: from before "(" to before ")", and from behind
    // ")" to before "(". Home goes to column 0 even past leading blanks.
    runCases({
        { "Up", kNone, Qt::Key_Up, u"abc\nde|f"_s, u"ab|c\ndef"_s },
        { "Down", kNone, Qt::Key_Down, u"a|bc\ndef"_s, u"abc\nd|ef"_s },
        { "Left", kNone, Qt::Key_Left, u"ab|c"_s, u"a|bc"_s },
        { "Right", kNone, Qt::Key_Right, u"a|bc"_s, u"ab|c"_s },
        { "Ctrl+Left", kCtrl, Qt::Key_Left, u"foo bar|"_s, u"foo |bar"_s },
        { "Ctrl+Right", kCtrl, Qt::Key_Right, u"|foo bar"_s, u"foo |bar"_s },
        { "Home goes to column 1", kNone, Qt::Key_Home, u"  ab|c"_s, u"|  abc"_s },
        { "End", kNone, Qt::Key_End, u"a|bc\nd"_s, u"abc|\nd"_s },
        { "Ctrl+Home", kCtrl, Qt::Key_Home, u"abc\nd|ef"_s, u"|abc\ndef"_s },
        { "Ctrl+End", kCtrl, Qt::Key_End, u"a|bc\ndef"_s, u"abc\ndef|"_s },
        { "Ctrl+PgDn", kCtrl, Qt::Key_PageDown, u"a|b\ncd\nef"_s, u"ab\ncd\ne|f"_s },
        { "Ctrl+PgUp", kCtrl, Qt::Key_PageUp, u"ab\ncd\ne|f"_s, u"a|b\ncd\nef"_s },
        { "Ctrl+Shift+B", kCtrlShift, Qt::Key_B, u"|(a[1])"_s, u"(a[1]|)"_s },
        { "Ctrl+Shift+B behind a bracket", kCtrlShift, Qt::Key_B, u"(a[1])|"_s, u"|(a[1])"_s },
    });
}

TEST_F(EditorKeys, Selections)
{
    // Shift+Down from "a|b" keeps column 1 on the next line, so it selects "b\nc".
    runCases({
        { "Shift+Right", kShift, Qt::Key_Right, u"a|bc"_s, u"ab|c"_s, u"b"_s },
        { "Shift+End", kShift, Qt::Key_End, u"a|bc"_s, u"abc|"_s, u"bc"_s },
        { "Shift+Home", kShift, Qt::Key_Home, u"ab|c"_s, u"|abc"_s, u"ab"_s },
        { "Shift+Down", kShift, Qt::Key_Down, u"a|b\ncd"_s, u"ab\nc|d"_s, u"b\nc"_s },
        { "Ctrl+Shift+Left", kCtrlShift, Qt::Key_Left, u"foo bar|"_s, u"foo |bar"_s, u"bar"_s },
        { "Ctrl+Shift+End", kCtrlShift, Qt::Key_End, u"a|b\ncd"_s, u"ab\ncd|"_s, u"b\ncd"_s },
        { "Ctrl+A", kCtrl, Qt::Key_A, u"a|b\ncd"_s, u"ab\ncd|"_s, u"ab\ncd"_s },
    });
}

TEST_F(EditorKeys, DeletesAndLineEdits)
{
    runCases({
        { "Del", kNone, Qt::Key_Delete, u"a|bc"_s, u"a|c"_s },
        { "Backspace", kNone, Qt::Key_Backspace, u"ab|c"_s, u"a|c"_s },
        { "Shift+Backspace", kShift, Qt::Key_Backspace, u"ab|c"_s, u"a|c"_s },
        { "Ctrl+Backspace", kCtrl, Qt::Key_Backspace, u"foo bar|"_s, u"foo |"_s },
        { "Ctrl+T deletes to the word's end", kCtrl, Qt::Key_T, u"fo|o bar"_s, u"fo| bar"_s },
        { "Ctrl+Y", kCtrl, Qt::Key_Y, u"ab\nc|d\nef"_s, u"ab\n|ef"_s },
        { "Ctrl+Shift+Y", kCtrlShift, Qt::Key_Y, u"ab|cd\nef"_s, u"ab|\nef"_s },
        { "Ctrl+N keeps the caret", kCtrl, Qt::Key_N, u"ab|cd"_s, u"ab|\ncd"_s },
        { "Enter indents like the line above", kNone, Qt::Key_Return, u"  ab|"_s, u"  ab\n  |"_s },
        { "Shift+Enter", kShift, Qt::Key_Return, u"a|b"_s, u"a\n|b"_s },
        { "Ctrl+M", kCtrl, Qt::Key_M, u"a|b"_s, u"a\n|b"_s },
        { "Ctrl+Shift+I", kCtrlShift, Qt::Key_I, u"a|b\ncd"_s, u"  a|b\ncd"_s },
        { "Ctrl+Shift+U", kCtrlShift, Qt::Key_U, u"    a|b"_s, u"  a|b"_s },
        { "Backspace in leading blanks unindents", kNone, Qt::Key_Backspace, u"    |ab"_s,
            u"  |ab"_s },
    });
}

TEST_F(EditorKeys, UndoRedoAndClipboard)
{
    runCases({ { "type", kNone, Qt::Key_X, u"ab|"_s, u"abx|"_s } });
    // Alt+Backspace undoes the typed x and Alt+Shift+Backspace redoes it. Ctrl+Z followed by
    // Ctrl+Shift+Z then ends back at "abx".
    QTest::keyClick(&script, Qt::Key_Backspace, kAlt);
    EXPECT_EQ(markedText(script), u"ab|"_s);
    QTest::keyClick(&script, Qt::Key_Backspace, kAlt | kShift);
    EXPECT_EQ(markedText(script), u"abx|"_s);
    QTest::keyClick(&script, Qt::Key_Z, kCtrl);
    QTest::keyClick(&script, Qt::Key_Z, kCtrlShift);
    EXPECT_EQ(markedText(script), u"abx|"_s);

    // Ctrl+Insert copies "ab", Shift+Delete cuts it leaving "x", and Shift+Insert pastes it at the
    // end, giving "xab".
    script.SendScintilla(Sci::SCI_SETSEL, 0L, 2L);
    QTest::keyClick(&script, Qt::Key_Insert, kCtrl);
    EXPECT_EQ(QApplication::clipboard()->text(), u"ab"_s);
    QTest::keyClick(&script, Qt::Key_Delete, kShift);
    EXPECT_EQ(markedText(script), u"|x"_s);
    QTest::keyClick(&script, Qt::Key_End);
    QTest::keyClick(&script, Qt::Key_Insert, kShift);
    EXPECT_EQ(markedText(script), u"xab|"_s);
}

TEST_F(EditorKeys, KeysOutsideTheTableDoNothing)
{
    // The component's own defaults (duplicate, cut or transpose the line,
    // change the case, ...) and Tab must all leave the text alone.
    const std::pair<Qt::KeyboardModifiers, Qt::Key> stray[] = {
        { kCtrl, Qt::Key_D },
        { kCtrl, Qt::Key_L },
        { kCtrlShift, Qt::Key_T },
        { kCtrl, Qt::Key_U },
        { kCtrlShift, Qt::Key_D },
        { kCtrl, Qt::Key_K },
        { kCtrl, Qt::Key_Delete },
        { kCtrlShift, Qt::Key_Backspace },
        { kCtrl, Qt::Key_Return },
        { kNone, Qt::Key_Escape },
        { kNone, Qt::Key_F5 },
        { kAlt, Qt::Key_Down },
        { kNone, Qt::Key_Tab },
        { kShift, Qt::Key_Tab },
        { kCtrl, Qt::Key_Tab },
    };
    // Each key starts from the same text with the caret inside "Abc", so a case change, line move
    // or deletion would all alter the text.
    for (const auto &[modifiers, key] : stray) {
        // The trace shows the key combination in readable form.
        SCOPED_TRACE(QKeySequence(QKeyCombination(modifiers, key)).toString().toStdString());
        setMarkedText(script, u"Ab|c\ndef"_s);
        QTest::keyClick(&script, key, modifiers);
        EXPECT_EQ(script.text(), u"Abc\ndef"_s);
    }
}

TEST_F(EditorKeys, InsAndSelectionModes)
{
    setMarkedText(script, u"a|bc"_s);
    // Insert switches to overwrite, so "XY" replaces "bc". The second Insert switches back and Z
    // is added at the end, and the caret style follows each mode.
    QTest::keyClick(&script, Qt::Key_Insert);
    QTest::keyClicks(&script, u"XY"_s);
    EXPECT_EQ(markedText(script), u"aXY|"_s);
    EXPECT_EQ(script.SendScintilla(Sci::SCI_GETCARETSTYLE), long(Sci::CARETSTYLE_BLOCK));
    QTest::keyClick(&script, Qt::Key_Insert);
    QTest::keyClicks(&script, u"Z"_s);
    EXPECT_EQ(markedText(script), u"aXYZ|"_s);
    EXPECT_EQ(script.SendScintilla(Sci::SCI_GETCARETSTYLE), long(Sci::CARETSTYLE_LINE));

    setMarkedText(script, u"a|bc\ndef"_s);
    // Ctrl+Shift+C starts column mode, so Shift+Down then Shift+Right cover "b" and "e". Each row
    // of the selected text ends in a newline.
    QTest::keyClick(&script, Qt::Key_C, kCtrlShift);
    QTest::keyClick(&script, Qt::Key_Down, kShift);
    QTest::keyClick(&script, Qt::Key_Right, kShift);
    EXPECT_TRUE(script.SendScintilla(Sci::SCI_SELECTIONISRECTANGLE));
    EXPECT_EQ(script.selectedText(), u"b\ne\n"_s);
    QTest::keyClick(&script, Qt::Key_Right); // plain moves do not select
    EXPECT_FALSE(script.hasSelectedText());

    setMarkedText(script, u"a|bc\ndef\nghi"_s);
    // Ctrl+Shift+L starts line mode, so one Shift+Down selects the first two lines whole.
    QTest::keyClick(&script, Qt::Key_L, kCtrlShift);
    QTest::keyClick(&script, Qt::Key_Down, kShift);
    EXPECT_EQ(script.SendScintilla(Sci::SCI_GETSELECTIONMODE), long(Sci::SC_SEL_LINES));
    EXPECT_EQ(script.selectedText(), u"abc\ndef"_s);

    // Ctrl+Shift+N returns to normal mode, so Shift+Down selects from the caret to the same column
    // on the next line.
    QTest::keyClick(&script, Qt::Key_N, kCtrlShift);
    setMarkedText(script, u"a|bc\ndef"_s);
    QTest::keyClick(&script, Qt::Key_Down, kShift);
    EXPECT_FALSE(script.SendScintilla(Sci::SCI_SELECTIONISRECTANGLE));
    EXPECT_EQ(script.selectedText(), u"bc\nd"_s);
}

TEST_F(EditorKeys, BookmarksJumpBackAndClearOnNew)
{
    setMarkedText(script, u"one\ntw|o\nthree\nfour"_s);
    EXPECT_FALSE(gutterDrawn(script, 1));
    // Ctrl+Shift+5 sets marker 5 on the caret's line. After Ctrl+End, Ctrl+5 brings the caret back
    // to the same line and column.
    QTest::keyClick(&script, Qt::Key_5, kCtrlShift);
    EXPECT_EQ(script.markerFindNext(0, 1u << 5), 1);
    EXPECT_TRUE(gutterDrawn(script, 1)); // the bookmark's tag
    QTest::keyClick(&script, Qt::Key_End, kCtrl);
    QTest::keyClick(&script, Qt::Key_5, kCtrl);
    EXPECT_EQ(markedText(script), u"one\ntw|o\nthree\nfour"_s);

    // The US layout reports Ctrl+Shift+7 as Ctrl+Shift+&.
    QTest::keyClick(&script, Qt::Key_Down);
    QTest::keyClick(&script, Qt::Key_Ampersand, kCtrlShift);
    EXPECT_EQ(script.markerFindNext(0, 1u << 7), 2);

    script.markerDeleteAll(); // what File > New does
    QTest::keyClick(&script, Qt::Key_Home, kCtrl);
    // With no bookmarks left, Ctrl+5 leaves the caret where Ctrl+Home put it. The mask covers
    // marker bits 0 to 9, and none remain.
    QTest::keyClick(&script, Qt::Key_5, kCtrl);
    EXPECT_EQ(markedText(script), u"|one\ntwo\nthree\nfour"_s);
    EXPECT_EQ(script.markerFindNext(0, 0x3ff), -1);
}

TEST_F(EditorKeys, ScrollHintNamesTheTopLine)
{
    QStringList lines;
    for (int i = 1; i <= 200; ++i)
        lines.append(QString::number(i));
    script.setText(lines.join(u'\n'));
    QScrollBar *bar = script.verticalScrollBar();
    bar->setSliderDown(true);
    // Slider position 41 is the 0-based top line, and the hint shows it counted from one: 42.
    bar->setSliderPosition(41);
    EXPECT_EQ(QToolTip::text(), u"Top Line: 42"_s);
    bar->setSliderDown(false);
    // Releasing the slider hides the hint, and QTRY waits for the tooltip to go.
    QTRY_VERIFY(!QToolTip::isVisible());
}

// Starts a column block at (line, index), as if the caret had got there by
// keys, and stretches it with Shift and the given keys.
void selectColumnBlock(
    QsciScintilla &script, int line, int index, std::initializer_list<Qt::Key> stretch)
{
    script.setCursorPosition(line, index);
    // Records the caret column so the Shift+Up and Shift+Down stretches keep it.
    script.SendScintilla(Sci::SCI_CHOOSECARETX);
    QTest::keyClick(&script, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    for (Qt::Key k : stretch)
        QTest::keyClick(&script, k, Qt::ShiftModifier);
    // A fatal failure here only returns from this helper, and the calling test carries on.
    ASSERT_TRUE(script.SendScintilla(Sci::SCI_SELECTIONISRECTANGLE));
}

// A key whose text is `text`, as the window system delivers a typed
// character that no key of the layout carries.
void typeKeyText(QsciScintilla &script, const QString &text)
{
    // Key_unknown with text delivers the characters with no key the key table could map.
    QTest::sendKeyEvent(QTest::Click, &script, Qt::Key_unknown, text, Qt::NoModifier);
}

TEST_F(EditorKeys, InsertingOverAColumnBlockStartsAtItsTopLeftInOneUndoStep)
{
    const QString text = u"abc\ndef\nghi"_s;
    struct Case {
        const char *name;
        int line;
        int index;
        std::initializer_list<Qt::Key> stretch;
        std::function<void(QsciScintilla &)> insert;
        QString after;
        int caretLine;
        int caretIndex;
    };
    const auto typeX = [](QsciScintilla &s) { QTest::keyClicks(&s, u"X"_s); };
    const auto pasteKey = [](QsciScintilla &s) {
        QApplication::clipboard()->setText(u"PQ"_s);
        QTest::keyClick(&s, Qt::Key_V, Qt::ControlModifier);
    };
    // A block from (0,1) stretched right and down covers "b" and "e". Both are removed, and the X
    // goes only into the top row: "aXc\ndf\nghi", with the caret after X at (0,2).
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
        // With an empty undo buffer, one Ctrl+Z reaching the original text proves the insert was a
        // single undo step.
        script.SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
        selectColumnBlock(script, c.line, c.index, c.stretch);
        c.insert(script);
        EXPECT_EQ(script.text().toStdString(), c.after.toStdString());
        int line = -1, index = -1;
        script.getCursorPosition(&line, &index);
        EXPECT_EQ(line, c.caretLine);
        EXPECT_EQ(index, c.caretIndex);
        QTest::keyClick(&script, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(script.text().toStdString(), text.toStdString());
        // Ctrl+Shift+N leaves column mode before the next case.
        QTest::keyClick(&script, Qt::Key_N, kCtrlShift);
    }
}

TEST_F(EditorKeys, CharactersBeyondTheBasicPlaneArriveWhole)
{
    // This character lies outside the basic plane, so the QString holds it as two UTF-16 units.
    const QString gamepad = u"\U0001F3AE"_s;
    struct Case {
        const char *name;
        QString before;
        int index; // caret
        int selectTo; // selection end, or -1
        bool overwrite;
        QString after;
    };
    // In overwrite mode the emoji replaces "b" and Z replaces "c", giving a, emoji, Z, d.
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
        typeKeyText(script, gamepad);
        typeKeyText(script, u"Z"_s); // lands behind the whole character
        EXPECT_EQ(script.text().toStdString(), c.after.toStdString());
    }
    // Overwrite is turned off so the sequence below types in insert mode.
    script.setOverwriteMode(false);

    // Typed one after another, as "a", the emoji, "b".
    script.clear();
    typeKeyText(script, u"a"_s);
    typeKeyText(script, gamepad);
    typeKeyText(script, u"b"_s);
    EXPECT_EQ(script.text(), u"a"_s + gamepad + u"b"_s);
    // The first Backspace removes "b" and the second removes the whole emoji, leaving "a".
    QTest::keyClick(&script, Qt::Key_Backspace);
    QTest::keyClick(&script, Qt::Key_Backspace);
    EXPECT_EQ(script.text(), u"a"_s) << "Backspace takes the whole character";
}

class EditorInWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.show();
        // Keys and Tab focus moves go to the focused widget, so the window must be active and the
        // editor focused before each test.
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        script = window.editor();
        script->setFocus();
        QTRY_VERIFY(script->hasFocus());
    }

    MainWindow window;
    QsciScintilla *script = nullptr;
};

TEST_F(EditorInWindow, TabMovesTheFocusToThePaletteAndBack)
{
    script->setText(u"abc"_s);
    // Tab inserts nothing and moves the focus into the palette. Shift+Backtab from there returns
    // it to the editor.
    QTest::keyClick(script, Qt::Key_Tab);
    EXPECT_EQ(script->text(), u"abc"_s);
    QTRY_VERIFY(window.palette()->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_VERIFY(script->hasFocus());
    EXPECT_EQ(script->text(), u"abc"_s);
}

TEST_F(EditorInWindow, GeneratedBlankSurvivesWhileTyping)
{
    QTest::keyClicks(script, u"a"_s);
    QTest::keyClick(script, Qt::Key_Return);
    // The generated "else " ends in a blank that survives Return and the caret leaving the line.
    // Blanks typed by hand do not survive, as the next test shows.
    window.insertGeneratedCode(u"else "_s);
    QTest::keyClick(script, Qt::Key_Return);
    QTest::keyClicks(script, u"x = 1"_s);
    QTest::keyClick(script, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(script, Qt::Key_Down);
    EXPECT_EQ(script->text(), u"a\nelse \nx = 1"_s);
}

TEST_F(EditorInWindow, EditedLineLosesTrailingBlanksWhenLeft)
{
    QTest::keyClicks(script, u"foo  "_s);
    EXPECT_EQ(script->text(), u"foo  "_s); // never on the caret's line
    // Return leaves the "foo  " line, and its typed blanks go. Up then leaves "bar ", which loses
    // its blank as well.
    QTest::keyClick(script, Qt::Key_Return);
    QTest::keyClicks(script, u"bar "_s);
    QTest::keyClick(script, Qt::Key_Up);
    EXPECT_EQ(script->text(), u"foo\nbar"_s);
}

TEST_F(EditorInWindow, UneditedLinesKeepTrailingBlanks)
{
    const QString loaded = u"a  \nb\t\nc "_s;
    script->setText(loaded); // as a file load does
    QTest::keyClick(script, Qt::Key_End, Qt::ControlModifier);
    // Only the last line is typed on. Its blank before "d" stays because it is no longer trailing,
    // and the unedited "a  " and "b\t" keep theirs.
    QTest::keyClicks(script, u"d"_s);
    QTest::keyClick(script, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(script, Qt::Key_Down);
    EXPECT_EQ(script->text(), u"a  \nb\t\nc d"_s);
}

} // namespace
} // namespace zarvane
