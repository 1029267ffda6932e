#pragma once

#include "actions/recognizer/actiontemplate.h"

#include <QStringList>
#include <QVarLengthArray>

#include <functional>

namespace zarvane {

// Whether a captured text can be the field's value in this variant: the
// texts that select another branch, and numbers that are not one, are out.
bool captureFits(const Capture &capture, QStringView text);

// Reads lines[first], lines[first + 1], ... with a template's lines, each
// line after the user's indentation. A capture takes a piece of its line,
// the shortest first; a capture met again must read the same. Every way the
// lines fit is offered to `accept` until it takes one.
class SpanMatcher {
public:
    using Texts = QVarLengthArray<QStringView, 16>;
    using Accept = std::function<bool(const Texts &texts)>;

    SpanMatcher(const ActionTemplate &t, const QStringList &lines, qsizetype first);

    // True when `accept` took a reading. Gives up after a bounded number of
    // tries, so that a long line with many separators costs little.
    bool find(const Accept &accept);

private:
    bool matchLine(qsizetype line);
    bool matchPiece(qsizetype line, qsizetype piece, QStringView text, qsizetype pos);
    bool matchCapture(qsizetype line, qsizetype piece, QStringView text, qsizetype pos);
    bool restCanFollow(qsizetype line, qsizetype piece, QStringView text, qsizetype pos);
    bool tryEnd(qsizetype line, qsizetype piece, QStringView text, qsizetype pos, qsizetype end);

    const ActionTemplate &m_template;
    const QStringList &m_lines;
    qsizetype m_first;
    Texts m_texts;
    QVarLengthArray<bool, 16> m_bound;
    int m_budget = 0;
    const Accept *m_accept = nullptr;
};

} // namespace zarvane
