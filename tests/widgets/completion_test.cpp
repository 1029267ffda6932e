/*
 * Tests completion in a script editor. A fixture configures a bare QsciScintilla as the main
 * window does, installs completion on it, finds the Completion object among the editor's children
 * and keeps its popup. Each test then drives the editor with synthetic key, mouse and input-method
 * events. It checks the popup's visibility, the rows of the popup's list model, the state of the
 * completion timer and the editor text that results. The last test deletes heap-made editors while
 * the list is open or a delay is pending.
 */
#include "completion/core/catalogue.h"
#include "completion/gui/completion.h"
#include "completion/gui/completionpopup.h"
#include "editor/gui/editorsettings.h"
#include "editor/gui/scripteditor.h"
#include "highlighter/gui/gmllexer.h"
#include "highlighter/gui/linerange.h"

#include <Qsci/qsciscintilla.h>

#include <gtest/gtest.h>

#include <functional>

#include <QDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QListView>
#include <QTest>
#include <QTimer>

#include "support/modal.h"

namespace zarvane {
namespace {

using namespace Qt::StringLiterals;

// The editor as the main window sets it up, alone in a window.
class CompletionInEditor : public ::testing::Test {
public:
    // The order matters: the Completion object is looked up among the editor's children, so it can
    // only be found after installCompletion has run, and the popup pointer comes from it. The
    // editor is made the active, focused window before any test types, since several tests check
    // that the list closes when another window becomes active.
    void SetUp() override
    {
        script.setObjectName(u"script"_s);
        // Unix line ends make Return write a single "\n", which expected texts such as "a =
        // other.hp\nb = 1;" depend on.
        script.setEolMode(QsciScintilla::EolUnix);
        configureEditor(script);
        installCompletion(ScriptEditor::of(script));
        // Every test dereferences completion and popup, so a missing Completion child ends the
        // test here.
        completion = script.findChild<Completion *>();
        ASSERT_NE(completion, nullptr);
        popup = completion->popup();
        script.resize(500, 300);
        script.show();
        QApplication::setActiveWindow(&script);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&script));
        script.setFocus();
    }

    void type(const QString &text) { QTest::keyClicks(&script, text); }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(&script, k, m);
    }
    // A character typed as a real keyboard types it: the modifier's own key
    // press, the key with the modifier held, then the modifier's release.
    void typeWith(Qt::Key modifierKey, Qt::KeyboardModifiers held, char c)
    {
        // Three events rather than one keyClick with modifiers, so completion sees the separate
        // modifier press that a real keyboard delivers first; the release carries no held
        // modifiers.
        modifier(QTest::Press, modifierKey, held);
        QTest::keyClick(&script, c, held);
        modifier(QTest::Release, modifierKey, Qt::NoModifier);
    }
    // A modifier key's own event: it types no text.
    void modifier(QTest::KeyAction action, Qt::Key k, Qt::KeyboardModifiers held = {})
    {
        // The empty text means the event carries no character, so it must neither write text nor
        // narrow the list.
        QTest::sendKeyEvent(action, &script, k, QString(), held);
    }
    void shift(char c) { typeWith(Qt::Key_Shift, Qt::ShiftModifier, c); }
    void openList()
    {
        // A failing ASSERT in this helper only returns from the helper; the calling test goes on
        // but is marked failed.
        key(Qt::Key_Space, Qt::ControlModifier);
        ASSERT_TRUE(popup->isVisible());
    }
    // Lets a pending delay run out (or see that none is pending).
    void waitOutTheDelay()
    {
        // qWaitFor processes events while it polls, which lets a running timer fire; if no timer
        // was started, it returns at once.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !completion->timer()->isActive(); }));
    }
    QStringList shownItems() const
    {
        QStringList items;
        // Reads whatever model the list view shows at the moment, so the result reflects filtering
        // after each keystroke; only column 0's display text is taken.
        const QAbstractItemModel *model = popup->list()->model();
        for (int i = 0; i < model->rowCount(); ++i)
            items.append(model->index(i, 0).data().toString());
        return items;
    }

    QsciScintilla script;
    Completion *completion = nullptr;
    CompletionPopup *popup = nullptr;
};

TEST_F(CompletionInEditor, CtrlSpaceThenEnterCompletesTheWord)
{
    type(u"ran"_s);
    key(Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->objectName(), u"scp"_s);
    EXPECT_EQ(popup->findChild<QLabel *>(u"title"_s)->text(), u"GML"_s);
    EXPECT_EQ(popup->width(), 262);
    EXPECT_EQ(shownItems(), QStringList { u"random(x)"_s });
    key(Qt::Key_Return);
    EXPECT_FALSE(popup->isVisible());
    // Enter writes only the name, not the "(x)" of the row, and leaves the caret after it at index
    // 6.
    EXPECT_EQ(script.text(), u"random"_s);
    int line = 0, index = 0;
    script.getCursorPosition(&line, &index);
    EXPECT_EQ(index, 6);
    EXPECT_TRUE(script.hasFocus());
}

TEST_F(CompletionInEditor, KeysWhileOpen)
{
    struct Case {
        const char *name;
        QString before; // typed before Ctrl+Space
        QList<QKeyCombination> keys; // pressed while the list is open
        QString text;
        bool open;
    };
    // Each case clears the editor, types its text, opens the list with Ctrl+Space, presses its
    // keys, then compares text and popup state; completion->close() resets things for the next
    // case. In the dot case the list is open again afterwards, while in every other case it is
    // closed.
    const Case cases[] = {
        { "end character completes, then is typed", u"x = ran"_s,
            { QKeyCombination(Qt::Key_ParenLeft) }, u"x = random("_s, false },
        { "row 164 by its catalogue row", u"draw_sp"_s,
            { QKeyCombination(Qt::Key_Down), QKeyCombination(Qt::Key_Down),
                QKeyCombination(Qt::Key_Down), QKeyCombination(Qt::Key_Tab) },
            u"draw_sprite_transparent\t"_s, false },
        { "space completes", u"joystick_dir"_s, { QKeyCombination(Qt::Key_Space) },
            u"joystick_direction "_s, false },
        { "escape closes", u"str"_s, { QKeyCombination(Qt::Key_Escape) }, u"str"_s, false },
        { "typing filters", u"dr"_s,
            { QKeyCombination(Qt::Key_A), QKeyCombination(Qt::Key_W),
                QKeyCombination(Qt::Key_Return) },
            u"draw_sprite"_s, false },
        { "dot completes and reopens", u"ran"_s, { QKeyCombination(Qt::Key_Period) }, u"random."_s,
            true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        script.clear();
        type(c.before);
        key(Qt::Key_Space, Qt::ControlModifier);
        ASSERT_TRUE(popup->isVisible());
        for (QKeyCombination k : c.keys)
            QTest::keyClick(&script, k.key(), k.keyboardModifiers());
        // Compared as std::string so a failure prints readable values.
        EXPECT_EQ(script.text().toStdString(), c.text.toStdString());
        EXPECT_EQ(popup->isVisible(), c.open);
        completion->close();
    }
}

TEST_F(CompletionInEditor, ListFollowsTheWord)
{
    type(u"foo(str"_s);
    key(Qt::Key_Space, Qt::ControlModifier);
    QStringList str = shownItems();
    // The 20 rows for "str" are kept so that backspacing to the same word can be checked against
    // them.
    ASSERT_EQ(str.size(), 20);
    EXPECT_EQ(popup->list()->currentIndex().row(), 0);
    type(u"ing_h"_s);
    EXPECT_EQ(shownItems(),
        (QStringList { u"string_height(string)"_s, u"string_height_ext(string, sep, height)"_s }));
    for (int i = 0; i < 5; ++i)
        key(Qt::Key_Backspace);
    // Five backspaces take "foo(string_h" back to "foo(str", and the list must be the same 20 rows
    // in the same order.
    EXPECT_EQ(shownItems(), str);
    for (int i = 0; i < 3; ++i)
        key(Qt::Key_Backspace);
    // Three more leave "foo(", an empty word, which shows every catalogue row.
    EXPECT_EQ(shownItems().size(), kCompletionRowCount); // directly behind "("
    key(Qt::Key_Backspace); // behind an empty word the list closes
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(script.text(), u"foo"_s);
}

TEST_F(CompletionInEditor, CtrlSpaceOnKeyUp)
{
    type(u"ran"_s);
    // A Space release without Ctrl opens nothing; the next release with Ctrl and Shift held does
    // open the list, so the list opens on key release and an extra Shift does not stop it.
    QTest::keyRelease(&script, Qt::Key_Space, Qt::NoModifier); // Ctrl let go first
    EXPECT_FALSE(popup->isVisible());
    QTest::keyRelease(&script, Qt::Key_Space, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(shownItems(), QStringList { u"random(x)"_s });
}

TEST_F(CompletionInEditor, DotOpensAfterTheDelayUnlessTypingGoesOn)
{
    type(u"obj."_s);
    // "." starts a 1000 ms timer instead of opening the list; QTRY_VERIFY polls until the timer
    // fires and the full list appears.
    EXPECT_TRUE(completion->timer()->isActive());
    EXPECT_EQ(completion->timer()->interval(), 1000);
    EXPECT_FALSE(popup->isVisible());
    QTRY_VERIFY(popup->isVisible());
    EXPECT_EQ(shownItems().size(), kCompletionRowCount);
    completion->close();

    // The second "." starts the delay again and the "x" typed right after it cancels it.
    type(u".x"_s);
    EXPECT_FALSE(completion->timer()->isActive());
    EXPECT_FALSE(popup->isVisible());
}

// The pause after "." and Ctrl+Space offer nothing where a name would not
// be code, so Space or Enter typed next stay in the text as typed.
TEST_F(CompletionInEditor, NeverOpensInAStringACommentOrANumber)
{
    installGmlHighlighter(script);
    completion->setLineStartCheck(
        [this](long line) { return lineStartsInBlockComment(script, line); });
    const QString places[] = {
        u"show_message(\"Well done."_s,
        u"// move the player."_s,
        u"s = 'it is."_s,
        u"x = 0."_s,
        u"/* a comment\nthat goes on."_s,
    };
    // Lines typed with Return between them, as a keyboard does.
    const auto typeLines = [this](const QString &text) {
        // Splitting on "\n" and pressing Return between the parts enters the text key by key, so
        // every line goes through the editor's own key handling.
        const QStringList lines = text.split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                key(Qt::Key_Return);
            type(lines[i]);
        }
    };
    for (const QString &place : places) {
        SCOPED_TRACE(place.toStdString());
        script.clear();
        typeLines(place);
        waitOutTheDelay();
        EXPECT_FALSE(popup->isVisible());
        // Both ways of opening are tried at each place: first the delay after the final ".", then
        // Ctrl+Space.
        key(Qt::Key_Space, Qt::ControlModifier);
        EXPECT_FALSE(popup->isVisible());
        key(Qt::Key_Space);
        key(Qt::Key_Return);
        // (the blank before the break is trimmed as it is typed)
        EXPECT_EQ(script.text(), place + u"\n"_s);
    }
    // After the comment has ended, the list comes back.
    script.clear();
    typeLines(u"/* a\nb */ obj."_s);
    QTRY_VERIFY(popup->isVisible());
}

TEST_F(CompletionInEditor, ModifierKeysPressedOnTheirOwnLeaveTheListAlone)
{
    // Each of these keys arrives as a key press of its own on a real
    // keyboard, before the key it modifies.
    const Qt::Key modifiers[] = { Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_AltGr,
        Qt::Key_Meta, Qt::Key_Super_L, Qt::Key_Super_R, Qt::Key_CapsLock, Qt::Key_NumLock };
    type(u"str"_s);
    openList();
    for (Qt::Key modifier : modifiers) {
        SCOPED_TRACE(modifier);
        this->modifier(QTest::Press, modifier);
        this->modifier(QTest::Release, modifier);
        EXPECT_TRUE(popup->isVisible());
        // The list for "str" must still hold all 20 rows after each modifier, so no modifier
        // narrowed or reset it.
        EXPECT_EQ(shownItems().size(), 20);
    }
    EXPECT_EQ(script.text(), u"str"_s);
}

TEST_F(CompletionInEditor, ShiftedAndAltGrCharactersCompleteAndNarrow)
{
    struct Case {
        const char *name;
        QString before; // typed before Ctrl+Space
        std::function<void(CompletionInEditor &)> keys;
        QString text;
    };
    // "(", ")" and AltGr's "[" complete the word and are then written, while "_" and capital
    // letters narrow the list; in every case Return or the end character leaves the list closed.
    const Case cases[] = {
        { "Shift+9 completes", u"ran"_s, [](auto &t) { t.shift('('); }, u"random("_s },
        { "Shift+0 completes", u"ran"_s, [](auto &t) { t.shift(')'); }, u"random)"_s },
        { "Shift+minus narrows", u"draw"_s,
            [](auto &t) {
                t.shift('_');
                t.type(u"sp"_s);
                t.key(Qt::Key_Return);
            },
            u"draw_sprite"_s },
        { "capital letters narrow", u"dr"_s,
            [](auto &t) {
                t.shift('A');
                t.shift('W');
                t.key(Qt::Key_Return);
            },
            u"draw_sprite"_s },
        // AltGr as X reports it: its own press, then the character with
        // the group switch held.
        { "AltGr+8 completes", u"ran"_s,
            [](auto &t) { t.typeWith(Qt::Key_AltGr, Qt::GroupSwitchModifier, '['); },
            u"random["_s },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        script.clear();
        type(c.before);
        openList();
        c.keys(*this);
        EXPECT_EQ(script.text().toStdString(), c.text.toStdString());
        EXPECT_FALSE(popup->isVisible());
    }
}

TEST_F(CompletionInEditor, NothingMatchingClosesTheListSoKeysReachTheEditor)
{
    // After the delay the list is open behind "other."; "hp" matches
    // nothing, so Enter starts a new line instead of vanishing.
    type(u"a = other."_s);
    // The list opens only after the delay, so the test waits for it before typing "hp".
    ASSERT_TRUE(QTest::qWaitFor([this] { return popup->isVisible(); }));
    type(u"hp"_s);
    EXPECT_FALSE(popup->isVisible());
    key(Qt::Key_Return);
    type(u"b = 1;"_s);
    // The list closed at "hp", so Return reached the editor as a line break.
    EXPECT_EQ(script.text(), u"a = other.hp\nb = 1;"_s);

    // Ctrl+Space where nothing matches opens nothing; Tab and Space then
    // do what they do in the editor.
    script.clear();
    type(u"x"_s);
    // With nothing matching "x", Ctrl+Space leaves the list closed, so the next Space is written
    // into the text.
    key(Qt::Key_Space, Qt::ControlModifier);
    EXPECT_FALSE(popup->isVisible());
    key(Qt::Key_Space);
    EXPECT_EQ(script.text(), u"x "_s);
}

TEST_F(CompletionInEditor, WordIsTheRunOfLettersDigitsAndUnderscores)
{
    struct Case {
        QString before;
        int shown;
        QString first;
    };
    // The word is only the run of letters, digits and underscores before the caret, so "=", "(",
    // "," and "+" each end it. "q+" therefore leaves an empty word, shown here as 400 rows.
    const Case cases[] = {
        { u"hp=ran"_s, 1, u"random(x)"_s },
        { u"draw_text(x,y,str"_s, 20, u"string(val)"_s },
        { u"a=draw_sp"_s, 5, u"draw_sprite(n, img, x, y)"_s },
        { u"q+"_s, 400, u"action_move(dir as string, speed)"_s },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.before.toStdString());
        script.clear();
        type(c.before);
        openList();
        EXPECT_EQ(shownItems().size(), c.shown);
        EXPECT_EQ(shownItems().value(0), c.first);
        completion->close();
    }
    script.clear();
    type(u"hp=ran"_s);
    openList();
    key(Qt::Key_Return);
    EXPECT_EQ(script.text(), u"hp=random"_s);

    // A character of two UTF-16 units before the word shifts nothing.
    script.setText(u"\U0001F3AEran"_s);
    // setText does not put the caret at the end, so it is moved there before the list is opened.
    script.SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
    openList();
    EXPECT_EQ(shownItems(), QStringList { u"random(x)"_s });
    key(Qt::Key_Return);
    EXPECT_EQ(script.text(), u"\U0001F3AErandom"_s);
}

TEST_F(CompletionInEditor, ListClosesWhenTheTextChangesOtherThanByTyping)
{
    struct Case {
        const char *name;
        std::function<void(QsciScintilla &)> change;
    };
    const Case cases[] = {
        { "text written at the caret", [](QsciScintilla &s) { s.insert(u"game_end()"_s); } },
        { "selection replaced", [](QsciScintilla &s) { s.replaceSelectedText(u"y"_s); } },
        { "undo from a menu", [](QsciScintilla &s) { s.undo(); } },
        { "file loaded", [](QsciScintilla &s) { s.setText(u"loaded"_s); } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        script.clear();
        type(u"x = "_s);
        openList();
        // Each change happens with the list open and is not made by typing, so completion must
        // notice it through the editor rather than through key events.
        c.change(script);
        EXPECT_FALSE(popup->isVisible());
        QString expected = script.text(); // all ASCII: positions are indexes
        expected.insert(script.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS), u'\n');
        // Return must now act as a plain editor key, which shows the list is really closed rather
        // than merely hidden.
        key(Qt::Key_Return); // a plain line break, no completion
        EXPECT_EQ(script.text().toStdString(), expected.toStdString());
    }
}

TEST_F(CompletionInEditor, ListClosesWhenTheCaretMovesOrTheWindowLosesActivation)
{
    type(u"a = ran"_s);
    openList();
    key(Qt::Key_Left);
    EXPECT_FALSE(popup->isVisible());

    openList();
    // A mouse click in the text moves the caret, which closes the list just as an arrow key does.
    QTest::mouseClick(script.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(popup->isVisible());

    script.setFocus();
    key(Qt::Key_End);
    openList();
    // Activating a child dialog deactivates the editor's window, which must close the list.
    QDialog dialog(&script);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isActiveWindow(); }));
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(CompletionInEditor, PendingDelayEndsWhenTheCaretMovesOrTextIsWritten)
{
    struct Case {
        const char *name;
        std::function<void(CompletionInEditor &)> then;
    };
    // Each case types "b." to start the delay, then moves the caret or writes text; after the
    // delay the list must still be closed, so the action stopped the pending opening.
    const Case cases[] = {
        { "caret moved by a key", [](auto &t) { t.key(Qt::Key_Left); } },
        { "caret moved by the mouse",
            [](auto &t) {
                QTest::mouseClick(t.script.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
            } },
        { "caret moved by the program", [](auto &t) { t.script.setCursorPosition(0, 0); } },
        { "text written by the program", [](auto &t) { t.script.insert(u"game_end();"_s); } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        script.clear();
        type(u"b."_s);
        ASSERT_TRUE(completion->timer()->isActive());
        c.then(*this);
        waitOutTheDelay();
        EXPECT_FALSE(popup->isVisible());
    }
}

TEST_F(CompletionInEditor, DelayNeverOpensTheListOverAModalDialog)
{
    type(u"b."_s);
    // Starting at true means the test fails if the callback never runs.
    bool sawList = true;
    whenModalOpens([&](QWidget *modal) {
        waitOutTheDelay();
        sawList = popup->isVisible();
        modal->close();
    });
    QDialog dialog(&script);
    // exec runs a nested event loop; the callback runs inside it, waits out the delay while the
    // modal dialog is up, records whether the list appeared and closes the dialog so that exec
    // returns.
    dialog.exec();
    EXPECT_FALSE(sawList);
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(CompletionInEditor, InputMethodTextCountsAsTyping)
{
    // Composed characters (dead keys, input methods) arrive as committed
    // input-method text rather than key presses.
    const auto commit = [this](const QString &text, const QString &preedit = {}) {
        // The preedit string is shown while the character is being composed; only the commit
        // string is written into the text.
        QInputMethodEvent event(preedit, {});
        event.setCommitString(text);
        QApplication::sendEvent(&script, &event);
    };
    type(u"dr"_s);
    openList();
    // A preedit with no commit writes nothing, so the list stays open and unfiltered.
    commit(QString(), u"^"_s); // composing: nothing written yet
    EXPECT_TRUE(popup->isVisible());
    commit(u"a"_s);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(shownItems().value(0), u"draw_sprite(n, img, x, y)"_s);
    commit(u"\u00e2"_s); // beyond code 122: closes the list and is written
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(script.text(), u"dra\u00e2"_s);

    // Committed text follows the same rules as keys: a committed "." starts the delay and a
    // committed "x" cancels it.
    commit(u"."_s);
    EXPECT_TRUE(completion->timer()->isActive());
    commit(u"x"_s);
    EXPECT_FALSE(completion->timer()->isActive());
}

TEST(CompletionTeardown, EditorDestroyedWithTheListOpenOrADelayPending)
{
    // The filters see the editor's own teardown events; they must not use
    // the half-destroyed editor (a sanitizer build reports any such call).
    for (const QString typed : { u"ran"_s, u"b."_s }) {
        SCOPED_TRACE(typed.toStdString());
        // The editor is made on the heap so it can be deleted while completion still holds the
        // open list or the running timer.
        auto *script = new QsciScintilla;
        configureEditor(*script);
        installCompletion(ScriptEditor::of(*script));
        script->show();
        QApplication::setActiveWindow(script);
        ASSERT_TRUE(QTest::qWaitForWindowActive(script));
        script->setFocus();
        QTest::keyClicks(script, typed);
        auto *completion = script->findChild<Completion *>();
        // "b." leaves the delay pending, so only "ran" needs Ctrl+Space to open the list before
        // the editor is deleted.
        if (!completion->timer()->isActive()) {
            QTest::keyClick(script, Qt::Key_Space, Qt::ControlModifier);
            ASSERT_TRUE(completion->popup()->isVisible());
        }
        delete script;
    }
}

} // namespace
} // namespace zarvane
