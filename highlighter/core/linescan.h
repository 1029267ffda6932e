#pragma once

// The styles of a whole line, one byte per byte of the line, as the editor
// draws it. Tokens of one style need not be told apart: blanks are drawn as
// blank space, and identifiers, operators, digits and other characters all
// alike, so that only catalogue words, strings and comments change a byte's
// style from what its own class gives.
//
// The portable form (and the reference) fills the styles token by token.
// With SSE2 the line is classified 64 bytes at a time: the styles of blank
// and other bytes are written 16 at a time, names are found with bit
// operations on the classes and looked up when their length can be a
// catalogue word's, and strings, comments and "/" are left to the token step,
// after which the classes pick up again. Machines with AVX-512 run the
// wider form in linescanwide.h instead, chosen at run time.
//
// The 64-byte groups are aligned, so a group never straddles a page: it lies
// in a page that holds a byte of the line, and reading the bytes around the
// line in it cannot fault. The line's zero stops the classes like a string's
// quote, so no group past the zero's is read.

#include "highlighter/core/linescanwide.h"
#include "highlighter/core/linestyles.h"
#include "highlighter/core/scancore.h"

#include <bit>

namespace zarvane::scan {

// The portable form: the styles of the line's tokens. Returns the position
// of the zero and leaves the range for the next line.
inline qsizetype styleTokens(const uchar *p, TGMLRange &range, const KeywordTable &keywords,
    char *styles, const StyleOfKind &styleOf)
{
    qsizetype i = 0;
    while (styleToken(p, i, range, keywords, styles, styleOf)) { }
    return i;
}

#if defined(__SSE2__)
namespace simd {

// The group's classes; its bytes' styles as their class gives them (blank
// or not) go to `styles`, the style of the group's first byte, except those
// before `from`, which are written back as they were.
ZARVANE_UNCHECKED_READ inline GroupClasses classesAt(
    quintptr group, int from, char *styles, __m128i blankStyle, __m128i otherStyle)
{
    GroupClasses c;
    const __m128i offsets = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    for (int part = 0; part < 4; ++part) {
        // The parts wholly before `from` are of no class.
        const int shift = 16 * part;
        if (shift + 16 <= from)
            continue;
        const __m128i v = blockAt(group + 16 * quintptr(part));
        const __m128i blank = bytesIn(v, 1, 32);
        const __m128i digit = bytesIn(v, '0', 10);
        // Setting bit 5 folds the capitals onto the small letters.
        const __m128i letter = bytesIn(_mm_or_si128(v, _mm_set1_epi8(0x20)), 'a', 26);
        const __m128i ident = _mm_or_si128(_mm_or_si128(letter, digit), bytesEqual(v, '_'));
        const __m128i stops = _mm_or_si128(
            _mm_or_si128(bytesEqual(v, '\0'), bytesEqual(v, '"')), bytesEqual(v, '/'));
        c.blank |= quint64(bitsOf(blank)) << shift;
        c.digit |= quint64(bitsOf(digit)) << shift;
        c.ident |= quint64(bitsOf(ident)) << shift;
        c.stop |= quint64(bitsOf(stops)) << shift;
        __m128i style
            = _mm_or_si128(_mm_and_si128(blank, blankStyle), _mm_andnot_si128(blank, otherStyle));
        char *to = styles + shift;
        if (shift < from) {
            const __m128i before = _mm_cmplt_epi8(offsets, _mm_set1_epi8(char(from - shift)));
            const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i *>(to));
            style = _mm_or_si128(_mm_and_si128(before, old), _mm_andnot_si128(before, style));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i *>(to), style);
    }
    return c;
}

// The bytes of a name of fewer than 32 bytes, 32 bytes from its start, and
// which of them belong to it.
struct NameBytes {
    __m128i bytes[2];
    __m128i inName[2];
};

// The caller makes sure that the 32 bytes from `at` lie in one page.
ZARVANE_UNCHECKED_READ inline NameBytes nameBytesAt(quintptr at, qsizetype length)
{
    const __m128i offsets = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const __m128i count = _mm_set1_epi8(char(length));
    NameBytes name {};
    for (int half = 0; half < 2; ++half) {
        name.bytes[half] = bytesAt(at + 16 * quintptr(half));
        name.inName[half]
            = _mm_cmplt_epi8(_mm_add_epi8(offsets, _mm_set1_epi8(char(16 * half))), count);
    }
    return name;
}

// Whether the name is the zero-padded catalogue word at `padded`.
inline bool sameWord(const NameBytes &name, const char *padded)
{
    const auto *word = reinterpret_cast<const __m128i *>(padded);
    // Inside the name the bytes must match, after it the word must end.
    const __m128i low
        = _mm_cmpeq_epi8(_mm_load_si128(word), _mm_and_si128(name.bytes[0], name.inName[0]));
    const __m128i high
        = _mm_cmpeq_epi8(_mm_load_si128(word + 1), _mm_and_si128(name.bytes[1], name.inName[1]));
    return bitsOf(_mm_and_si128(low, high)) == 0xffffu;
}

// The kind of a name (the catalogue word it is, or Identifier).
inline TGMLTokenKind kindOfName(const NameBytes &name, const KeywordTable &keywords)
{
    const __m128i low = _mm_and_si128(name.bytes[0], name.inName[0]);
    const __m128i high = _mm_and_si128(name.bytes[1], name.inName[1]);
    const quint32 word = keywords.slotWord(KeywordTable::mixName(quint64(_mm_cvtsi128_si64(low)),
        quint64(_mm_cvtsi128_si64(_mm_unpackhi_epi64(low, low))), quint64(_mm_cvtsi128_si64(high)),
        quint64(_mm_cvtsi128_si64(_mm_unpackhi_epi64(high, high)))));
    // Chosen without a branch: whether a name is a catalogue word is as
    // good as random.
    const auto found = quint8(-quint8(sameWord(name, keywords.paddedWord(word))));
    return TGMLTokenKind(
        (quint8(keywords.kindOfWord(word)) & found) | (quint8(TGMLTokenKind::Identifier) & ~found));
}

// The names of the group that begin or end before the first byte the token
// step must take, each looked up when its length can be a catalogue word's
// and drawn in its kind's style.
struct NameLookup {
    const uchar *p;
    char *styles;
    const KeywordTable &keywords;
    const StyleOfKind &styleOf;

    void name(qsizetype start, qsizetype end) const
    {
        const qsizetype length = end - start;
        if (quint64(length - keywords.shortest())
            > quint64(keywords.longest() - keywords.shortest()))
            return;
        const auto at = quintptr(p + start);
        if ((at & 4095) > 4096 - 32) {
            // The 32 bytes from the name would run into the next page.
            qsizetype scanned = 0;
            const TGMLTokenKind kind
                = keywords.ClassifyIdentifier(reinterpret_cast<const char *>(p + start), scanned);
            fillStylesExactly(styles + start, length, styleOf[quint8(kind)]);
            return;
        }
        const NameBytes name = nameBytesAt(at, length);
        // The style goes over the name's bytes whatever the kind, which
        // costs less than a branch on it; the 32 bytes from the name's
        // start lie within the line's styles and the room behind them.
        const __m128i style = _mm_set1_epi8(styleOf[quint8(kindOfName(name, keywords))]);
        for (int half = 0; half < 2; ++half) {
            auto *to = reinterpret_cast<__m128i *>(styles + start + 16 * qsizetype(half));
            const __m128i old = _mm_loadu_si128(to);
            _mm_storeu_si128(to,
                _mm_or_si128(_mm_and_si128(name.inName[half], style),
                    _mm_andnot_si128(name.inName[half], old)));
        }
    }
};

// The group of classes `c` from bit `from` on (see nameBitsOf): looks up
// its names up to the first byte the token step must take, whose bit is
// returned (64 if none).
inline int styleGroup(
    const GroupClasses &c, int from, qsizetype base, Carries &carry, const NameLookup &names)
{
    NameBits bits = nameBitsOf(c, from, carry);
    // An end first closes the name carried in.
    if (carry.nameStart >= 0 && bits.ends) {
        names.name(carry.nameStart, base + std::countr_zero(bits.ends));
        bits.ends &= bits.ends - 1;
        carry.nameStart = -1;
    }
    while (bits.starts) {
        const qsizetype start = base + std::countr_zero(bits.starts);
        bits.starts &= bits.starts - 1;
        if (!bits.ends) {
            carry.nameStart = start;
            break;
        }
        names.name(start, base + std::countr_zero(bits.ends));
        bits.ends &= bits.ends - 1;
    }
    return bits.stopBit;
}

// Code (what is not inside a string or a comment) from one position on, a
// group at a time; the last group classified is kept, for the code that
// follows a string or comment ending in it.
class CodeStyler {
public:
    // `names` stays apart: the lookups it calls then cannot touch the
    // group kept here, which can stay in registers.
    explicit CodeStyler(const NameLookup &names)
        : m_p(names.p)
        , m_styles(names.styles)
        , m_blankStyle(_mm_set1_epi8(names.styleOf[quint8(TGMLTokenKind::Space)]))
        , m_otherStyle(_mm_set1_epi8(names.styleOf[quint8(TGMLTokenKind::Other)]))
        , m_names(names)
    {
    }

    // Styles the code from `i` on; returns the position of the first byte
    // the token step must take.
    Q_ALWAYS_INLINE qsizetype from(qsizetype i)
    {
        const auto at = quintptr(m_p + i);
        quintptr group = at & ~quintptr(63);
        int from = int(at & 63);
        Carries carry;
        for (;; group += 64, from = 0) {
            const auto base = qsizetype(group - quintptr(m_p));
            // Back in the group of the last stop, whose bytes from there on
            // have their styles already (the token step's are exact).
            if (group != m_classified) {
                m_classes = classesAt(group, from, m_styles + base, m_blankStyle, m_otherStyle);
                m_classified = group;
            }
            const int bit = styleGroup(m_classes, from, base, carry, m_names);
            if (bit < 64)
                return base + bit;
        }
    }

    // A string, a comment, a "/" or a block comment's body at `i`.
    bool token(qsizetype &i, TGMLRange &range) const
    {
        return styleToken(m_p, i, range, m_names.keywords, m_styles, m_names.styleOf);
    }

private:
    const uchar *m_p;
    char *m_styles;
    __m128i m_blankStyle;
    __m128i m_otherStyle;
    const NameLookup &m_names;
    quintptr m_classified = 0; // the group m_classes holds (none at first)
    GroupClasses m_classes;
};

// Consecutive lines (see styleLinesWith). The group's bytes past a line's
// zero keep the styles their class gave them, as a fresh classification
// would give them again.
template <typename LineDone>
inline void styleLines(const uchar *p, qsizetype from, TGMLRange &range,
    const KeywordTable &keywords, char *styles, const StyleOfKind &styleOf, LineDone &&lineDone)
{
    const NameLookup names { p, styles, keywords, styleOf };
    CodeStyler code(names);
    styleLinesWith(code, p, from, range, lineDone);
}

} // namespace simd
#endif

// Consecutive lines of the buffer at `p`, each ending with a zero, the
// first starting at `from`, each styled as it would be alone (a line's
// styles do not depend on the lines around it), their styles going to the
// same offsets of `styles`. After each line,
// `lineDone(end, range)` gets the position of its zero and the range after
// it, and returns where the next line starts (past the zero), or -1 to
// stop. It may write the styles of the bytes from the zero up to that
// start, but none beyond it.
template <typename LineDone>
inline void styleWholeLines(const LineStyling &how, const uchar *p, qsizetype from,
    TGMLRange &range, char *styles, LineDone &&lineDone)
{
    const KeywordTable &keywords = how.keywords;
    const StyleOfKind &styleOf = how.styleOf;
    if (namesDrawnAsOthers(styleOf)) {
#if ZARVANE_WIDE_STYLER
        if (how.level == Level::Avx512) {
            wide::styleLines(p, from, range, keywords, styles, styleOf, lineDone);
            return;
        }
#endif
#if defined(__SSE2__)
        if (how.level != Level::Portable) {
            simd::styleLines(p, from, range, keywords, styles, styleOf, lineDone);
            return;
        }
#endif
    }
    for (qsizetype i = from; i >= 0;) {
        // Scanned first: the range handed on is the one after the line.
        const qsizetype end = i + styleTokens(p + i, range, keywords, styles + i, styleOf);
        i = lineDone(end, range);
    }
}

// The line's styles as the scanner uses them: a run of one line.
inline qsizetype styleWholeLine(
    const LineStyling &how, const uchar *p, TGMLRange &range, char *styles)
{
    qsizetype zero = 0;
    styleWholeLines(how, p, 0, range, styles, [&zero](qsizetype end, TGMLRange) {
        zero = end;
        return qsizetype(-1);
    });
    return zero;
}

} // namespace zarvane::scan
