/*
 * Tests the colour dialog and FontDialog shared by several action dialogs, and the state those
 * action dialogs keep between openings. openAction registers a whenModalOpens handler, runs the
 * dialog, and inserts the text that run() returns. The handler checks the modal is that dialog,
 * lets `drive` work it, and rejects it if it is still open. chooseColourWith and answerFontDialog
 * register a handler for the shared dialog before the click that opens it. They record what that
 * dialog offered, then confirm or cancel it.
 */
#include "actions/gui/actiondialog.h"
#include "app/gui/fontdialog.h"
#include "app/gui/mainwindow.h"
#include "support/modal.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "support/children.h"

#include <gtest/gtest.h>

using namespace zarvane;
using namespace Qt::StringLiterals;

namespace {

// Opens an action dialog modally and lets `drive` work it; a dialog that
// `drive` leaves open is cancelled. What OK builds is inserted.
void openAction(MainWindow &window, const QString &name, std::function<void(ActionDialog &)> drive)
{
    // The tests that reopen a form expect its fields as they were left, so each lookup by name
    // must reach the same dialog.
    ActionDialog *dialog = window.actionDialog(name);
    ASSERT_NE(dialog, nullptr) << name.toStdString();
    whenModalOpens([dialog, &drive](QWidget *modal) {
        EXPECT_EQ(modal, dialog);
        drive(*dialog);
        // Rejecting makes run() return no text, so nothing is inserted. A cancelled opening
        // therefore only leaves the dialog's state behind.
        if (dialog->isVisible())
            dialog->reject();
    });
    if (const std::optional<QString> text = dialog->run())
        window.insertGeneratedCode(*text);
}

void pressOk(ActionDialog &dialog)
{
    child<QPushButton>(dialog, u"BitBtn1"_s)->click();
}

// Clicks a button that opens the shared colour dialog, notes the colour it
// offers, and confirms `choice` in it.
void chooseColourWith(QAbstractButton *button, const QColor &choice, QColor *offered)
{
    // `choice` is captured by copy and `offered` as a pointer. The handler runs later, when the
    // colour dialog opens modally inside the click.
    whenModalOpens([choice, offered](QWidget *modal) {
        auto *colours = qobject_cast<QColorDialog *>(modal);
        ASSERT_NE(colours, nullptr);
        EXPECT_EQ(colours->objectName(), u"ColorDialog"_s);
        *offered = colours->currentColor();
        colours->setCurrentColor(choice);
        colours->accept();
    });
    button->click();
}

struct FontChoice {
    QString face, size;
    int styleRow; // Regular, Bold, Italic, Bold Italic
    bool underline;
    QString colour;
};

// Notes the font the font dialog offers, then confirms `choice` in it, or
// cancels when there is none.
void answerFontDialog(std::optional<FontChoice> choice, std::optional<FontSpec> *offered)
{
    // The handler must be in place before the palette action or button click that opens the font
    // dialog modally.
    whenModalOpens([choice, offered](QWidget *modal) {
        auto *dialog = qobject_cast<FontDialog *>(modal);
        ASSERT_NE(dialog, nullptr);
        // Typed only once the dialog has the focus: on a busy machine the
        // activation can come late, and the face list, taking the focus with
        // nothing chosen, would then pick its first face over the typed one.
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        *offered = dialog->shownFont();
        // With no choice, the offered font is still recorded before cancelling.
        if (!choice) {
            dialog->reject();
            return;
        }
        child<QLineEdit>(*dialog, u"fontName"_s)->setText(choice->face);
        child<QLineEdit>(*dialog, u"sizeEdit"_s)->setText(choice->size);
        child<QListWidget>(*dialog, u"styleList"_s)->setCurrentRow(choice->styleRow);
        child<QCheckBox>(*dialog, u"underline"_s)->setChecked(choice->underline);
        // The colour is chosen by its name as the combo box lists it.
        child<QComboBox>(*dialog, u"colorBox"_s)->setCurrentText(choice->colour);
        dialog->accept();
    });
}

QRgb background(ActionDialog &dialog, const QString &field)
{
    // The field shows the chosen colour as its palette's Base colour.
    return child<QLineEdit>(dialog, field)->palette().color(QPalette::Base).rgb();
}

} // namespace

TEST(SharedDialogs, ColourChosenInOneDialogIsOfferedInTheOther)
{
    MainWindow window;
    window.show();
    window.editor()->setText(QString());
    QColor offered;

    openAction(window, u"SetColorsForm"_s, [&](ActionDialog &d) {
        EXPECT_EQ(background(d, u"eFill"_s), QColor(Qt::white).rgb());
        chooseColourWith(child<QToolButton>(d, u"SpeedButton1"_s), Qt::red, &offered);
        EXPECT_EQ(background(d, u"eFill"_s), QColor(Qt::red).rgb());
        pressOk(d);
    });
    // Red (255,0,0) is written as 255. Later, blue (0,0,255) is written as 16711680, so red sits
    // in the low byte.
    EXPECT_EQ(offered.rgb(), QColor(Qt::black).rgb()); // black before the first choice
    EXPECT_EQ(window.editor()->text(), u"brush_color=255\npen_color=0"_s);

    window.editor()->setText(QString());
    openAction(window, u"HighscoreForm"_s, [&](ActionDialog &d) {
        child<QRadioButton>(d, u"rb_other"_s)->click();
        chooseColourWith(child<QToolButton>(d, u"SpeedButton2"_s), Qt::blue, &offered);
        EXPECT_EQ(background(d, u"eOtherCol"_s), QColor(Qt::blue).rgb());
        pressOk(d);
    });
    // The highscore dialog offers the red chosen in the other dialog, not its own default.
    EXPECT_EQ(offered.rgb(), QColor(Qt::red).rgb());
    EXPECT_EQ(window.editor()->text(),
        u"highscore_show_ext(score,No background,true,255,16711680,\"Courier New\",10);"_s);

    // Cancelling the colour dialog changes nothing.
    openAction(window, u"SetColorsForm"_s, [&](ActionDialog &d) {
        // This handler replaces the outer one for the colour dialog opened by the next click and
        // cancels it.
        whenModalOpens([](QWidget *modal) { qobject_cast<QDialog *>(modal)->reject(); });
        child<QToolButton>(d, u"button"_s)->click();
        // After cancelling, the line colour keeps its black.
        EXPECT_EQ(background(d, u"eLine"_s), QColor(Qt::black).rgb());
    });
}

TEST(SharedDialogs, FontChosenInOneDialogIsOfferedInTheOther)
{
    MainWindow window;
    window.show();
    window.editor()->setText(QString());
    std::optional<FontSpec> offered;

    // Row 1 is Bold, giving fs_bold+fs_underline, and "Red" gives font_color=255.
    answerFontDialog(FontChoice { u"Arial"_s, u"12"_s, 1, true, u"Red"_s }, &offered);
    window.runPaletteAction(u"Image63"_s);
    EXPECT_EQ(offered, FontSpec {}); // Times New Roman, 10 pt, black, plain
    EXPECT_EQ(window.editor()->text(),
        u"font_color=255\nfont_size=12\nfont_style=fs_bold+fs_underline\nfont_name=\"Arial\""_s);

    window.editor()->setText(QString());
    openAction(window, u"HighscoreForm"_s, [&](ActionDialog &d) {
        child<QRadioButton>(d, u"rb_other"_s)->click();
        // Row 2 is Italic, which the eFont field then shows along with the face and size.
        answerFontDialog(FontChoice { u"Trebuchet MS"_s, u"14"_s, 2, false, u"Navy"_s }, &offered);
        child<QToolButton>(d, u"SpeedButton3"_s)->click();
        const QFont shown = child<QLineEdit>(d, u"eFont"_s)->font();
        EXPECT_EQ(shown.family(), u"Trebuchet MS"_s);
        EXPECT_EQ(shown.pointSize(), 14);
        EXPECT_TRUE(shown.italic());
        pressOk(d);
    });
    // The highscore dialog was offered the Arial, bold, underlined, red font chosen earlier
    // through Image63.
    ASSERT_TRUE(offered.has_value());
    EXPECT_EQ(offered->family, u"Arial"_s);
    EXPECT_TRUE(offered->bold && offered->underline);
    EXPECT_EQ(offered->color, rgb(255, 0, 0));
    EXPECT_EQ(window.editor()->text(),
        u"highscore_show_ext(score,No background,true,255,0,\"Trebuchet MS\",14);"_s);

    // The font action offers the highscore's choice; cancelling writes nothing.
    window.editor()->setText(QString());
    // The font dialog is cancelled, so only the offer is checked.
    answerFontDialog(std::nullopt, &offered);
    window.runPaletteAction(u"Image63"_s);
    ASSERT_TRUE(offered.has_value());
    EXPECT_EQ(offered->family, u"Trebuchet MS"_s);
    EXPECT_EQ(offered->pointSize, 14);
    // A cancelled font dialog inserts nothing.
    EXPECT_EQ(window.editor()->text(), QString());
}

TEST(SharedDialogs, FontDialogRefusesAnUnusableSizeAndKeepsTheTypedText)
{
    FontDialog dialog;
    auto *size = child<QLineEdit>(dialog, u"sizeEdit"_s);
    auto *ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    // Non-numeric, zero, empty and negative sizes each disable OK and show a message in `problem`.
    for (const QString &bad : { u"abc"_s, u"0"_s, u""_s, u"-3"_s }) {
        size->setText(bad);
        EXPECT_FALSE(ok->isEnabled()) << bad.toStdString();
        EXPECT_FALSE(child<QLabel>(dialog, u"problem"_s)->text().isEmpty());
        // The refused text stays as typed and is not reset to a valid size.
        EXPECT_EQ(size->text(), bad);
    }
    size->setText(u"11"_s);
    EXPECT_TRUE(ok->isEnabled());
}

TEST(SharedDialogs, HighscorePanelFollowsTheModeAndKeepsIt)
{
    MainWindow window;
    window.show();
    window.editor()->setText(QString());
    openAction(window, u"HighscoreForm"_s, [](ActionDialog &d) {
        auto *panel = child<QWidget>(d, u"Panel1"_s);
        // The panel is hidden while the rb_self mode is chosen.
        EXPECT_FALSE(panel->isVisible());
        child<QRadioButton>(d, u"rb_other"_s)->click();
        EXPECT_TRUE(panel->isVisible());
        child<QLineEdit>(d, u"eBack"_s)->setText(u"bk"_s);
        // Cancelled: the mode and the field stay for the next opening.
    });
    openAction(window, u"HighscoreForm"_s, [](ActionDialog &d) {
        auto *panel = child<QWidget>(d, u"Panel1"_s);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_TRUE(child<QRadioButton>(d, u"rb_other"_s)->isChecked());
        child<QRadioButton>(d, u"rb_self"_s)->click();
        EXPECT_FALSE(panel->isVisible());
        pressOk(d);
    });
    // In rb_self mode the shorter call is inserted, and eBack is not used.
    EXPECT_EQ(window.editor()->text(), u"highscore_show(score);"_s);
    openAction(window, u"HighscoreForm"_s, [](ActionDialog &d) {
        EXPECT_FALSE(child<QWidget>(d, u"Panel1"_s)->isVisible());
        // The eBack text survives an OK in rb_self mode as well as a cancel.
        EXPECT_EQ(child<QLineEdit>(d, u"eBack"_s)->text(), u"bk"_s);
    });
}

TEST(SharedDialogs, BackColourChosenThenNoneAgain)
{
    MainWindow window;
    window.show();
    window.editor()->setText(QString());
    openAction(window, u"DrawHealthbarForm"_s, [](ActionDialog &d) {
        // A click on the read-only field opens its menu too.
        auto *menu = child<QMenu>(d, u"PopupMenu1"_s);
        QTest::mouseClick(child<QLineEdit>(d, u"eBack"_s), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        // Triggering the action directly picks the item without clicking the menu. The menu is
        // then hidden by hand.
        child<QAction>(d, u"black1"_s)->trigger();
        menu->hide();
        EXPECT_EQ(child<QLineEdit>(d, u"eBack"_s)->text(), u"black"_s);
        pressOk(d);
    });
    // The fifth argument is 1 with a black back colour here, and 0 with none below.
    EXPECT_EQ(window.editor()->text(), u"action_draw_health(0,0,0,0,1,\"green to red\");"_s);

    window.editor()->setText(QString());
    openAction(window, u"DrawHealthbarForm"_s, [](ActionDialog &d) {
        EXPECT_EQ(child<QLineEdit>(d, u"eBack"_s)->text(), u"black"_s);
        child<QAction>(d, u"none1"_s)->trigger();
        pressOk(d);
    });
    EXPECT_EQ(window.editor()->text(), u"action_draw_health(0,0,0,0,0,\"green to red\");"_s);
}

TEST(SharedDialogs, ShapeFunctionFollowsTheDialogOpened)
{
    MainWindow window;
    window.show();
    // DrawLineForm runs twice, so a line dialog opened after the rectangle must still insert its
    // own function.
    const std::pair<const char16_t *, const char16_t *> runs[] = {
        { u"DrawEllipseForm", u"draw_ellipse(0,0,0,0)" },
        { u"DrawLineForm", u"draw_line(0,0,0,0)" },
        { u"DrawRectForm", u"draw_rectangle(0,0,0,0)" },
        { u"DrawLineForm", u"draw_line(0,0,0,0)" },
    };
    for (const auto &[form, text] : runs) {
        window.editor()->setText(QString());
        openAction(window, QString::fromUtf16(form), [](ActionDialog &d) {
            // Each shape dialog opens with the focus on eX1.
            EXPECT_EQ(d.focusWidget(), d.findChild<QWidget *>(u"eX1"_s));
            pressOk(d);
        });
        EXPECT_EQ(window.editor()->text(), QString::fromUtf16(text));
    }
}
