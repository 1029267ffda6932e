#include "actions/gui/previewstrip.h"

#include "actions/core/stagingtext.h"
#include "highlighter/core/scanner.h"

#include <QFontDatabase>
#include <QSettings>
#include <QTextCursor>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

constexpr auto kPreviewKey = "view/previewInDialogs";
constexpr int kShownLines = 4; // more scroll

// How the editor draws a token of this kind.
QTextCharFormat formatOf(TGMLTokenKind kind)
{
    QTextCharFormat format;
    const std::optional<GmlAttributeId> id = attributeIdOf(kind);
    if (!id)
        return format;
    const GmlAttribute &a = gmlAttributes()[std::size_t(*id)];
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

// One line, token by token, each in its format. A zero byte ends the scan
// as it ends a line for the editor; the rest is written plain.
void appendLine(QTextCursor &cursor, TSynGMLSyn &scanner, const QString &line)
{
    const QByteArray bytes = line.toUtf8();
    for (scanner.StartLine(bytes.constData(), 0); !scanner.AtLineEnd(); scanner.NextToken())
        cursor.insertText(QString::fromUtf8(scanner.TokenView()), formatOf(scanner.TokenKind()));
    cursor.insertText(QString::fromUtf8(QByteArrayView(bytes).sliced(scanner.TokenStart())), {});
}

} // namespace

bool previewInDialogs()
{
    return QSettings().value(QLatin1StringView(kPreviewKey), true).toBool();
}

void setPreviewInDialogs(bool on)
{
    QSettings().setValue(QLatin1StringView(kPreviewKey), on);
}

PreviewStrip::PreviewStrip(QWidget *parent)
    : QTextEdit(parent)
{
    setObjectName(u"PreviewStrip"_s);
    setAccessibleName(u"Preview"_s);
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    setLineWrapMode(QTextEdit::NoWrap);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    document()->setDocumentMargin(2);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
}

void PreviewStrip::showText(const std::optional<QString> &text)
{
    clear();
    // Scanned as the editor scans it: a block comment goes on over lines.
    TSynGMLSyn scanner;
    QTextCursor cursor(document());
    const QStringList lines = linesOfActionText(text.value_or(QString()));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            cursor.insertBlock();
        appendLine(cursor, scanner, lines[i]);
    }
}

QSize PreviewStrip::sizeHint() const
{
    const int lines = fontMetrics().lineSpacing() * kShownLines;
    return { 0, lines + 2 * (frameWidth() + int(document()->documentMargin())) + 4 };
}

QSize PreviewStrip::minimumSizeHint() const
{
    return sizeHint();
}

} // namespace zarvane
