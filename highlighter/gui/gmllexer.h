#pragma once

#include "highlighter/core/scanner.h"

#include <Qsci/qscilexercustom.h>

#include <QByteArray>
#include <QColor>
#include <QFont>

#include <limits>

class QsciScintilla;

namespace zarvane {

// Attaches the GML highlighter to the editor.
void installGmlHighlighter(QsciScintilla &script);

// Binds the GML scanner to a QScintilla editor. Scintilla asks for styling
// only up to what it is about to show; the lexer keeps each line's starting
// range in the editor's line state and, after an edit, rescans from the
// edited line and stops at the first line past the edit whose stored range is
// unchanged, since everything after it is already styled correctly.
//
// Style numbers: 0 is text the scanner did not reach (after a zero byte
// inside a line), 1 to 8 are the attributes in their fixed order.
class GmlLexer : public QsciLexerCustom {
    Q_OBJECT
public:
    explicit GmlLexer(QObject *parent = nullptr);

    static int styleOf(GmlAttributeId id) { return int(id) + 1; }
    // The style of each token kind, by ordinal (LineEnd has none).
    static const scan::StyleOfKind &styleOfKinds();

    const char *language() const override;
    QString description(int style) const override;
    QColor defaultColor(int style) const override;
    QColor defaultPaper(int style) const override;
    QFont defaultFont(int style) const override;
    bool caseSensitive() const override { return true; }
    const char *wordCharacters() const override;

    void styleText(int start, int end) override;
    void setEditor(QsciScintilla *editor) override;

private:
    void noteModified(int position, int modificationType, int length, int linesAdded);
    void loadBatch(long begin, long end);
    // Where a styling pass stands: the line being styled, the last line
    // asked for and the last of the batch, and the range the line starts in.
    struct StylingPass {
        long line = 0;
        long lastLine = 0;
        long batchLast = 0;
        long lineCount = 0;
        int range = 0;
        qsizetype done = 0; // bytes of the batch styled so far
        bool more = true;
    };
    qsizetype afterLine(StylingPass &pass, qsizetype scanned, int range);
    qsizetype styleLineBreak(qsizetype scanned);
    void setStyles(qsizetype count);
    long positionOfLine(long line) const;
    long send(unsigned int message, unsigned long wParam = 0, long lParam = 0) const;

    TSynGMLSyn m_scanner;
    static constexpr long kBatchBytes = 256L * 1024;
    const char *m_source = nullptr; // the lines being styled, in the document
    QByteArray m_text; // the same lines, each ending in a zero
    QByteArray m_styles; // their style bytes, with the scanner's room on either side
    char *stylesAt(qsizetype offset) { return m_styles.data() + scan::kStyleRoom + offset; }
    // Lines [0, m_styledLines) were styled consistently before the latest
    // edits; the edits began at line m_firstEdit and touched nothing from
    // m_mustScanTo on.
    long m_styledLines = 0;
    long m_mustScanTo = 0;
    long m_firstEdit = kNoEdit;
    static constexpr long kNoEdit = std::numeric_limits<long>::max();
    // What counts as a keystroke, and as a line long enough to style it at
    // once (see noteModified).
    static constexpr int kKeystrokeLength = 8;
    static constexpr long kLongLine = 4096;
};

} // namespace zarvane
