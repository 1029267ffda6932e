/*
 * Tests the about box that showAboutBox opens for an owner widget: its fixed size, caption, frame
 * buttons, child layout and colours, and whether its maker line fits its text. It also checks that
 * the box is centred on every opening and that one instance is kept. Each test registers a
 * whenModalOpens hook before the show call. The hook captures or checks the box and then closes
 * it, so that showAboutBox returns and the checks after it can run.
 */
#include "app/gui/aboutbox.h"

#include "support/modal.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

namespace zarvane {
namespace {

using namespace Qt::StringLiterals;

// Returns the top-left that centres the frame on the whole screen geometry, not the available
// area, halving each size separately. For example, a 1024x768 screen and a 300x200 frame give (512
// - 150, 384 - 100) = (362, 284).
QPoint centredPosition(const QWidget &box)
{
    const QRect area = box.screen()->geometry();
    const QSize outer = box.frameGeometry().size();
    return { area.x() + area.width() / 2 - outer.width() / 2,
        area.y() + area.height() / 2 - outer.height() / 2 };
}

TEST(AboutBox, LayoutAndCaption)
{
    QWidget owner;
    AboutBox *box = nullptr;
    whenModalOpens([&](QWidget *modal) {
        box = qobject_cast<AboutBox *>(modal);
        modal->close();
    });
    showAboutBox(&owner);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->objectName(), u"AboutBox"_s);
    EXPECT_EQ(box->windowTitle(), u"About"_s);
    EXPECT_EQ(box->size(), QSize(298, 176));
    // Equal minimum and maximum sizes mean the box cannot be resized.
    EXPECT_EQ(box->minimumSize(), box->maximumSize());
    EXPECT_TRUE(box->windowFlags() & Qt::WindowCloseButtonHint);
    // Only the close button may appear in the title bar.
    EXPECT_FALSE(box->windowFlags()
        & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
            | Qt::WindowContextHelpButtonHint));
    // Child geometries are relative to their parent, so Panel1 sits 8 pixels inside the box and
    // the logo 8 pixels inside the panel.
    EXPECT_EQ(box->findChild<QWidget *>(u"Panel1"_s)->geometry(), QRect(8, 8, 281, 161));
    auto *logo = box->findChild<QLabel *>(u"ProgramIcon"_s);
    EXPECT_EQ(logo->geometry(), QRect(8, 8, 268, 52));
    EXPECT_FALSE(logo->pixmap().isNull());
    EXPECT_EQ(box->findChild<QLabel *>(u"Version"_s)->text(), u"Version 1.0"_s);
    EXPECT_EQ(box->findChild<QLabel *>(u"Version"_s)->pos(), QPoint(112, 64));
    EXPECT_EQ(box->palette().color(QPalette::Window), QColor(Qt::black));
}

TEST(AboutBox, MakersLineIsSizedToItsWholeText)
{
    QWidget owner;
    AboutBox box(&owner);
    auto *maker = box.findChild<QLabel *>(u"Maker"_s);
    ASSERT_NE(maker, nullptr);
    EXPECT_EQ(maker->font().pixelSize(), 19);
    // Whatever font the platform gives for the one asked for, the label
    // holds its text without cutting a letter, and stays inside the panel.
    const QSize text = maker->fontMetrics().size(Qt::TextSingleLine, maker->text());
    EXPECT_GE(maker->width(), text.width());
    EXPECT_GE(maker->height(), text.height());
    // The panel's rectangle shrunk by 2 pixels on each side; the maker label must lie wholly
    // inside it.
    const QRect inside = maker->parentWidget()->rect().adjusted(2, 2, -2, -2);
    EXPECT_TRUE(inside.contains(maker->geometry()));
    EXPECT_GE(maker->y(), 96);
}

TEST(AboutBox, CentredEachTimeItOpens)
{
    QWidget owner;
    // Two rounds: in the second, the box was last left at (10, 10), so matching the centred
    // position proves the box re-centres rather than reopening where it was moved.
    for (int round = 0; round < 2; ++round) {
        QPoint shownAt;
        QPoint expected;
        whenModalOpens([&](QWidget *modal) {
            shownAt = modal->pos();
            expected = centredPosition(*modal);
            modal->move(10, 10); // dragged away before closing
            modal->close();
        });
        showAboutBox(&owner);
        EXPECT_EQ(shownAt, expected) << "round " << round;
    }
    // The box is created once and kept.
    EXPECT_EQ(owner.findChildren<AboutBox *>().size(), 1);
}

} // namespace
} // namespace zarvane
