#pragma once

#include "editor/linecomment.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QsciScintilla;

namespace zarvane {

// The text of one editor, as the editor keeps it: UTF-8 bytes, positions
// counted in bytes from the start, lines from 0. Text for the program's
// logic is QString, in UTF-16 units; these calls convert between the two.
// Edits go through an EditTransaction, which groups them into one undo step.
class Document {
public:
    explicit Document(QsciScintilla &widget)
        : m_widget(widget)
    {
    }

    long length() const;
    // The whole text where it lies: valid until the next change.
    QByteArrayView bytes() const;
    int lineCount() const;
    int lineOf(long position) const;
    long lineStart(int line) const;
    // Where the line's text ends, before its line break.
    long lineEnd(int line) const;
    // The line's bytes with its line break.
    long lineLength(int line) const;
    char charAt(long position) const;

    // The text from `start` to `end` (byte positions).
    QString text(long start, long end) const;
    // A line's text without its line break.
    QString lineText(int line) const;
    // A position as its line and its column in UTF-16 units, and back.
    LinePlace placeOf(long position) const;
    long positionOf(LinePlace place) const;
    // The position `codeUnits` UTF-16 units after (or, negative, before) it.
    long positionRelative(long position, long codeUnits) const;
    // The column of a position with tabs expanded, as the caret shows it.
    int column(long position) const;
    // The word around a position, by the editor's word characters.
    long wordStart(long position) const;
    long wordEnd(long position) const;

    // Offsets of the whole text in UTF-16 units, line by line: kept by the
    // editor once asked for, so that large texts convert without a scan.
    void keepUtf16Index() const;
    qsizetype utf16LineStart(int line) const;
    int lineOfUtf16(qsizetype offset) const;

    // The first line from `line` on that holds a marker of `mask`, or -1.
    int nextMarkerLine(int line, unsigned mask) const;

    // A fresh text: no undo or redo history, nothing modified. The bytes
    // must hold no NUL.
    void reset(const QByteArray &utf8);
    bool isModified() const;

    QsciScintilla &widget() const { return m_widget; }

private:
    friend class EditTransaction;
    QsciScintilla &m_widget;
};

} // namespace zarvane
