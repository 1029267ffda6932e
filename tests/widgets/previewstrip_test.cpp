#include "actions/dialogs/registry.h"
#include "actions/gui/actiondialog.h"
#include "actions/gui/previewstrip.h"
#include "app/gui/mainwindow.h"
#include "support/children.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>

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
    const QString line = d->preview()->lineText(0);
    ASSERT_EQ(line, u"motion_set(90,0);");
    // The colour of the token at `at`: tokens next to each other may have
    // the same format, so look up places rather than pieces.
    auto colourAt = [&](qsizetype at) -> std::optional<QColor> {
        for (const QTextLayout::FormatRange &range : d->preview()->lineFormats(0))
            if (at >= range.start && at < range.start + range.length)
                return range.format.foreground().color();
        return std::nullopt;
    };
    const std::optional<QColor> functionColour = colourAt(line.indexOf(u"motion_set"_s));
    const std::optional<QColor> numberColour = colourAt(line.indexOf(u"90"_s));
    ASSERT_TRUE(functionColour && numberColour);
    EXPECT_TRUE(functionColour->isValid());
    EXPECT_NE(*functionColour, *numberColour);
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

namespace {

// Whether the character at `at` of line `line` is drawn as a comment.
bool commentAt(const PreviewStrip &strip, int line, qsizetype at)
{
    for (const QTextLayout::FormatRange &range : strip.lineFormats(line))
        if (at >= range.start && at < range.start + range.length)
            return range.format.fontItalic();
    return false;
}

} // namespace

// A line break inside a field's text starts a new line, whichever break it
// is; "\r\n" is one.
TEST(PreviewStrip, BreaksLinesAsATextDocumentWould)
{
    struct Case {
        QString text;
        QStringList lines;
    };
    const Case cases[] = {
        { u"a = 1;\r\nb = 2;\r\n"_s, { u"a = 1;"_s, u"b = 2;"_s } },
        { u"s = \"x\ny\";"_s, { u"s = \"x"_s, u"y\";"_s } },
        { u"a\rb\r\n\r\nc"_s, { u"a"_s, u"b"_s, u""_s, u"c"_s } },
        { u"a\u2029b"_s, { u"a"_s, u"b"_s } },
        { u""_s, { u""_s } },
    };
    PreviewStrip strip;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        strip.showText(c.text);
        QStringList lines;
        for (int i = 0; i < strip.lineCount(); ++i)
            lines << strip.lineText(i);
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(strip.toPlainText(), c.lines.join(u'\n'));
    }
    strip.showText(std::nullopt);
    EXPECT_EQ(strip.lineCount(), 1);
    EXPECT_EQ(strip.toPlainText(), QString());
}

// A block comment goes on over lines, but never into the next text shown,
// in this strip or another: the strips share one scanner.
TEST(PreviewStrip, BlockCommentEndsWithItsText)
{
    PreviewStrip first, second;
    first.showText(u"x = 1; /* open\r\nstill */ y"_s);
    EXPECT_TRUE(commentAt(first, 0, 8));
    EXPECT_TRUE(commentAt(first, 1, 0));
    EXPECT_FALSE(commentAt(first, 1, 9));
    first.showText(u"/* never closed"_s);
    second.showText(u"x"_s);
    EXPECT_FALSE(commentAt(second, 0, 0));
    first.showText(u"x"_s);
    EXPECT_FALSE(commentAt(first, 0, 0));
}

// Text wider or longer than the strip scrolls; text that fits does not.
TEST(PreviewStrip, ScrollsWhatDoesNotFit)
{
    PreviewStrip strip;
    strip.resize(280, strip.sizeHint().height());
    strip.show();
    auto range = [&](Qt::Orientation direction) {
        QScrollBar *bar = strip.scrollBar(direction);
        return bar ? bar->maximum() : 0;
    };
    strip.showText(u"x = 1;"_s);
    EXPECT_EQ(strip.scrollBar(Qt::Horizontal), nullptr);
    EXPECT_EQ(strip.scrollBar(Qt::Vertical), nullptr);

    strip.showText(u"x = 1;"_s + QString(200, u'y'));
    EXPECT_GT(range(Qt::Horizontal), 0);
    EXPECT_EQ(strip.scrollBar(Qt::Vertical), nullptr);

    strip.showText(u"a;\r\nb;\r\nc;\r\nd;\r\ne;\r\nf;"_s);
    EXPECT_EQ(strip.scrollBar(Qt::Horizontal), nullptr);
    EXPECT_GT(range(Qt::Vertical), 0);
    // The wheel scrolls the lines.
    QWheelEvent wheel(QPointF(10, 10), strip.mapToGlobal(QPointF(10, 10)), {}, { 0, -120 },
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&strip, &wheel);
    EXPECT_GT(strip.scrollBar(Qt::Vertical)->value(), 0);

    // Both: each bar leaves room for the other.
    strip.showText(QString(200, u'y') + u"\r\nb;\r\nc;\r\nd;\r\ne;\r\nf;"_s);
    ASSERT_TRUE(strip.scrollBar(Qt::Horizontal) && strip.scrollBar(Qt::Vertical));
    EXPECT_LE(strip.scrollBar(Qt::Horizontal)->geometry().right(),
        strip.scrollBar(Qt::Vertical)->geometry().left());

    strip.showText(u"x"_s);
    EXPECT_EQ(strip.scrollBar(Qt::Horizontal), nullptr);
    EXPECT_EQ(strip.scrollBar(Qt::Vertical), nullptr);
}

// What the strip draws is the text in its colours: the function name's
// colour is on screen.
TEST(PreviewStrip, DrawsTheColours)
{
    PreviewStrip strip;
    strip.resize(280, strip.sizeHint().height());
    strip.showText(u"motion_set(90,0);"_s);
    const QColor function = strip.lineFormats(0).first().format.foreground().color();
    ASSERT_TRUE(function.isValid());
    const QImage image = strip.grab().toImage();
    int near = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            near += std::abs(c.red() - function.red()) + std::abs(c.green() - function.green())
                    + std::abs(c.blue() - function.blue())
                < 40;
        }
    EXPECT_GT(near, 10);
}
