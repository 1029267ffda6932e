#include "editor/gui/editorsettings.h"

#include "editor/gui/editnotices.h"
#include "editor/gui/editorinput.h"

#include <Qsci/qscicommandset.h>
#include <Qsci/qsciscintilla.h>

#include <QCursor>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

using Sci = QsciScintillaBase;

constexpr int kGutterWidth = 30;
constexpr int kEdgeColumn = 80;
constexpr int kTabWidth = 8;
constexpr int kBlockIndent = 2;
constexpr int kHorizontalColumns = 1024;
constexpr int kSymbolMargin = 1;

// The gutter's picture of bookmark `number`: a small tag with its digit.
QImage bookmarkImage(int number)
{
    QImage image(14, 14, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.setBrush(QColor(0x80, 0xc0, 0xff));
    painter.drawRect(1, 1, 11, 11);
    QFont font(u"Terminal"_s);
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(1, 1, 12, 12), Qt::AlignCenter, QString::number(number));
    return image;
}

void setLook(QsciScintilla &script)
{
    QFont font(u"Courier New"_s);
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(10);
    script.setFont(font);
    const QPalette palette = script.palette();
    script.setColor(palette.color(QPalette::WindowText));
    script.setPaper(palette.color(QPalette::Base));

    // Gutter: 30 pixels of button face holding the bookmarks, no numbers.
    script.setMarginWidth(0, 0);
    script.setMarginLineNumbers(0, false);
    script.setMarginType(kSymbolMargin, QsciScintilla::SymbolMarginColor);
    script.setMarginBackgroundColor(kSymbolMargin, palette.color(QPalette::Button));
    script.setMarginWidth(kSymbolMargin, kGutterWidth);
    script.setMarginWidth(2, 0);
    // 11 pixels at 96 dpi, given in points: the editor takes a font's
    // point size, and a font set in pixels has none (its numbers would be
    // drawn a pixel high).
    QFont gutterFont(u"Terminal"_s);
    gutterFont.setStyleHint(QFont::TypeWriter);
    gutterFont.setPointSizeF(11 * 72.0 / 96);
    script.setMarginsFont(gutterFont);
    // The bookmarks' numbers are taken now, their pictures drawn when the
    // first bookmark is set: few sessions set one, and drawing the ten
    // digits looks up a font at start-up.
    for (int number = 0; number < kBookmarkCount; ++number)
        script.markerDefine(QsciScintilla::Invisible, number);

    script.setEdgeMode(QsciScintilla::EdgeLine);
    script.setEdgeColumn(kEdgeColumn);
    script.setEdgeColor(QColor(0xc0, 0xc0, 0xc0));
    script.setWrapMode(QsciScintilla::WrapNone);
    script.SendScintilla(Sci::SCI_SETHSCROLLBAR, 1L);
    script.SendScintilla(Sci::SCI_SETSCROLLWIDTHTRACKING, 0L);
    script.SendScintilla(Sci::SCI_SETSCROLLWIDTH,
        long(QFontMetrics(font).horizontalAdvance(u'W')) * kHorizontalColumns);
    script.SendScintilla(Sci::SCI_SETCARETSTYLE, Sci::CARETSTYLE_LINE);
}

void setBehaviour(QsciScintilla &script)
{
    script.setTabWidth(kTabWidth);
    script.setIndentationsUseTabs(false); // tabs to spaces
    script.setIndentationWidth(kBlockIndent); // block indent step
    script.setAutoIndent(true);
    script.setBackspaceUnindents(true); // smart tab delete
    script.setTabIndents(true);
    // The caret may stand beyond the end of a line.
    script.SendScintilla(Sci::SCI_SETVIRTUALSPACEOPTIONS, Sci::SCVS_USERACCESSIBLE);
    script.setOverwriteMode(false);
    script.SendScintilla(Sci::SCI_SETSELECTIONMODE, Sci::SC_SEL_STREAM);
}

// No default key binding of the component may survive: the editor's own key
// filter carries out the keystroke table, and a bound key would also claim
// the main menu's short-cuts before the menu sees them.
void clearDefaultKeys(QsciScintilla &script)
{
    script.standardCommands()->clearKeys();
    script.standardCommands()->clearAlternateKeys();
    script.SendScintilla(Sci::SCI_CLEARALLCMDKEYS);
}

// While the vertical scroll bar is dragged, a hint names the top line.
void installScrollHint(QsciScintilla &script)
{
    QScrollBar *bar = script.verticalScrollBar();
    QObject::connect(bar, &QScrollBar::sliderMoved, &script, [&script](int value) {
        QToolTip::showText(QCursor::pos(), u"Top Line: %1"_s.arg(value + 1), &script);
    });
    QObject::connect(bar, &QScrollBar::sliderReleased, &script, [] { QToolTip::hideText(); });
}

} // namespace

void drawBookmarkPictures(QsciScintilla &script)
{
    for (int number = 0; number < kBookmarkCount; ++number)
        script.markerDefine(bookmarkImage(number), number);
}

void configureEditor(QsciScintilla &script)
{
    limitEditorNotices(script);
    setLook(script);
    setBehaviour(script);
    clearDefaultKeys(script);
    installScrollHint(script);
    new EditorInput(script); // owned by the editor
}

} // namespace zarvane
