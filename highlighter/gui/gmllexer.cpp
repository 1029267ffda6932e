#include "highlighter/gui/gmllexer.h"

#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include <array>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

constexpr int kUnscannedStyle = 0;

// Copies `size` bytes, each CR and LF turned into a zero; sixteen at a time.
void zeroLineBreaks(const char *from, char *to, qsizetype size)
{
    qsizetype i = 0;
#ifdef __SSE2__
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; i + 16 <= size; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from + i));
        const __m128i isBreak = _mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(to + i), _mm_andnot_si128(isBreak, v));
    }
#endif
    for (; i < size; ++i)
        to[i] = (from[i] == '\r' || from[i] == '\n') ? '\0' : from[i];
}

const GmlAttribute *attributeOfStyle(int style)
{
    if (style < 1 || style > gmlAttributeCount)
        return nullptr;
    return &gmlAttributes()[style - 1];
}

} // namespace

const scan::StyleOfKind &GmlLexer::styleOfKinds()
{
    static const scan::StyleOfKind styles = [] {
        scan::StyleOfKind s {};
        for (int kind = 0; kind < gmlTokenKindCount; ++kind) {
            if (const auto id = attributeIdOf(TGMLTokenKind(kind)))
                s[kind] = char(styleOf(*id));
        }
        return s;
    }();
    return styles;
}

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
    const long length = send(QsciScintillaBase::SCI_GETLENGTH);
    StylingPass pass;
    pass.lineCount = send(QsciScintillaBase::SCI_GETLINECOUNT);
    pass.line = send(QsciScintillaBase::SCI_LINEFROMPOSITION, start);
    pass.lastLine = send(QsciScintillaBase::SCI_LINEFROMPOSITION, std::max(start, end - 1));
    pass.range = pass.line == 0 ? int(TGMLRange::Normal)
                                : int(send(QsciScintillaBase::SCI_GETLINESTATE, pass.line));
    // Styling asked for above the first edit (a recolouring, cleared styles)
    // means the old styles below may not stand.
    if (pass.line < m_firstEdit)
        m_styledLines = std::min(m_styledLines, pass.line);
    long position = positionOfLine(pass.line);
    send(QsciScintillaBase::SCI_STARTSTYLING, position);
    // Whole lines are styled in batches of about kBatchBytes, each handed to
    // the editor in one message; the scanner styles a batch's lines in one
    // call, which stops where the batch or the styling ends.
    const scan::StyleOfKind &styleOfKind = styleOfKinds();
    while (pass.more) {
        pass.batchLast = pass.lastLine;
        if (position + kBatchBytes < length) {
            const long reach
                = send(QsciScintillaBase::SCI_LINEFROMPOSITION, position + kBatchBytes);
            pass.batchLast = std::clamp(reach, pass.line, pass.lastLine);
        }
        loadBatch(position, positionOfLine(pass.batchLast + 1));
        pass.done = 0;
        m_scanner.RestoreRange(pass.range);
        m_scanner.StyleLines(m_text.constData(), 0, stylesAt(0), styleOfKind,
            [&](qsizetype scanned, int range) { return afterLine(pass, scanned, range); });
        setStyles(pass.done);
        position += pass.done;
    }
    m_mustScanTo = 0;
    m_firstEdit = kNoEdit;
}

// The line `pass.line` of the batch has been scanned up to `scanned`,
// leaving `range`: styles the rest of it and its line break, stores the
// range for the next line, and returns where the next line starts in the
// batch, or -1 when the batch or the styling ends there.
qsizetype GmlLexer::afterLine(StylingPass &pass, qsizetype scanned, int range)
{
    pass.range = range;
    pass.done = styleLineBreak(scanned);
    const long next = pass.line + 1;
    if (next >= pass.lineCount) {
        m_styledLines = pass.lineCount;
        pass.more = false;
        return -1;
    }
    const int stored = int(send(QsciScintillaBase::SCI_GETLINESTATE, next));
    if (stored != range)
        send(QsciScintillaBase::SCI_SETLINESTATE, next, range);
    if (next >= m_mustScanTo && next < m_styledLines && stored == range) {
        // The edits are behind us and this line starts as it did before, so
        // the lines up to the old styled end need no new styles.
        setStyles(pass.done);
        send(QsciScintillaBase::SCI_STARTSTYLING, positionOfLine(m_styledLines));
        pass.done = 0;
        pass.more = false;
        return -1;
    }
    if (pass.line >= pass.lastLine) {
        m_styledLines = next;
        pass.more = false;
        return -1;
    }
    pass.line = next;
    return next > pass.batchLast ? -1 : pass.done;
}

// The document's bytes from `begin` to `end`, and a copy of them for the
// scanner in which every line break byte is a zero, so that each line ends
// where the scanner stops. One pass over the bytes does both.
void GmlLexer::loadBatch(long begin, long end)
{
    const qsizetype size = end - begin;
    m_text.resize(size + 1);
    m_source
        = reinterpret_cast<const char *>(send(QsciScintillaBase::SCI_GETRANGEPOINTER, begin, size));
    zeroLineBreaks(m_source, m_text.data(), size);
    m_text[size] = '\0';
    // The scanner's room on either side of the styles.
    m_styles.resize(scan::kStyleRoom + size + scan::kStyleRoom);
}

// Styles what follows the scanned part of a line that stops at `scanned`
// bytes into the batch: the bytes up to its line break, and the break;
// returns where the next line starts. The styles of the next line's bytes
// are left alone: the scanner may have written them already.
qsizetype GmlLexer::styleLineBreak(qsizetype scanned)
{
    const qsizetype size = m_text.size() - 1;
    char *styles = stylesAt(0);
    // A zero byte inside the line ends it for the scanner: the text after it
    // is not scanned, up to the line break.
    qsizetype contentEnd = scanned;
    while (contentEnd < size && m_source[contentEnd] != '\r' && m_source[contentEnd] != '\n')
        ++contentEnd;
    if (contentEnd > scanned)
        std::memset(styles + scanned, kUnscannedStyle, size_t(contentEnd - scanned));
    // The line break (one or two bytes) is drawn as blank space.
    qsizetype next = contentEnd;
    if (next < size) {
        const qsizetype breakLength
            = (m_source[next] == '\r' && next + 1 < size && m_source[next + 1] == '\n') ? 2 : 1;
        styles[next] = styles[next + breakLength - 1] = char(styleOf(GmlAttributeId::Space));
        next += breakLength;
    }
    return next;
}

void GmlLexer::setStyles(qsizetype count)
{
    if (count > 0)
        send(QsciScintillaBase::SCI_SETSTYLINGEX, count, reinterpret_cast<long>(stylesAt(0)));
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
