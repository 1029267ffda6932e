#pragma once

// The scanner's byte tables, and the searches for the ends of the long
// token bodies on a zero-terminated line: a string body, a block comment
// body and a line comment. Every search stops at the line's zero at the
// latest. Also the comparison of an identifier with a catalogue word.
//
// With SSE2 the searches look at 16 bytes at a time; the scalar loops are the
// portable form and the reference the vector forms are tested against. The
// vector loads are aligned, and an aligned 16-byte block never straddles a
// page: a block that holds a byte of the line lies in a page that the line
// occupies, so reading the bytes around the line in that block cannot fault.
// A search reads no block after the first one that holds a stop, and the zero
// is a stop for every search, so no block past the zero's is read.

#include "highlighter/core/chartables.h"

#include <QtGlobal>

#include <array>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Bytes read around a line on purpose (see above) are outside the line's
// buffer as far as AddressSanitizer knows; the few loads that do so are left
// out of its checks.
#if defined(__GNUC__)
#define ZARVANE_UNCHECKED_READ __attribute__((no_sanitize_address))
#else
#define ZARVANE_UNCHECKED_READ
#endif

namespace zarvane::scan {

// What a byte starts when a token begins with it.
enum Starts : quint8 {
    LineEnd, // the zero that ends the line
    Lf,
    Cr,
    Blank, // any other byte from 1 to 32
    Quote,
    Slash,
    Word, // a letter or "_"
    Single, // anything else: digits, operators, bytes 128 to 255
};

struct Tables {
    std::array<Starts, 256> starts {};
    // An identifier character's weight in the keyword hash, -1 for any byte
    // that ends an identifier.
    std::array<qint16, 256> weight {};
    // Bytes that stop a string body or a block comment body: the line's end,
    // a line break, and the byte that may close the construct.
    std::array<bool, 256> stringStops {};
    std::array<bool, 256> commentStops {};
    std::array<bool, 256> lineCommentStops {};
    // For a UTF-8 lead byte, how many continuation bytes its character has.
    std::array<quint8, 256> continuations {};
};

constexpr Tables buildTables()
{
    Tables t;
    for (int c = 0; c < 256; ++c) {
        const bool ident = gmlCharTables.IsIdentChar[c];
        t.weight[c] = ident ? qint16(gmlCharTables.CharHashValue[c]) : qint16(-1);
        t.starts[c] = c == 0                   ? LineEnd
            : c == '\n'                        ? Lf
            : c == '\r'                        ? Cr
            : c <= 32                          ? Blank
            : c == '"'                         ? Quote
            : c == '/'                         ? Slash
            : ident && !(c >= '0' && c <= '9') ? Word
                                               : Single;
        t.stringStops[c] = t.commentStops[c] = t.lineCommentStops[c]
            = c == 0 || c == '\r' || c == '\n';
        t.continuations[c] = c < 0xc0 ? 0 : c < 0xe0 ? 1 : c < 0xf0 ? 2 : c < 0xf8 ? 3 : 0;
    }
    t.stringStops['"'] = true;
    t.commentStops['*'] = true;
    return t;
}

inline constexpr Tables kTables = buildTables();

// The portable searches: each returns the position of the first byte from
// `i` on that ends the run.
namespace scalar {

inline qsizetype stopIn(const std::array<bool, 256> &stops, const uchar *p, qsizetype i)
{
    while (!stops[p[i]])
        ++i;
    return i;
}

inline qsizetype stringBodyEnd(const uchar *p, qsizetype i)
{
    return stopIn(kTables.stringStops, p, i);
}

inline qsizetype commentBodyEnd(const uchar *p, qsizetype i)
{
    return stopIn(kTables.commentStops, p, i);
}

inline qsizetype lineCommentEnd(const uchar *p, qsizetype i)
{
    return stopIn(kTables.lineCommentStops, p, i);
}

// Whether the `length` bytes at `start` (at most 31) are the word at
// `padded`, a word followed by zeros up to 32 bytes: the same bytes, and the
// word no longer.
inline bool equalsPadded(const char *padded, const char *start, qsizetype length)
{
    for (qsizetype i = 0; i < length; ++i) {
        if (padded[i] != start[i])
            return false;
    }
    return padded[length] == 0;
}

} // namespace scalar

#if defined(__SSE2__)
namespace simd {

// The aligned block at `address`; it may hold bytes before the line's start
// or after its zero.
ZARVANE_UNCHECKED_READ inline __m128i blockAt(quintptr address)
{
    return _mm_load_si128(reinterpret_cast<const __m128i *>(address));
}

// The 16 bytes from `address`, which the caller has made sure lie in one
// page.
ZARVANE_UNCHECKED_READ inline __m128i bytesAt(quintptr address)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(address));
}

inline __m128i bytesEqual(__m128i v, char c)
{
    return _mm_cmpeq_epi8(v, _mm_set1_epi8(c));
}

// The bytes from `low` to `low + count - 1`: shifted so that the range starts
// at the bottom of the signed bytes, one signed comparison tells them apart.
inline __m128i bytesIn(__m128i v, int low, int count)
{
    const __m128i shifted = _mm_add_epi8(v, _mm_set1_epi8(char(quint8(128 - low))));
    return _mm_cmplt_epi8(shifted, _mm_set1_epi8(char(quint8(128 + count))));
}

inline uint bitsOf(__m128i bytes)
{
    return uint(_mm_movemask_epi8(bytes));
}

// The first byte from `i` on whose bit `stopBits(block)` sets, one aligned
// block at a time; the first block's bits before `i` are dropped.
template <typename StopBits>
inline qsizetype firstStop(const uchar *p, qsizetype i, StopBits stopBits)
{
    const auto at = quintptr(p + i);
    quintptr block = at & ~quintptr(15);
    uint bits = stopBits(blockAt(block)) >> (at & 15);
    if (bits)
        return i + std::countr_zero(bits);
    for (;;) {
        block += 16;
        bits = stopBits(blockAt(block));
        if (bits)
            return qsizetype(block - quintptr(p)) + std::countr_zero(bits);
    }
}

// The zero, CR and LF, with which every body below ends.
inline __m128i lineEnds(__m128i v)
{
    return _mm_or_si128(
        _mm_or_si128(bytesEqual(v, '\0'), bytesEqual(v, '\r')), bytesEqual(v, '\n'));
}

inline qsizetype stringBodyEnd(const uchar *p, qsizetype i)
{
    return firstStop(
        p, i, [](__m128i v) { return bitsOf(_mm_or_si128(lineEnds(v), bytesEqual(v, '"'))); });
}

inline qsizetype commentBodyEnd(const uchar *p, qsizetype i)
{
    return firstStop(
        p, i, [](__m128i v) { return bitsOf(_mm_or_si128(lineEnds(v), bytesEqual(v, '*'))); });
}

inline qsizetype lineCommentEnd(const uchar *p, qsizetype i)
{
    return firstStop(p, i, [](__m128i v) { return bitsOf(lineEnds(v)); });
}

// Compares 32 bytes at once when the 32 bytes from `start` stay in its
// page, which leaves out only the last 31 bytes of each page (pages are
// 4 KiB or a multiple of it, so a 4 KiB boundary is never crossed).
inline bool equalsPadded(const char *padded, const char *start, qsizetype length)
{
    const auto at = quintptr(start);
    if ((at & 4095) > 4096 - 32)
        return scalar::equalsPadded(padded, start, length);
    const auto *word = reinterpret_cast<const __m128i *>(padded);
    const __m128i low = _mm_load_si128(word);
    const __m128i high = _mm_load_si128(word + 1);
    const uint same = bitsOf(_mm_cmpeq_epi8(bytesAt(at), low))
        | bitsOf(_mm_cmpeq_epi8(bytesAt(at + 16), high)) << 16;
    const uint zeros = bitsOf(_mm_cmpeq_epi8(low, _mm_setzero_si128()))
        | bitsOf(_mm_cmpeq_epi8(high, _mm_setzero_si128())) << 16;
    // The same bytes below `length`, nothing but zeros in the word from there.
    const uint below = (1u << length) - 1;
    return ((same & below) | (zeros & ~below)) == ~0u;
}

} // namespace simd

// The searches the scanner uses.
namespace ends = simd;
#else
namespace ends = scalar;
#endif

} // namespace zarvane::scan
