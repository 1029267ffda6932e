#include "app/gui/editorsettings.h"
#include "completion/core/catalogue.h"
#include "completion/gui/completion.h"
#include "completion/gui/completionpopup.h"

#include <Qsci/qsciscintilla.h>

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTimer>

namespace zarvane {
namespace {

using namespace Qt::StringLiterals;

// The editor as the main window sets it up, alone in a window.
class CompletionInEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        script.setObjectName(u"script"_s);
        script.setEolMode(QsciScintilla::EolUnix);
        configureEditor(script);
        installCompletion(script);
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
    QStringList shownItems() const
    {
        QStringList items;
        for (int i = 0; i < popup->list()->count(); ++i)
            items.append(popup->list()->item(i)->text());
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
    const Case cases[] = {
        { "end character completes, then is typed", u"x = ran"_s,
            { QKeyCombination(Qt::Key_ParenLeft) }, u"x = random("_s, false },
        { "row 164 by its catalogue row", u"draw_sp"_s,
            { QKeyCombination(Qt::Key_Down), QKeyCombination(Qt::Key_Down),
                QKeyCombination(Qt::Key_Down), QKeyCombination(Qt::Key_Tab) },
            u"draw_sprite_transparent\t"_s, false },
        { "space completes", u"joystick_dir"_s, { QKeyCombination(Qt::Key_Space) },
            u"joystick_direction "_s, false },
        { "no entry: nothing changes", u"a=draw"_s, { QKeyCombination(Qt::Key_Return) },
            u"a=draw"_s, false },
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
    ASSERT_EQ(str.size(), 20);
    EXPECT_EQ(popup->list()->currentRow(), 0);
    type(u"ing_h"_s);
    EXPECT_EQ(shownItems(),
        (QStringList { u"string_height(string)"_s, u"string_height_ext(string, sep, height)"_s }));
    for (int i = 0; i < 5; ++i)
        key(Qt::Key_Backspace);
    EXPECT_EQ(shownItems(), str);
    for (int i = 0; i < 3; ++i)
        key(Qt::Key_Backspace);
    EXPECT_EQ(shownItems().size(), kCompletionRowCount); // directly behind "("
    key(Qt::Key_Backspace); // behind an empty word the list closes
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(script.text(), u"foo"_s);
}

TEST_F(CompletionInEditor, CtrlSpaceOnKeyUp)
{
    type(u"ran"_s);
    QTest::keyRelease(&script, Qt::Key_Space, Qt::NoModifier); // Ctrl let go first
    EXPECT_FALSE(popup->isVisible());
    QTest::keyRelease(&script, Qt::Key_Space, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(shownItems(), QStringList { u"random(x)"_s });
}

TEST_F(CompletionInEditor, DotOpensAfterTheDelayUnlessTypingGoesOn)
{
    type(u"obj."_s);
    EXPECT_TRUE(completion->timer()->isActive());
    EXPECT_EQ(completion->timer()->interval(), 1000);
    EXPECT_FALSE(popup->isVisible());
    QTRY_VERIFY(popup->isVisible());
    EXPECT_EQ(shownItems().size(), kCompletionRowCount);
    completion->close();

    type(u".x"_s);
    EXPECT_FALSE(completion->timer()->isActive());
    EXPECT_FALSE(popup->isVisible());
}

} // namespace
} // namespace zarvane
