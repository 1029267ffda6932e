#include "actions/gui/previewstrip.h"

#include "actions/core/stagingtext.h"
#include "highlighter/core/scanner.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QStyleOption>
#include <QWheelEvent>

#include <cmath>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

constexpr auto kPreviewKey = "view/previewInDialogs";
constexpr int kShownLines = 4; // more scroll
constexpr int kMargin = 2; // around the text, inside the frame
constexpr int kScrollStep = 20; // pixels a scroll bar's arrow moves
constexpr qreal kNoWrapWidth = 1 << 24; // wider than any line

// How the editor draws a token with this attribute.
QTextCharFormat formatOf(const GmlAttribute *attribute)
{
    QTextCharFormat format;
    if (!attribute)
        return format;
    const GmlAttribute &a = *attribute;
    if (a.foreground)
        format.setForeground(QColor::fromRgb(*a.foreground));
    if (a.background)
        format.setBackground(QColor::fromRgb(*a.background));
    if (a.bold)
        format.setFontWeight(QFont::Bold);
    if (a.italic)
        format.setFontItalic(true);
    return format;
}

// Collects the strip's lines from tokens. A line break inside a token (a
// field's text may hold one) starts a new line, as it would in a text
// document; "\r\n" is one break.
class LineBuilder {
public:
    void add(QStringView piece, const QTextCharFormat &format)
    {
        for (qsizetype i = 0; i < piece.size(); ++i) {
            const QChar c = piece[i];
            if (c != u'\n' && c != u'\r' && c != QChar::ParagraphSeparator)
                continue;
            addToLine(piece.first(i), format);
            endLine();
            if (c == u'\r' && i + 1 < piece.size() && piece[i + 1] == u'\n')
                ++i;
            piece = piece.sliced(i + 1);
            i = -1;
        }
        addToLine(piece, format);
    }

    void endLine()
    {
        auto layout = std::make_unique<QTextLayout>(m_text);
        layout->setFormats(m_formats);
        lines.push_back(std::move(layout));
        m_text.clear();
        m_formats.clear();
    }

    std::vector<std::unique_ptr<QTextLayout>> lines;

private:
    void addToLine(QStringView piece, const QTextCharFormat &format)
    {
        if (piece.isEmpty())
            return;
        m_formats.append({ int(m_text.size()), int(piece.size()), format });
        m_text += piece;
    }

    QString m_text;
    QList<QTextLayout::FormatRange> m_formats;
};

// One line, token by token, each with its format. A zero byte ends the scan
// as it ends a line for the editor; the rest is plain.
void scanLine(TSynGMLSyn &scanner, const QString &line, LineBuilder &builder)
{
    const QByteArray bytes = line.toUtf8();
    for (scanner.StartLine(bytes.constData(), 0); !scanner.AtLineEnd(); scanner.NextToken())
        builder.add(QString::fromUtf8(scanner.TokenView()), formatOf(scanner.TokenAttribute()));
    builder.add(QString::fromUtf8(QByteArrayView(bytes).sliced(scanner.TokenStart())), {});
    builder.endLine();
}

// The setting as last read or written in this process: every opening of a
// dialog asks for it, and reading the settings costs more than a dialog's
// preview.
std::optional<bool> &knownPreviewSetting()
{
    static std::optional<bool> known;
    return known;
}

} // namespace

bool previewInDialogs()
{
    std::optional<bool> &known = knownPreviewSetting();
    if (!known)
        known = QSettings().value(QLatin1StringView(kPreviewKey), true).toBool();
    return *known;
}

void setPreviewInDialogs(bool on)
{
    QSettings().setValue(QLatin1StringView(kPreviewKey), on);
    knownPreviewSetting() = on;
}

PreviewStrip::PreviewStrip(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(u"PreviewStrip"_s);
    setAccessibleName(u"Preview"_s);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
}

PreviewStrip::~PreviewStrip() = default;

void PreviewStrip::showText(const std::optional<QString> &text)
{
    // Scanned as the editor scans it: a block comment goes on over lines.
    // A scanner costs nothing to make (the keyword table is shared).
    TSynGMLSyn scanner;
    LineBuilder builder;
    for (const QString &line : linesOfActionText(text.value_or(QString())))
        scanLine(scanner, line, builder);
    if (builder.lines.empty())
        builder.endLine();
    m_lines = std::move(builder.lines);
    layOutLines();
    // Screen readers read the text from here, as there is no text interface.
    setAccessibleDescription(toPlainText());
}

void PreviewStrip::layOutLines()
{
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    qreal y = kMargin;
    qreal width = 0;
    for (const std::unique_ptr<QTextLayout> &layout : m_lines) {
        layout->setFont(font());
        layout->setTextOption(option);
        layout->beginLayout();
        // A line separator inside a line breaks it, as in a text document.
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(kNoWrapWidth);
            line.setPosition(QPointF(0, y - kMargin));
            y += line.height();
            width = std::max(width, line.naturalTextWidth());
        }
        layout->endLayout();
        layout->setPosition(QPointF(kMargin, kMargin));
    }
    m_textSize = QSize(qRound(width) + 2 * kMargin, int(std::ceil(y)) + kMargin);
    placeScrollBars();
    update();
}

QScrollBar *PreviewStrip::makeBar(Qt::Orientation direction)
{
    QScrollBar *&bar = direction == Qt::Horizontal ? m_hbar : m_vbar;
    if (!bar) {
        bar = new QScrollBar(direction, this);
        bar->setSingleStep(kScrollStep);
        connect(bar, &QScrollBar::valueChanged, this, [this] { update(m_view); });
    }
    return bar;
}

// As a scroll area does: a bar only where the text does not fit, the
// horizontal one along the bottom and the vertical one down the right
// inside the frame, the corner between them left empty.
void PreviewStrip::placeScrollBars()
{
    const QRect area = contentsRect();
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    bool needH = m_textSize.width() > area.width();
    bool needV = m_textSize.height() > area.height() - (needH ? extent : 0);
    needH = m_textSize.width() > area.width() - (needV ? extent : 0);
    const int hHeight = needH ? makeBar(Qt::Horizontal)->sizeHint().height() : 0;
    const int vWidth = needV ? makeBar(Qt::Vertical)->sizeHint().width() : 0;
    m_view = area.adjusted(0, 0, -vWidth, -hHeight);
    m_corner = needH && needV ? QRect(m_view.right() + 1, m_view.bottom() + 1, vWidth, hHeight)
                              : QRect();
    auto place = [](QScrollBar *bar, bool shown, const QRect &where, int range, int page) {
        if (!bar)
            return;
        bar->setVisible(shown);
        bar->setGeometry(where);
        bar->setRange(0, std::max(0, range));
        bar->setPageStep(page);
    };
    place(m_hbar, needH, QRect(area.left(), m_view.bottom() + 1, m_view.width(), hHeight),
        m_textSize.width() - m_view.width(), m_view.width());
    place(m_vbar, needV, QRect(m_view.right() + 1, area.top(), vWidth, m_view.height()),
        m_textSize.height() - m_view.height(), m_view.height());
}

QScrollBar *PreviewStrip::scrollBar(Qt::Orientation direction) const
{
    QScrollBar *bar = direction == Qt::Horizontal ? m_hbar : m_vbar;
    return bar && !bar->isHidden() ? bar : nullptr;
}

QString PreviewStrip::toPlainText() const
{
    QStringList lines;
    for (const std::unique_ptr<QTextLayout> &layout : m_lines)
        lines.append(layout->text());
    return lines.join(u'\n');
}

QString PreviewStrip::lineText(int line) const
{
    return line >= 0 && line < lineCount() ? m_lines[std::size_t(line)]->text() : QString();
}

QList<QTextLayout::FormatRange> PreviewStrip::lineFormats(int line) const
{
    return line >= 0 && line < lineCount() ? m_lines[std::size_t(line)]->formats()
                                           : QList<QTextLayout::FormatRange>();
}

void PreviewStrip::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (m_corner.isValid()) {
        QStyleOption corner;
        corner.initFrom(this);
        corner.rect = m_corner;
        style()->drawPrimitive(QStyle::PE_PanelScrollAreaCorner, &corner, &painter, this);
    }
    drawFrame(&painter);
    painter.fillRect(m_view, palette().brush(QPalette::Base));
    painter.setClipRect(m_view);
    painter.setPen(palette().color(QPalette::Text));
    const QPoint scrolled(m_view.left() - (m_hbar ? m_hbar->value() : 0),
        m_view.top() - (m_vbar ? m_vbar->value() : 0));
    const QRectF dirty = event->rect().intersected(m_view);
    for (const std::unique_ptr<QTextLayout> &layout : m_lines) {
        if (layout->boundingRect().translated(layout->position() + scrolled).intersects(dirty))
            layout->draw(&painter, scrolled);
    }
}

void PreviewStrip::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    placeScrollBars();
}

void PreviewStrip::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        layOutLines();
    else if (event->type() == QEvent::StyleChange)
        placeScrollBars();
}

void PreviewStrip::wheelEvent(QWheelEvent *event)
{
    // The wheel scrolls down the lines, or along them where they all show.
    QScrollBar *bar = scrollBar(Qt::Vertical);
    if (!bar || event->angleDelta().x() != 0)
        bar = scrollBar(Qt::Horizontal) ? scrollBar(Qt::Horizontal) : bar;
    if (bar)
        QCoreApplication::sendEvent(bar, event);
    else
        event->ignore();
}

QSize PreviewStrip::sizeHint() const
{
    const int lines = fontMetrics().lineSpacing() * kShownLines;
    return { 0, lines + 2 * (frameWidth() + kMargin) + 4 };
}

QSize PreviewStrip::minimumSizeHint() const
{
    return sizeHint();
}

} // namespace zarvane
