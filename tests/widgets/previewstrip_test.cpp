#include "actions/dialogs/registry.h"
#include "actions/gui/actiondialog.h"
#include "actions/gui/previewstrip.h"
#include "app/gui/mainwindow.h"
#include "support/children.h"

#include <QLineEdit>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <memory>

using namespace zarvane;
using namespace Qt::StringLiterals;

namespace {

struct PreviewSetting {
    explicit PreviewSetting(bool on) { setPreviewInDialogs(on); }
    ~PreviewSetting() { setPreviewInDialogs(true); }
};

// What OK inserts into the editor: the generator's text with LF breaks,
// shown without the final line break it may have.
std::string insertedText(const ActionDialog &d)
{
    QString text = acceptAction(d.action(), d.currentValues()).value_or(QString());
    if (text.endsWith(u"\r\n"_s))
        text.chop(2);
    return text.replace(u"\r\n"_s, u"\n"_s).toStdString();
}

std::string shown(const ActionDialog &d)
{
    return d.preview()->toPlainText().toStdString();
}

} // namespace

// Every dialog: the strip shows what OK writes, and follows a change of a
// field at once.
TEST(PreviewStrip, ShowsWhatOkWritesAndFollowsTheFields)
{
    PreviewSetting on(true);
    MainWindow window;
    for (const ActionDescriptor &action : actionDescriptors()) {
        ActionDialog *d = window.actionDialog(action.name);
        if (!d)
            continue;
        SCOPED_TRACE(action.name.toStdString());
        d->show();
        ASSERT_TRUE(d->preview()->isVisible());
        EXPECT_EQ(shown(*d), insertedText(*d));
        if (auto *focus = d->findChild<QLineEdit *>(action.focusField);
            focus && !focus->isReadOnly()) {
            focus->setText(u"spd+1"_s);
            EXPECT_EQ(shown(*d), insertedText(*d));
        }
        d->hide();
    }
}

// Coloured like the editor: the function name in its colour, a number not.
TEST(PreviewStrip, ColouredLikeTheEditor)
{
    PreviewSetting on(true);
    MainWindow window;
    ActionDialog *d = window.actionDialog(u"DirSpeedForm"_s);
    d->show();
    child<QLineEdit>(*d, u"eDir"_s)->setText(u"90"_s);
    const QTextBlock block = d->preview()->document()->firstBlock();
    ASSERT_EQ(block.text(), u"motion_set(90,0);");
    QColor functionColour, numberColour;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.text().contains(u"motion_set"_s))
            functionColour = fragment.charFormat().foreground().color();
        if (fragment.text().contains(u"90"_s))
            numberColour = fragment.charFormat().foreground().color();
    }
    EXPECT_TRUE(functionColour.isValid());
    EXPECT_NE(functionColour, numberColour);
}

// Off, every dialog has exactly the size it has without a strip at all; on,
// the strip adds height only.
TEST(PreviewStrip, OffKeepsTheDesignedSize)
{
    MainWindow window;
    for (const ActionDescriptor &action : actionDescriptors()) {
        if (action.usesSystemDialog)
            continue;
        SCOPED_TRACE(action.name.toStdString());
        auto d = std::make_unique<ActionDialog>(action, window, &window);
        QSize withStrip;
        {
            PreviewSetting on(true);
            d->show();
            withStrip = d->size();
            d->hide();
        }
        PreviewSetting off(false);
        d->show();
        const QSize shown = d->size();
        EXPECT_FALSE(d->preview()->isVisible());
        EXPECT_EQ(withStrip.width(), shown.width());
        EXPECT_GT(withStrip.height(), shown.height());
        d->hide();
        delete d->preview();
        d->adjustSize();
        EXPECT_EQ(d->size(), shown);
    }
}
