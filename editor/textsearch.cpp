/*
 * Turns the find bar's text and options into one regular expression and answers every search
 * action from it. findAll lists the matches, and replaceAll rebuilds the text with each match
 * swapped. matchesExactly and replacementFor re-run the expression anchored at one range, so a
 * single replacement sees the same captures as a full pass. Regex replacements go through
 * expandReplacement, which resolves backslash references against one match. stepToMatch walks a
 * match list sorted by start, as findAll returns it, and utf8Length turns UTF-16 lengths into the
 * editor's byte counts.
 */
#include "editor/textsearch.h"

#include <algorithm>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

QRegularExpression compile(const QString &text, SearchOptions options)
{
    // Escaping makes characters such as "." or "(" match themselves. The whole-word bounds below
    // then wrap either form alike.
    QString source = options.regex ? text : QRegularExpression::escape(text);
    // Whole word: no letter, digit or "_" right before or after the match.
    if (options.wholeWord)
        source = u"(?<![\\p{L}\\p{N}_])(?:"_s + source + u")(?![\\p{L}\\p{N}_])"_s;
    // MultilineOption lets "^" and "$" match at every line, not only at the ends of the text.
    QRegularExpression::PatternOptions flags = QRegularExpression::MultilineOption;
    if (!options.matchCase)
        flags |= QRegularExpression::CaseInsensitiveOption;
    return QRegularExpression(source, flags);
}

// Reads the capture number at `i` (one or two digits, two only when such a
// capture exists) and advances `i` past it.
int captureNumber(const QString &replacement, qsizetype &i, int captureCount)
{
    // Example: with 15 captures, "\12" reads 1 and then 2, giving 12. With 5 captures the "2" is
    // left at `i`, and the caller copies it as plain text.
    int number = replacement.at(i).digitValue();
    ++i;
    if (i < replacement.size() && replacement.at(i).isDigit()) {
        const int two = number * 10 + replacement.at(i).digitValue();
        if (two <= captureCount) {
            number = two;
            ++i;
        }
    }
    return number;
}

} // namespace

SearchPattern::SearchPattern(const QString &text, SearchOptions options)
    : m_text(text)
    , m_options(options)
    , m_regex(compile(text, options))
{
    // An empty text never matches (see canMatch), so it is not optimized.
    if (!m_text.isEmpty())
        m_regex.optimize();
}

QString SearchPattern::errorText() const
{
    // An empty text is an inactive pattern, not an error, so it yields "" just as a valid pattern
    // does.
    if (m_text.isEmpty() || m_regex.isValid())
        return {};
    return u"Invalid regular expression: %1 (at %2)"_s.arg(
        m_regex.errorString(), QString::number(m_regex.patternErrorOffset()));
}

template <typename Visit> void SearchPattern::forEachMatch(QStringView text, Visit visit) const
{
    if (!canMatch())
        return;
    QRegularExpressionMatchIterator it = m_regex.globalMatch(text);
    while (it.hasNext())
        visit(it.next());
}

QList<TextMatch> SearchPattern::findAll(QStringView text) const
{
    QList<TextMatch> matches;
    forEachMatch(text, [&matches](const QRegularExpressionMatch &m) {
        matches.append({ m.capturedStart(), m.capturedLength() });
    });
    return matches;
}

ReplaceAllResult SearchPattern::replaceAll(QStringView text, const QString &replacement) const
{
    ReplaceAllResult result;
    qsizetype done = 0;
    forEachMatch(text, [&](const QRegularExpressionMatch &m) {
        // Memory is reserved only at the first match; a text without matches is copied whole by
        // the tail step.
        if (result.count++ == 0)
            result.text.reserve(text.size());
        // Copies the stretch between the previous match's end (`done`) and this match's start.
        result.text += text.mid(done, m.capturedStart() - done);
        result.text += m_options.regex ? expandReplacement(replacement, m) : replacement;
        done = m.capturedEnd();
    });
    // The tail after the last match, or the whole text when nothing matched (count stays 0).
    result.text += text.mid(done);
    return result;
}

bool SearchPattern::matchesExactly(QStringView text, TextMatch range) const
{
    if (!canMatch() || range.start < 0 || range.end() > text.size())
        return false;
    // The anchor forces the match to start at range.start, while the text before it stays visible
    // to look-behinds such as the whole-word bound. A different length means the range is not this
    // match.
    const QRegularExpressionMatch m = m_regex.match(text, range.start,
        QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    return m.hasMatch() && m.capturedLength() == range.length;
}

QString SearchPattern::replacementFor(
    QStringView text, TextMatch range, const QString &replacement) const
{
    if (!m_options.regex)
        return replacement;
    // The anchored re-run supplies this range's captures; without a match, the replacement is
    // returned unexpanded.
    const QRegularExpressionMatch m = m_regex.match(text, range.start,
        QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    return m.hasMatch() ? expandReplacement(replacement, m) : replacement;
}

QString expandReplacement(const QString &replacement, const QRegularExpressionMatch &match)
{
    const int captures = match.regularExpression().captureCount();
    QString out;
    out.reserve(replacement.size());
    qsizetype i = 0;
    while (i < replacement.size()) {
        const QChar c = replacement.at(i);
        // A lone backslash at the very end is copied as itself.
        if (c != u'\\' || i + 1 == replacement.size()) {
            out += c;
            ++i;
            continue;
        }
        const QChar next = replacement.at(i + 1);
        // Only ASCII digits start a capture reference.
        if (next.isDigit() && next.unicode() < 128) {
            ++i;
            const int number = captureNumber(replacement, i, captures);
            // A reference past the last capture writes nothing: "\7" with 3 captures is dropped.
            if (number <= captures)
                out += match.capturedView(number);
            continue;
        }
        if (next == u'n')
            out += u'\n';
        else if (next == u't')
            out += u'\t';
        else if (next == u'\\')
            out += u'\\';
        else
            out += QStringView(replacement).mid(i, 2); // not an escape: kept
        i += 2;
    }
    return out;
}

std::optional<MatchStep> stepToMatch(
    const QList<TextMatch> &matches, qsizetype selStart, qsizetype selEnd, bool forward)
{
    if (matches.isEmpty())
        return std::nullopt;
    const TextMatch selection { selStart, selEnd - selStart };
    const auto byStart = [](const TextMatch &m, qsizetype pos) { return m.start < pos; };
    if (forward) {
        // Example: an empty match at 4 and a caret at [4, 4). lower_bound finds that match, it
        // equals the selection and is skipped, so the step moves on.
        auto it = std::lower_bound(matches.begin(), matches.end(), selEnd, byStart);
        if (it != matches.end() && *it == selection)
            ++it;
        if (it != matches.end())
            return MatchStep { it - matches.begin(), false };
        // Nothing starts at or after the selection's end, so the step wraps to the first match.
        return MatchStep { 0, true };
    }
    auto it = std::lower_bound(matches.begin(), matches.end(), selStart, byStart);
    // `it` is the first match starting at or after the selection; the one
    // before it starts before the selection.
    if (it != matches.begin())
        return MatchStep { (it - matches.begin()) - 1, false };
    // Nothing starts before the selection, so the step wraps to the last match.
    return MatchStep { matches.size() - 1, true };
}

qsizetype utf8Length(QStringView text)
{
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // Example: "é" counts 2 bytes and a surrogate pair such as "😀" counts 4, so "é😀" is 6. An
        // unpaired surrogate counts 3, like any other BMP unit.
        if (c < 0x80)
            bytes += 1;
        else if (c < 0x800)
            bytes += 2;
        else if (QChar::isHighSurrogate(c) && i + 1 < text.size()
            && QChar::isLowSurrogate(text[i + 1].unicode())) {
            bytes += 4;
            ++i;
        } else
            bytes += 3;
    }
    return bytes;
}

} // namespace zarvane
