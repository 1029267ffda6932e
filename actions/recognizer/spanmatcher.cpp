#include "actions/recognizer/spanmatcher.h"

#include <algorithm>

namespace zarvane {

namespace {

// How many ways of cutting the lines one match may try.
constexpr int kTries = 256;

// Decimal digits as QString::number writes them: no sign, no leading zero.
bool isPlainNumber(QStringView text, qsizetype maxDigits)
{
    if (text.isEmpty() || text.size() > maxDigits || (text.size() > 1 && text[0] == u'0'))
        return false;
    return std::all_of(
        text.begin(), text.end(), [](QChar c) { return c.isDigit() && c < u'\x80'; });
}

} // namespace

bool captureFits(const Capture &capture, QStringView text)
{
    switch (capture.kind) {
    case CaptureKind::Text:
        if (capture.excerptAt >= 0 && text.size() != capture.excerptLength)
            return false;
        if (!capture.startsWith.isNull() && !text.startsWith(capture.startsWith))
            return false;
        if (text.isEmpty())
            return !capture.nonEmpty && !capture.excluded.contains(text);
        if (!capture.neverStartsWith.isEmpty() && capture.neverStartsWith.contains(text[0]))
            return false;
        return capture.excluded.isEmpty() || !capture.excluded.contains(text);
    case CaptureKind::ColourNumber:
        return isPlainNumber(text, 8) && text.toUInt() <= 0xFFFFFFu;
    case CaptureKind::FontPoints:
        return isPlainNumber(text, 9) && text != u"0";
    case CaptureKind::FontFamily:
        // The font value is FACE,POINTS[,flags]: a face cannot hold a comma.
        return !text.isEmpty() && !text.contains(u',');
    }
    return false;
}

SpanMatcher::SpanMatcher(const ActionTemplate &t, const QStringList &lines, qsizetype first)
    : m_template(t)
    , m_lines(lines)
    , m_first(first)
    , m_texts(t.captures.size(), QStringView())
    , m_bound(t.captures.size(), false)
{
}

bool SpanMatcher::find(const Accept &accept)
{
    if (m_first < 0 || m_first + m_template.lines.size() > m_lines.size())
        return false;
    m_accept = &accept;
    m_budget = kTries;
    return matchLine(0);
}

bool SpanMatcher::matchLine(qsizetype line)
{
    if (line == m_template.lines.size())
        return (*m_accept)(m_texts);
    const QStringView text = m_lines[m_first + line];
    const LineTemplate &t = m_template.lines[line];
    // The action's own blanks stand last in the indentation. A line that
    // begins with a field may have its first blanks from the field, so
    // less indentation is tried too, the most first.
    const bool fieldFirst = !t.pieces.isEmpty() && t.pieces.first().capture >= 0;
    for (qsizetype start = indentLength(text); start >= t.indent.size(); --start) {
        if (hasSuffix(text.first(start), t.indent) && matchPiece(line, 0, text, start))
            return true;
        if (!fieldFirst || m_budget <= 0)
            break;
    }
    return false;
}

bool SpanMatcher::matchPiece(qsizetype line, qsizetype piece, QStringView text, qsizetype pos)
{
    const QList<Piece> &pieces = m_template.lines[line].pieces;
    if (piece == pieces.size())
        return pos == text.size() && matchLine(line + 1);
    const Piece &p = pieces[piece];
    if (p.capture >= 0 && !m_bound[p.capture])
        return matchCapture(line, piece, text, pos);
    const QStringView fixed = p.capture < 0 ? QStringView(p.literal) : m_texts[p.capture];
    return hasPrefix(text.sliced(pos), fixed)
        && matchPiece(line, piece + 1, text, pos + fixed.size());
}

bool SpanMatcher::restCanFollow(qsizetype line, qsizetype piece, QStringView text, qsizetype pos)
{
    // The literals in order; captures, even those already read, are passed
    // over, which keeps the test true for every way that can still fit.
    const QList<Piece> &pieces = m_template.lines[line].pieces;
    for (qsizetype k = piece; k < pieces.size(); ++k) {
        if (pieces[k].capture >= 0)
            continue;
        const QStringView fixed = pieces[k].literal;
        if (k + 1 == pieces.size())
            return text.size() - fixed.size() >= pos && hasSuffix(text, fixed);
        const qsizetype at = text.indexOf(fixed, pos);
        if (at < 0)
            return false;
        pos = at + fixed.size();
    }
    return true;
}

bool SpanMatcher::tryEnd(
    qsizetype line, qsizetype piece, QStringView text, qsizetype pos, qsizetype end)
{
    if (--m_budget < 0)
        return false;
    const int capture = m_template.lines[line].pieces[piece].capture;
    m_texts[capture] = text.sliced(pos, end - pos);
    return captureFits(m_template.captures[capture], m_texts[capture])
        && matchPiece(line, piece + 1, text, end);
}

bool SpanMatcher::matchCapture(qsizetype line, qsizetype piece, QStringView text, qsizetype pos)
{
    const QList<Piece> &pieces = m_template.lines[line].pieces;
    const int capture = pieces[piece].capture;
    m_bound[capture] = true;
    bool found = false;
    if (piece + 1 == pieces.size()) {
        found = tryEnd(line, piece, text, pos, text.size());
    } else if (pieces[piece + 1].capture < 0) {
        const QString &next = pieces[piece + 1].literal;
        if (piece + 2 == pieces.size()) {
            // The literal ends the line, so the capture ends where it begins.
            const qsizetype end = text.size() - next.size();
            found = end >= pos && hasSuffix(text, next) && tryEnd(line, piece, text, pos, end);
        } else {
            for (qsizetype end = text.indexOf(next, pos); end >= 0 && !found && m_budget > 0;
                 end = text.indexOf(next, end + 1)) {
                // What cannot follow here cannot follow further right.
                if (!restCanFollow(line, piece + 1, text, end))
                    break;
                found = tryEnd(line, piece, text, pos, end);
            }
        }
    } else {
        for (qsizetype end = pos; end <= text.size() && !found && m_budget > 0; ++end)
            found = tryEnd(line, piece, text, pos, end);
    }
    m_bound[capture] = false;
    return found;
}

} // namespace zarvane
