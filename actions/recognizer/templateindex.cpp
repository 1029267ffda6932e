/*
 * Files templates so that each line tries only a few. The constructor sorts templates best first
 * and counts how many first lines hold each whole word. It then files each template under its
 * rarest word, under its first literal character, or in the list every line tries. candidates()
 * scans a line once and gathers the templates filed under its words, its first character and the
 * everywhere list. It then drops those whose length, leading or trailing text, or separator counts
 * the line cannot hold.
 */
#include "actions/recognizer/templateindex.h"

#include <algorithm>

namespace zarvane {

namespace {

// The characters counted by separatorsOf(); a template needs at least as
// many of each as its first line writes itself.
constexpr char16_t kSeparators[] = u"(),;=\"+-.[]{}<>*/!&|:'#%";

// Gives the character's place in kSeparators, or -1; its 24 characters match the 24 counts of
// Separators.
constexpr int separatorSlot(char16_t c)
{
    for (int i = 0; kSeparators[i]; ++i)
        if (kSeparators[i] == c)
            return i;
    return -1;
}

// A lookup table for ASCII, built at compile time; characters from 128 up never have a slot.
constexpr std::array<qint8, 128> kSlots = [] {
    std::array<qint8, 128> table {};
    for (int c = 0; c < 128; ++c)
        table[c] = qint8(separatorSlot(char16_t(c)));
    return table;
}();

// Only ASCII letters, digits and '_' count as word characters.
constexpr std::array<bool, 128> kWordChars = [] {
    std::array<bool, 128> word {};
    for (int c = 0; c < 128; ++c)
        word[c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || c == '_';
    return word;
}();

bool isWordChar(QChar c)
{
    return c.unicode() < 128 && kWordChars[c.unicode()];
}

// The whole words of a template's first line: runs of word characters that
// its own text bounds on both sides, so that the same run stands as a whole
// word in any line it reads.
QList<QStringView> wholeWords(const LineTemplate &line)
{
    QList<QStringView> words;
    const QList<Piece> &pieces = line.pieces;
    for (qsizetype p = 0; p < pieces.size(); ++p) {
        if (pieces[p].capture >= 0)
            continue;
        const QStringView text = pieces[p].literal;
        // A run that touches a capture is not bounded, since the capture may add word characters
        // to it; the ends of the line do bound it. For pieces "x", capture: "x" is bounded before
        // (p == 0) but not after, so it is not a whole word.
        forEachRun(text, isWordChar, [&](qsizetype start, qsizetype end) {
            const bool boundedBefore = start > 0 || p == 0;
            const bool boundedAfter = end < text.size() || p + 1 == pieces.size();
            if (boundedBefore && boundedAfter)
                words << text.sliced(start, end - start);
        });
    }
    return words;
}

// True when the line holds at least as many of every separator as the template needs.
bool covers(const std::array<quint8, 24> &have, const std::array<quint8, 24> &need)
{
    for (size_t i = 0; i < need.size(); ++i)
        if (have[i] < need[i])
            return false;
    return true;
}

} // namespace

TemplateIndex::Separators TemplateIndex::separatorsOf(QStringView text)
{
    Separators counts {};
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // Counts stop at 255 so that the quint8 cannot wrap; needs are capped the same way, so a
        // line with more still covers them.
        if (u < 128 && kSlots[u] >= 0 && counts[kSlots[u]] < 255)
            ++counts[kSlots[u]];
    }
    return counts;
}

TemplateIndex::TemplateIndex(QList<ActionTemplate> templates)
    : m_templates(std::move(templates))
{
    // The order is: more own characters first, then palette order, then fewer fixed values. The
    // sort is stable, so ties keep their input order. Every index handed out refers to this sorted
    // list.
    std::stable_sort(m_templates.begin(), m_templates.end(),
        [](const ActionTemplate &a, const ActionTemplate &b) {
            if (a.ownChars != b.ownChars)
                return a.ownChars > b.ownChars;
            if (a.paletteIndex != b.paletteIndex)
                return a.paletteIndex < b.paletteIndex;
            return a.fixedValues.size() < b.fixedValues.size();
        });
    // How many first lines hold each word: a template is filed under its
    // rarest one, so that a line tries few templates.
    QHash<QStringView, int> frequency;
    for (const ActionTemplate &t : std::as_const(m_templates)) {
        QList<QStringView> words = wholeWords(t.lines.first());
        // Duplicates are removed so that a word repeated in one line counts once.
        std::sort(words.begin(), words.end());
        words.erase(std::unique(words.begin(), words.end()), words.end());
        for (QStringView word : words)
            ++frequency[word];
    }
    // Templates must be filed in index order, since file() appends to the per-template lists,
    // whose positions must match the indexes.
    for (int i = 0; i < m_templates.size(); ++i)
        file(i, frequency);
}

void TemplateIndex::file(int index, const QHash<QStringView, int> &frequency)
{
    const ActionTemplate &t = m_templates[index];
    m_maxHeight = std::max(m_maxHeight, int(t.lines.size()));
    const LineTemplate &first = t.lines.first();
    QString own;
    for (const Piece &piece : first.pieces)
        own += piece.literal;
    m_needs << separatorsOf(own);
    m_minLength << own.size();
    const bool literalFirst = !first.pieces.isEmpty() && first.pieces.first().capture < 0;
    const bool literalLast = !first.pieces.isEmpty() && first.pieces.last().capture < 0;
    m_head << (literalFirst ? first.pieces.first().literal : QString());
    m_tail << (literalLast ? first.pieces.last().literal : QString());

    const QList<QStringView> words = wholeWords(first);
    if (!words.isEmpty()) {
        // The rarest word has the lowest count, with the longer word winning a tie; min_element
        // keeps the first of any still equal.
        const QStringView rarest = *std::min_element(
            words.begin(), words.end(), [&frequency](QStringView a, QStringView b) {
                const int fa = frequency.value(a), fb = frequency.value(b);
                return fa != fb ? fa < fb : a.size() > b.size();
            });
        m_byWord[rarest] << index;
        // These let candidates() skip hashing runs that start with a character no filed word
        // starts with, or that are longer than any filed word.
        m_wordStarts[rarest[0].unicode()] = true;
        m_longestWord = std::max(m_longestWord, rarest.size());
    } else if (!first.pieces.isEmpty() && first.pieces.first().capture < 0) {
        // Such a template is found by the line's first character.
        m_byFirstChar[first.pieces.first().literal[0].unicode()] << index;
    } else {
        // The template begins with a capture and holds no whole word, so every line must try it.
        m_everywhere << index;
    }
}

void TemplateIndex::candidates(QStringView content, QList<int> &out) const
{
    out.clear();
    // One pass over the line: the words templates are filed under (most
    // words begin no filed word and are passed over unhashed), and the
    // separators.
    Separators have {};
    const qsizetype n = content.size();
    for (qsizetype i = 0; i < n;) {
        const char16_t c = content[i].unicode();
        if (c < 128 && kWordChars[c]) {
            qsizetype end = i + 1;
            while (end < n && content[end].unicode() < 128 && kWordChars[content[end].unicode()])
                ++end;
            // Only whole maximal runs are looked up, so a filed word inside a longer run is not
            // found, which matches the bounded rule of wholeWords.
            if (end - i <= m_longestWord && m_wordStarts[c]) {
                const auto found = m_byWord.constFind(content.sliced(i, end - i));
                if (found != m_byWord.cend())
                    out += *found;
            }
            i = end;
            continue;
        }
        if (c < 128 && kSlots[c] >= 0 && have[kSlots[c]] < 255)
            ++have[kSlots[c]];
        ++i;
    }
    // Templates filed by first character are added whatever the line begins with.
    if (!content.isEmpty())
        out += m_byFirstChar.value(content[0].unicode());
    out += m_everywhere;
    if (out.isEmpty())
        return;
    out.removeIf([&](int t) {
        // A candidate is kept only if the line is at least as long as its own text, starts and
        // ends with its head and tail, and holds its separators.
        return m_minLength[t] > content.size() || !hasPrefix(content, m_head[t])
            || !hasSuffix(content, m_tail[t]) || !covers(have, m_needs[t]);
    });
    // Ascending indexes are best first. The line may hold a filed word more than once and add its
    // templates twice, so duplicates are removed.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

} // namespace zarvane
