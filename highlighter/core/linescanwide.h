#pragma once

// The whole-line styler for machines with AVX-512 (with its byte, word and
// quadword forms), chosen at run time: the same 64-byte aligned groups as the SSE2 styler,
// each classified with one load and a few comparisons straight into bit
// masks. Nothing is read back from the styles: a group's blank and other
// styles are kept in a register, the catalogue words among its names are
// merged into it under their masks, and each run of code is stored once,
// under the mask of its bytes. A name is loaded under the mask of its
// length, which cannot fault past the line's page.
//
// Every function that uses these instructions carries the target attribute,
// so the rest of the program keeps to the baseline.

#include "highlighter/core/linestyles.h"
#include "highlighter/core/tokenends.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define ZARVANE_WIDE_STYLER 1
#define ZARVANE_WIDE __attribute__((target("avx512f,avx512bw,avx512dq,avx512vl,bmi,bmi2")))
#else
#define ZARVANE_WIDE_STYLER 0
#endif

#if ZARVANE_WIDE_STYLER
namespace zarvane::scan::wide {

// The bytes of `v` from `low` to `low + count - 1`, and those equal to `c`.
ZARVANE_WIDE inline quint64 bytesIn(__m512i v, char low, char count)
{
    return _mm512_cmplt_epu8_mask(
        _mm512_sub_epi8(v, _mm512_set1_epi8(low)), _mm512_set1_epi8(count));
}

ZARVANE_WIDE inline quint64 bytesEqual(__m512i v, char c)
{
    return _mm512_cmpeq_epi8_mask(v, _mm512_set1_epi8(c));
}

// The classes of the aligned group, and the styles of its bytes as their
// class gives them (blank or not) in `styles`.
ZARVANE_WIDE ZARVANE_UNCHECKED_READ inline GroupClasses classesAt(
    quintptr group, __m512i &styles, __m512i blankStyle, __m512i otherStyle)
{
    const __m512i v = _mm512_load_si512(reinterpret_cast<const void *>(group));
    GroupClasses c;
    c.blank = bytesIn(v, 1, 32);
    c.digit = bytesIn(v, '0', 10);
    // Setting bit 5 folds the capitals onto the small letters.
    const quint64 letters = bytesIn(_mm512_or_si512(v, _mm512_set1_epi8(0x20)), 'a', 26);
    c.ident = letters | c.digit | bytesEqual(v, '_');
    c.stop = bytesEqual(v, '\0') | bytesEqual(v, '"') | bytesEqual(v, '/');
    styles = _mm512_mask_blend_epi8(c.blank, otherStyle, blankStyle);
    return c;
}

// The catalogue words among the names of the buffer at `p`.
struct NameStyles {
    const uchar *p;
    char *styles;
    const KeywordTable &keywords;
    const StyleOfKind &styleOf;

    // The name of `length` bytes at `start` (1 or more): all ones in
    // `found` if it is a catalogue word, whose style then is `style`.
    struct Lookup {
        quint64 found;
        char style;
    };
    ZARVANE_WIDE ZARVANE_UNCHECKED_READ Lookup lookup(qsizetype start, qsizetype length) const
    {
        // A name of 32 bytes or more takes its first 32, which no word
        // matches: every word ends with a zero before its 32nd byte.
        const __m256i name = _mm256_maskz_loadu_epi8(_bzhi_u32(~0u, uint(length)), p + start);
        // The four products of the mix at once, then their xor.
        const auto &f = KeywordTable::kMixFactors;
        const __m256i products = _mm256_mullo_epi64(
            name, _mm256_setr_epi64x(qint64(f[0]), qint64(f[1]), qint64(f[2]), qint64(f[3])));
        const __m128i half = _mm_xor_si128(
            _mm256_castsi256_si128(products), _mm256_extracti128_si256(products, 1));
        const quint32 word = keywords.slotWord(KeywordTable::mixProducts(
            quint64(_mm_cvtsi128_si64(_mm_xor_si128(half, _mm_unpackhi_epi64(half, half))))));
        const __m256i padded
            = _mm256_load_si256(reinterpret_cast<const __m256i *>(keywords.paddedWord(word)));
        const bool same = _mm256_cmpeq_epi8_mask(name, padded) == 0xffffffffu;
        return { quint64(0) - quint64(same), styleOf[quint8(keywords.kindOfWord(word))] };
    }

    // `styles` with the name from bit `startBit` of the group at `base`
    // drawn in its style if it is a catalogue word.
    ZARVANE_WIDE __m512i merged(__m512i styles, qsizetype base, int startBit, int length) const
    {
        const Lookup word = lookup(base + startBit, length);
        const quint64 bits = (_bzhi_u64(~quint64(0), uint(length)) << startBit) & word.found;
        return _mm512_mask_set1_epi8(styles, bits, word.style);
    }

    // A name that began in an earlier group and ends at bit `endBit` of the
    // group at `base`: its bytes in the earlier group were stored with it,
    // so a catalogue word's style is stored over all of it here; the bytes
    // in this group go into `groupStyles`, which is stored after it.
    ZARVANE_WIDE void carried(
        qsizetype start, qsizetype base, int endBit, __m512i &groupStyles) const
    {
        const qsizetype length = base + endBit - start;
        if (length >= kKeywordLengthLimit)
            return;
        const Lookup word = lookup(start, length);
        _mm256_mask_storeu_epi8(styles + start, _bzhi_u32(~0u, uint(length)) & quint32(word.found),
            _mm256_set1_epi8(word.style));
        groupStyles = _mm512_mask_set1_epi8(
            groupStyles, _bzhi_u64(~quint64(0), uint(endBit)) & word.found, word.style);
    }
};

// The group's code from bit `from` up to the first byte the token step must
// take (returned, 64 if none): its names merged into the group's styles,
// stored under the mask of those bytes.
ZARVANE_WIDE Q_ALWAYS_INLINE int styleGroup(const GroupClasses &c, __m512i styles, int from,
    qsizetype base, Carries &carry, const NameStyles &names)
{
    NameBits bits = nameBitsOf(c, from, carry);
    // An end first closes the name carried in.
    if (carry.nameStart >= 0 && bits.ends) {
        names.carried(carry.nameStart, base, std::countr_zero(bits.ends), styles);
        bits.ends &= bits.ends - 1;
        carry.nameStart = -1;
    }
    while (bits.starts) {
        const int startBit = std::countr_zero(bits.starts);
        bits.starts &= bits.starts - 1;
        if (!bits.ends) {
            carry.nameStart = base + startBit;
            break;
        }
        const int endBit = std::countr_zero(bits.ends);
        bits.ends &= bits.ends - 1;
        styles = names.merged(styles, base, startBit, endBit - startBit);
    }
    const quint64 code = (~quint64(0) << from) & _bzhi_u64(~quint64(0), uint(bits.stopBit));
    _mm512_mask_storeu_epi8(names.styles + base, code, styles);
    return bits.stopBit;
}

// The body of a string or a comment from `i`: its bytes up to the first
// line end, line break or `closing` byte are given `style` group by group as
// the search goes; returns the position of that byte. Like the code, the
// search reads no group past the zero's.
ZARVANE_WIDE ZARVANE_UNCHECKED_READ inline qsizetype styleBody(
    const uchar *p, qsizetype i, char *styles, __m512i style, char closing)
{
    const auto at = quintptr(p + i);
    quintptr group = at & ~quintptr(63);
    quint64 live = ~quint64(0) << (at & 63);
    for (;; group += 64, live = ~quint64(0)) {
        const __m512i v = _mm512_load_si512(reinterpret_cast<const void *>(group));
        const quint64 stops = (bytesEqual(v, '\0') | bytesEqual(v, '\r') | bytesEqual(v, '\n')
                                  | bytesEqual(v, closing))
            & live;
        const auto base = qsizetype(group - quintptr(p));
        // The bytes below the first stop, or all of them if there is none.
        _mm512_mask_storeu_epi8(styles + base, live & (_blsi_u64(stops) - 1), style);
        if (stops)
            return base + std::countr_zero(stops);
    }
}

// A block comment's body from `i`, not at a line end or break: up to and
// including "*/" (the range turns Normal), or up to the line's end or a
// line break (it stays open). Returns the position after it.
ZARVANE_WIDE inline qsizetype styleCommentBody(
    const uchar *p, qsizetype i, TGMLRange &range, char *styles, char style)
{
    for (const __m512i comment = _mm512_set1_epi8(style);;) {
        i = styleBody(p, i, styles, comment, '*');
        if (p[i] != '*')
            return i;
        styles[i] = style;
        ++i;
        if (p[i] == '/') {
            styles[i] = style;
            range = TGMLRange::Normal;
            return i + 1;
        }
    }
}

// The token at `i` that the code left to this step (a string, a comment or
// "/"), or a block comment's body; moves `i` past it, false at the line's
// end. The same tokens as the scanner's token step gives.
ZARVANE_WIDE inline bool styleToken(const uchar *p, qsizetype &i, TGMLRange &range,
    const KeywordTable &keywords, char *styles, const StyleOfKind &styleOf)
{
    const char comment = styleOf[quint8(TGMLTokenKind::Comment)];
    if (range == TGMLRange::BlockComment) {
        if (p[i] != 0 && p[i] != '\n' && p[i] != '\r') {
            i = styleCommentBody(p, i, range, styles, comment);
            return true;
        }
    } else if (p[i] == '"') {
        const char string = styleOf[quint8(TGMLTokenKind::String)];
        styles[i] = string;
        i = styleBody(p, i + 1, styles, _mm512_set1_epi8(string), '"');
        // A string left open by a line break never outlives its line.
        range = p[i] == '"' ? TGMLRange::Normal : TGMLRange::InString;
        if (p[i] == '"')
            styles[i++] = string;
        return true;
    } else if (p[i] == '/' && (p[i + 1] == '*' || p[i + 1] == '/')) {
        styles[i] = styles[i + 1] = comment;
        if (p[i + 1] == '/') {
            // Up to the line break; the next line is code again.
            range = TGMLRange::Normal;
            i = styleBody(p, i + 2, styles, _mm512_set1_epi8(comment), '\0');
            return true;
        }
        // The search for "*/" starts at this "*", so "/*/" closes itself.
        range = TGMLRange::BlockComment;
        i = styleCommentBody(p, i + 1, range, styles, comment);
        return true;
    }
    // A line break in a block comment, a lone "/", or the line's end.
    return scan::styleToken(p, i, range, keywords, styles, styleOf);
}

// Code from one position on, a group at a time; the last group classified
// is kept, for the code that follows a string or comment ending in it, or
// the next line's start.
class CodeStyler {
public:
    ZARVANE_WIDE explicit CodeStyler(const NameStyles &names)
        : m_p(names.p)
        , m_blankStyle(_mm512_set1_epi8(names.styleOf[quint8(TGMLTokenKind::Space)]))
        , m_otherStyle(_mm512_set1_epi8(names.styleOf[quint8(TGMLTokenKind::Other)]))
        , m_groupStyles(m_otherStyle)
        , m_names(names)
    {
    }

    // Styles the code from `i` on; returns the position of the first byte
    // the token step must take.
    ZARVANE_WIDE qsizetype from(qsizetype i)
    {
        const auto at = quintptr(m_p + i);
        quintptr group = at & ~quintptr(63);
        int from = int(at & 63);
        Carries carry;
        for (;; group += 64, from = 0) {
            if (group != m_classified) {
                m_classes = classesAt(group, m_groupStyles, m_blankStyle, m_otherStyle);
                m_classified = group;
            }
            const auto base = qsizetype(group - quintptr(m_p));
            const int bit = styleGroup(m_classes, m_groupStyles, from, base, carry, m_names);
            if (bit < 64)
                return base + bit;
        }
    }

    // A string, a comment, a "/" or a block comment's body at `i`.
    ZARVANE_WIDE bool token(qsizetype &i, TGMLRange &range) const
    {
        return styleToken(m_p, i, range, m_names.keywords, m_names.styles, m_names.styleOf);
    }

private:
    const uchar *m_p;
    __m512i m_blankStyle;
    __m512i m_otherStyle;
    __m512i m_groupStyles; // the styles of the group m_classes holds
    const NameStyles &m_names;
    quintptr m_classified = 0; // the group m_classes holds (none at first)
    GroupClasses m_classes;
};

// Consecutive lines (see styleLinesWith).
template <typename LineDone>
ZARVANE_WIDE void styleLines(const uchar *p, qsizetype from, TGMLRange &range,
    const KeywordTable &keywords, char *styles, const StyleOfKind &styleOf, LineDone &&lineDone)
{
    const NameStyles names { p, styles, keywords, styleOf };
    CodeStyler code(names);
    styleLinesWith(code, p, from, range, lineDone);
}

} // namespace zarvane::scan::wide
#endif
