#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringView>

#include <optional>

namespace zarvane {

// How the find bar reads its search text.
struct SearchOptions {
    bool matchCase = false;
    bool wholeWord = false; // not preceded or followed by a letter, digit or "_"
    bool regex = false; // QRegularExpression syntax, "^" and "$" at every line

    friend bool operator==(const SearchOptions &, const SearchOptions &) = default;
};

// The text with every match replaced, and how many there were.
struct ReplaceAllResult {
    QString text;
    qsizetype count = 0;
};

// One match in a text, in UTF-16 code units.
struct TextMatch {
    qsizetype start = 0;
    qsizetype length = 0;

    qsizetype end() const { return start + length; }
    friend bool operator==(const TextMatch &, const TextMatch &) = default;
};

// The search text and options compiled into one regular expression. Plain
// text is escaped; whole words are bounded by look-arounds, so that the
// match itself stays exactly the searched text.
class SearchPattern {
public:
    SearchPattern() = default;
    SearchPattern(const QString &text, SearchOptions options);

    const QString &text() const { return m_text; }
    SearchOptions options() const { return m_options; }

    // An empty text or an invalid expression finds nothing.
    bool canMatch() const { return !m_text.isEmpty() && m_regex.isValid(); }
    // "" when the pattern is usable or empty; otherwise why it is not.
    QString errorText() const;

    // Every match in `text`, in order and without overlaps. Empty matches
    // (of "^" or "x*") are kept: they are places a replacement can go.
    QList<TextMatch> findAll(QStringView text) const;

    // Whether exactly `range` of `text` is a match, searched from its start.
    bool matchesExactly(QStringView text, TextMatch range) const;

    // The text that replaces `range` of `text`, which must be a match. In a
    // regular expression, "\0" stands for the whole match, "\1" to "\99" for
    // its captures, "\n" and "\t" for a line break and a tab, "\\" for a
    // backslash; plain text is written as it stands.
    QString replacementFor(QStringView text, TextMatch range, const QString &replacement) const;

    // `text` with every match replaced as replacementFor() would.
    ReplaceAllResult replaceAll(QStringView text, const QString &replacement) const;

private:
    template <typename Visit> void forEachMatch(QStringView text, Visit visit) const;

    QString m_text;
    SearchOptions m_options;
    QRegularExpression m_regex;
};

// Expands the capture references of a regular-expression replacement for
// one match (see SearchPattern::replacementFor).
QString expandReplacement(const QString &replacement, const QRegularExpressionMatch &match);

// The outcome of looking for the next match from a selection.
struct MatchStep {
    qsizetype index = -1; // in the match list
    bool wrapped = false; // passed the end (or the start) of the text
};

// The next match after the selection [selStart, selEnd) going forward, or
// the one before it going backward; wraps around at the end. A match equal
// to the selection itself is skipped, so that repeating the step moves on.
// nullopt when there is no match at all.
std::optional<MatchStep> stepToMatch(
    const QList<TextMatch> &matches, qsizetype selStart, qsizetype selEnd, bool forward);

// The length of `text` in UTF-8 bytes, as the editor stores it.
qsizetype utf8Length(QStringView text);

} // namespace zarvane
