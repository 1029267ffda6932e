#include "highlighter/gui/gmllexer.h"

#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include <cstring>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

constexpr int kUnscannedStyle = 0;

const GmlAttribute *attributeOfStyle(int style)
{
    if (style < 1 || style > gmlAttributeCount)
        return nullptr;
    return &gmlAttributes()[style - 1];
}

} // namespace

GmlLexer::GmlLexer(QObject *parent)
    : QsciLexerCustom(parent)
{
    setObjectName(u"SynGMLSyn1"_s);
    m_scanner.ClearRange();
}

const char *GmlLexer::language() const
{
    return "GML";
}

QString GmlLexer::description(int style) const
{
    if (style == kUnscannedStyle)
        return u"Default"_s;
    const GmlAttribute *a = attributeOfStyle(style);
    return a ? QString(a->name) : QString();
}

QColor GmlLexer::defaultColor(int style) const
{
    const GmlAttribute *a = attributeOfStyle(style);
    if (a && a->foreground)
        return QColor::fromRgb(QRgb(*a->foreground));
    return QsciLexer::defaultColor();
}

QColor GmlLexer::defaultPaper(int style) const
{
    const GmlAttribute *a = attributeOfStyle(style);
    if (a && a->background)
        return QColor::fromRgb(QRgb(*a->background));
    return QsciLexer::defaultPaper();
}

// Attributes change only weight and slant; the face and size stay the
// editor's.
QFont GmlLexer::defaultFont(int style) const
{
    QFont font = QsciLexer::defaultFont();
    if (const GmlAttribute *a = attributeOfStyle(style)) {
        font.setBold(a->bold);
        font.setItalic(a->italic);
    }
    return font;
}

const char *GmlLexer::wordCharacters() const
{
    return "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";
}

void GmlLexer::setEditor(QsciScintilla *editor)
{
    if (QsciScintilla *old = this->editor())
        disconnect(old, &QsciScintillaBase::SCN_MODIFIED, this, nullptr);
    QsciLexerCustom::setEditor(editor);
    m_styledLines = 0;
    m_mustScanTo = 0;
    m_firstEdit = kNoEdit;
    if (editor) {
        connect(editor, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char *, int length, int linesAdded) {
                noteModified(position, type, length, linesAdded);
            });
    }
}

long GmlLexer::send(unsigned int message, unsigned long wParam, long lParam) const
{
    return editor()->SendScintilla(message, wParam, lParam);
}

long GmlLexer::positionOfLine(long line) const
{
    if (line >= send(QsciScintillaBase::SCI_GETLINECOUNT))
        return send(QsciScintillaBase::SCI_GETLENGTH);
    return send(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
}

// Keeps the two line marks in step with inserted and deleted lines. Scintilla
// itself moves its styled end back to the edit.
void GmlLexer::noteModified(int position, int type, int length, int linesAdded)
{
    if (!(type & (QsciScintillaBase::SC_MOD_INSERTTEXT | QsciScintillaBase::SC_MOD_DELETETEXT)))
        return;
    const long first = send(QsciScintillaBase::SCI_LINEFROMPOSITION, position);
    const auto shifted
        = [&](long mark) { return mark > first ? std::max(first, mark + linesAdded) : mark; };
    m_firstEdit = std::min(m_firstEdit, first);
    m_styledLines = shifted(m_styledLines);
    m_mustScanTo = std::max(shifted(m_mustScanTo), first + std::max(linesAdded, 0) + 1);
    // A keystroke in a long line is styled at once. Scintilla lays the line
    // out again to place the caret before it asks for styles; styled later,
    // the line's new styles would make it lay the whole line out a second
    // time, which on a line of a megabyte doubles the cost of a keystroke.
    if (linesAdded == 0 && length <= kKeystrokeLength
        && send(QsciScintillaBase::SCI_LINELENGTH, first) >= kLongLine) {
        const long start = positionOfLine(first);
        styleText(int(start), int(positionOfLine(first + 1)));
    }
}

void GmlLexer::styleText(int start, int end)
{
    if (!editor())
        return;
    const long lineCount = send(QsciScintillaBase::SCI_GETLINECOUNT);
    long line = send(QsciScintillaBase::SCI_LINEFROMPOSITION, start);
    const long lastLine = send(QsciScintillaBase::SCI_LINEFROMPOSITION, std::max(start, end - 1));
    int range
        = line == 0 ? int(TGMLRange::Normal) : int(send(QsciScintillaBase::SCI_GETLINESTATE, line));
    // Styling asked for above the first edit (a recolouring, cleared styles)
    // means the old styles below may not stand.
    if (line < m_firstEdit)
        m_styledLines = std::min(m_styledLines, line);
    send(QsciScintillaBase::SCI_STARTSTYLING, positionOfLine(line));
    for (;; ++line) {
        range = styleLine(line, range);
        const long next = line + 1;
        if (next >= lineCount) {
            m_styledLines = lineCount;
            break;
        }
        const int stored = int(send(QsciScintillaBase::SCI_GETLINESTATE, next));
        send(QsciScintillaBase::SCI_SETLINESTATE, next, range);
        if (next >= m_mustScanTo && next < m_styledLines && stored == range) {
            // The edits are behind us and this line starts as it did before,
            // so the lines up to the old styled end need no new styles.
            send(QsciScintillaBase::SCI_STARTSTYLING, positionOfLine(m_styledLines));
            break;
        }
        if (line >= lastLine) {
            m_styledLines = next;
            break;
        }
    }
    m_mustScanTo = 0;
    m_firstEdit = kNoEdit;
}

// Styles one line and its line break, and returns the range after it.
int GmlLexer::styleLine(long line, int range)
{
    const long begin = positionOfLine(line);
    const long contentEnd = send(QsciScintillaBase::SCI_GETLINEENDPOSITION, line);
    const long next = positionOfLine(line + 1);
    const qsizetype length = contentEnd - begin;
    m_lineText.resize(length + 1);
    if (length > 0) {
        const auto *text = reinterpret_cast<const char *>(
            send(QsciScintillaBase::SCI_GETRANGEPOINTER, begin, length));
        std::memcpy(m_lineText.data(), text, size_t(length));
    }
    m_lineText[length] = '\0';
    m_styles.resize(next - begin);
    char *styles = m_styles.data();

    m_scanner.RestoreRange(range);
    for (m_scanner.StartLine(m_lineText.constData(), int(line)); !m_scanner.AtLineEnd();
         m_scanner.NextToken()) {
        const int style = styleOf(*attributeIdOf(m_scanner.TokenKind()));
        std::memset(styles + m_scanner.TokenStart(), style, size_t(m_scanner.TokenLength()));
    }
    // Text after a zero byte inside the line is not scanned, as the line
    // ends there for the scanner; the line break is drawn as blank space.
    const qsizetype scanned = m_scanner.TokenStart();
    std::memset(styles + scanned, kUnscannedStyle, size_t(length - scanned));
    std::memset(styles + length, styleOf(GmlAttributeId::Space), size_t(m_styles.size() - length));
    send(QsciScintillaBase::SCI_SETSTYLINGEX, m_styles.size(),
        reinterpret_cast<long>(m_styles.constData()));
    return m_scanner.CurrentRange();
}

void installGmlHighlighter(QsciScintilla &script)
{
    auto *lexer = new GmlLexer(&script);
    lexer->setDefaultFont(script.font());
    lexer->setDefaultColor(script.color());
    lexer->setDefaultPaper(script.paper());
    script.setLexer(lexer);
}

} // namespace zarvane
