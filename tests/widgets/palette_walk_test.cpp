/*
 * Runs every palette icon through MainWindow::runPaletteAction and checks the result its
 * PaletteIcon entry calls for: fixed text written as is, the "no code" message, the font dialog,
 * or the icon's action dialog. runModalIcon records the modal window's name, caption, message text
 * and picture, then rejects it, so dialogs leave the editor empty.
 */
#include "actions/core/palette.h"
#include "actions/gui/actiondialog.h"
#include "app/gui/mainwindow.h"
#include "support/modal.h"

#include <Qsci/qsciscintilla.h>

#include <QDialog>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>

#include <gtest/gtest.h>

using namespace zarvane;
using namespace Qt::StringLiterals;

namespace {

// The four dialogs whose caption is not their icon's hint.
QString expectedCaption(const PaletteIcon &icon)
{
    // Keyed by dialog object name (the icon's target); every other dialog's caption equals the
    // icon's hint.
    static const QHash<QString, QString> differing {
        { u"DestroyPosForm"_s, u"Destroy instances at position"_s },
        { u"DrawSpriteForm"_s, u"Draw a sprite"_s },
        { u"TLForm"_s, u"Set a time line"_s },
        { u"TLPosForm"_s, u"Set time line position"_s },
    };
    // value falls back to the hint when the target is not one of the four keys.
    return differing.value(icon.target, icon.hint);
}

QImage iconPicture(const QString &icon)
{
    // Draws the icon's SVG from the resources at 24 by 24, the size the dialogs' picture is
    // compared at.
    return QIcon(u":/icons/%1.svg"_s.arg(icon)).pixmap(24, 24).toImage();
}

// Fields stay empty when the modal window is not of the kind that provides them.
struct Seen {
    QString objectName, caption, text;
    QImage picture;
};

// Clicks one icon; the modal window it opens is noted and cancelled.
Seen runModalIcon(MainWindow &window, const QString &icon)
{
    Seen seen;
    whenModalOpens([&seen](QWidget *modal) {
        seen.objectName = modal->objectName();
        seen.caption = modal->windowTitle();
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            seen.text = box->text();
        // Action dialogs show their icon in a label named Image1.
        if (auto *image = modal->findChild<QLabel *>(u"Image1"_s))
            seen.picture = image->pixmap().toImage();
        // Rejecting cancels the dialog, so it writes no code.
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
    });
    // Runs the icon's action by name, without clicking the palette.
    window.runPaletteAction(icon);
    return seen;
}

} // namespace

TEST(PaletteWalk, EveryIconWritesItsTextShowsItsMessageOrOpensItsDialog)
{
    MainWindow window;
    window.show();
    ASSERT_EQ(paletteIcons().size(), kPaletteIconCount);
    for (const PaletteIcon &icon : paletteIcons()) {
        SCOPED_TRACE(icon.name.toStdString() + " " + icon.hint.toStdString());
        window.editor()->setText(QString());
        if (icon.action == PaletteAction::FixedText) {
            window.runPaletteAction(icon.name);
            EXPECT_EQ(window.editor()->text(), icon.target);
            // Fixed text is written directly, without leaving any modal window open.
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
            continue;
        }
        // A missing dialog is recorded as a failure and the icon is skipped.
        if (icon.action == PaletteAction::Dialog && !window.actionDialog(icon.target)) {
            ADD_FAILURE() << "no dialog " << icon.target.toStdString();
            continue;
        }
        const Seen seen = runModalIcon(window, icon.name);
        switch (icon.action) {
        // Never reached: fixed-text icons continue above.
        case PaletteAction::FixedText:
            break;
        case PaletteAction::Message:
            EXPECT_EQ(seen.caption, u"LOL"_s);
            EXPECT_EQ(seen.text, u"There is no correspondent code for this action!"_s);
            EXPECT_EQ(window.editor()->text(), QString());
            break;
        case PaletteAction::Font:
            EXPECT_EQ(seen.objectName, u"FontDialog"_s);
            EXPECT_EQ(window.editor()->text(), QString());
            break;
        case PaletteAction::Dialog:
            EXPECT_EQ(seen.objectName, icon.target);
            EXPECT_EQ(seen.caption, expectedCaption(icon));
            EXPECT_FALSE(seen.picture.isNull());
            // The dialog shows the same picture as the icon's own SVG drawn at 24 by 24.
            EXPECT_EQ(seen.picture, iconPicture(icon.name));
            EXPECT_EQ(window.editor()->text(), QString()); // cancelled
            break;
        }
    }
}
