#pragma once

#include "highlighter/core/attributes.h"
#include "highlighter/core/keywordtable.h"
#include "highlighter/core/tokenkind.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace zarvane {

// What one line hands on to the next: whether it ends inside an open block
// comment. InString never outlives the line that opened the string.
enum class TGMLRange : quint8 {
    Normal = 0,
    BlockComment,
    InString,
};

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
    void NextToken();
    bool AtLineEnd() const { return m_kind == TGMLTokenKind::LineEnd; }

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
    using Step = void (TSynGMLSyn::*)();

    void lineEndStep();
    void spaceStep();
    void lfStep();
    void crStep();
    void slashStep();
    void commentBodyStep();
    void stringStep();
    void identifierStep();
    void otherStep();

    uchar at(qsizetype i) const { return uchar(m_line[i]); }

    const char *m_line = "";
    int m_lineIndex = 0;
    Step m_dispatch[256];
    TGMLRange m_range = TGMLRange::Normal;
    qsizetype m_run = 0;
    qsizetype m_tokenStart = 0;
    TGMLTokenKind m_kind = TGMLTokenKind::LineEnd;
    KeywordTable m_keywords;
};

} // namespace zarvane
