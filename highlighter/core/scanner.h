#pragma once

#include "highlighter/core/attributes.h"
#include "highlighter/core/keywordtable.h"
#include "highlighter/core/linescan.h"
#include "highlighter/core/scancore.h"
#include "highlighter/core/tokenkind.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <algorithm>

namespace zarvane {

// The GML token scanner. It works on one line at a time, in place on the
// line's bytes, which must end with a zero byte; the range is the only state
// carried from one line to the next, through CurrentRange and RestoreRange.
// Scanning allocates nothing.
//
// The line text is UTF-8. A byte from 128 to 255 that starts a multi-byte
// character makes one Other token of the whole character (the lead byte and
// the continuation bytes that follow it, never past the terminating zero); a
// stray continuation byte is a token of its own. So a token never splits a
// character, and the editor and the HTML export can cut the text at token
// boundaries.
class TSynGMLSyn {
public:
    TSynGMLSyn();

    static QString LanguageName();
    static QString DefaultFilter();
    static QString SampleText();
    static QByteArrayView IdentifierChars();

    // Begins `lineText` (zero-terminated, kept by reference until the next
    // StartLine) and scans its first token.
    void StartLine(const char *lineText, int lineIndex);
    void NextToken()
    {
        m_tokenStart = m_run;
        m_kind = scan::nextToken<false>(bytes(), m_run, m_range, *m_keywords);
    }
    bool AtLineEnd() const { return m_kind == TGMLTokenKind::LineEnd; }

    // Scans the whole zero-terminated line at once, starting in the current
    // range, and calls `sink(start, length, kind)` for each token, exactly
    // the tokens StartLine and NextToken give. With `mergeSingles`, runs of
    // Other tokens come as one (they are all drawn alike). Returns the
    // position of the zero that ended the scan; the range is left for the
    // next line. The token position of StartLine and NextToken is not used.
    template <bool mergeSingles = false, typename Sink>
    qsizetype ScanLine(const char *lineText, Sink &&sink)
    {
        const auto *p = reinterpret_cast<const uchar *>(lineText);
        TGMLRange range = m_range;
        qsizetype i = 0;
        for (;;) {
            const qsizetype start = i;
            const TGMLTokenKind kind = scan::nextToken<mergeSingles>(p, i, range, *m_keywords);
            if (kind == TGMLTokenKind::LineEnd)
                break;
            sink(start, i - start, kind);
        }
        m_range = range;
        return i;
    }

    // Writes the style of each byte of the zero-terminated line to `styles`,
    // each token drawn in `styleOf` its kind (so the same styles as filling
    // those of ScanLine's tokens), starting in the current range. The buffer
    // needs scan::kStyleRoom bytes of room before the line's styles and
    // after them. Returns the position of the zero that ended the scan; the
    // range is left for the next line.
    qsizetype StyleLine(const char *lineText, char *styles, const scan::StyleOfKind &styleOf)
    {
        const auto *p = reinterpret_cast<const uchar *>(lineText);
        TGMLRange range = m_range;
        const qsizetype end
            = scan::styleWholeLine({ *m_keywords, styleOf, m_level }, p, range, styles);
        m_range = range;
        return end;
    }

    // StyleLine over consecutive lines of `text`, each ending with a zero,
    // the first starting at `from` in the current range: the style of
    // `text[i]` goes to `styles[i]`, exactly as StyleLine styles each line
    // on its own. After each line `lineDone(end, range)` gets the position
    // of the line's zero and the range after it (as CurrentRange gives it),
    // and returns where the next line starts, past the zero, or -1 to stop;
    // it may write the styles from the zero up to that start, no further.
    // The buffer needs scan::kStyleRoom bytes of room around the styles;
    // the range after the last line is kept.
    template <typename LineDone>
    void StyleLines(const char *text, qsizetype from, char *styles,
        const scan::StyleOfKind &styleOf, LineDone &&lineDone)
    {
        const auto *p = reinterpret_cast<const uchar *>(text);
        TGMLRange range = m_range;
        scan::styleWholeLines({ *m_keywords, styleOf, m_level }, p, from, range, styles,
            [&](qsizetype end, TGMLRange after) { return lineDone(end, int(after)); });
        m_range = range;
    }

    // The whole-line styler StyleLine and StyleLines use: the widest this
    // machine runs unless a narrower one is asked for (they all give the
    // same styles). A wider one than the machine runs is not taken.
    scan::Level StylerLevel() const { return m_level; }
    void SetStylerLevel(scan::Level level) { m_level = std::min(level, scan::machineLevel()); }

    TGMLTokenKind TokenKind() const { return m_kind; }
    qsizetype TokenStart() const { return m_tokenStart; }
    qsizetype TokenLength() const { return m_run - m_tokenStart; }
    QByteArray TokenText() const;
    QByteArrayView TokenView() const { return { m_line + m_tokenStart, TokenLength() }; }
    const GmlAttribute *TokenAttribute() const;
    int LineIndex() const { return m_lineIndex; }

    int CurrentRange() const { return int(m_range); }
    void RestoreRange(int range) { m_range = TGMLRange(quint8(range)); }
    void ClearRange() { m_range = TGMLRange::Normal; }

private:
    const uchar *bytes() const { return reinterpret_cast<const uchar *>(m_line); }

    const char *m_line = "";
    int m_lineIndex = 0;
    TGMLRange m_range = TGMLRange::Normal;
    qsizetype m_run = 0;
    qsizetype m_tokenStart = 0;
    TGMLTokenKind m_kind = TGMLTokenKind::LineEnd;
    const KeywordTable *m_keywords = &KeywordTable::shared();
    scan::Level m_level = scan::machineLevel();
};

} // namespace zarvane
