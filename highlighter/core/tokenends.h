#pragma once

// Where the body of a token ends on a zero-terminated line: a run of blanks,
// an identifier (with its keyword hash), a string body, a block comment body
// and a line comment. Every search stops at the line's zero at the latest.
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

inline qsizetype blankRunEnd(const uchar *p, qsizetype i)
{
    while (uint(p[i]) - 1u < 32u)
        ++i;
    return i;
}

// Also sums the weights of the identifier's characters into `hash`.
inline qsizetype identifierEnd(const uchar *p, qsizetype i, qint64 &hash)
{
    hash = 0;
    for (int w; (w = kTables.weight[p[i]]) >= 0; ++i)
        hash += w;
    return i;
}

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

// Whether the `length` bytes at `start` are the word at `padded`, a word
// of that length followed by zeros up to 32 bytes.
inline bool equalsPadded(const char *padded, const char *start, qsizetype length)
{
    for (qsizetype i = 0; i < length; ++i) {
        if (padded[i] != start[i])
            return false;
    }
    return true;
}

} // namespace scalar

#if defined(__SSE2__)
namespace simd {

// The aligned block at `address`. It may hold bytes before the line's start
// or after its zero, which AddressSanitizer would count as reads outside the
// line's buffer; they are safe for the reason above, so this one load is
// left out of its checks.
#if defined(__GNUC__)
__attribute__((no_sanitize_address))
#endif
inline __m128i
blockAt(quintptr address)
{
    return _mm_load_si128(reinterpret_cast<const __m128i *>(address));
}

// The 16 bytes from `address`, which the caller has made sure lie in one
// page; not checked for the same reason.
#if defined(__GNUC__)
__attribute__((no_sanitize_address))
#endif
inline __m128i
bytesAt(quintptr address)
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

inline qsizetype blankRunEnd(const uchar *p, qsizetype i)
{
    return firstStop(p, i, [](__m128i v) { return ~bitsOf(bytesIn(v, 1, 32)) & 0xffffu; });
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

// 0xff for the bytes of a block from `from` up to `to` (not included).
inline __m128i window(uint from, uint to)
{
    alignas(16) static constexpr std::array<quint8, 48> edges
        = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
              0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff };
    const __m128i fromOn
        = _mm_loadu_si128(reinterpret_cast<const __m128i *>(edges.data() + 16 - from));
    const __m128i beforeTo
        = _mm_loadu_si128(reinterpret_cast<const __m128i *>(edges.data() + 32 - to));
    return _mm_and_si128(fromOn, beforeTo);
}

// Identifier characters, and their weights in the keyword hash: "A".."Z"
// weigh 1..26 and "a".."z" 2..27, that is the low five bits plus one for a
// lower case letter; digits and "_" weigh nothing.
struct IdentifierBytes {
    uint stops; // a bit for each byte that is not an identifier character
    __m128i weights;

    explicit IdentifierBytes(__m128i v)
    {
        const __m128i letters = bytesIn(_mm_or_si128(v, _mm_set1_epi8(0x20)), 'a', 26);
        const __m128i ident
            = _mm_or_si128(_mm_or_si128(letters, bytesIn(v, '0', 10)), bytesEqual(v, '_'));
        stops = ~bitsOf(ident) & 0xffffu;
        const __m128i lower = bytesEqual(_mm_and_si128(v, _mm_set1_epi8(0x20)), 0x20);
        weights
            = _mm_and_si128(_mm_sub_epi8(_mm_and_si128(v, _mm_set1_epi8(0x1f)), lower), letters);
    }

    // Sums of absolute differences against zero add up the weights of the
    // bytes from `from` up to `to`, in two 64-bit halves.
    __m128i sum(uint from, uint to) const
    {
        return _mm_sad_epu8(_mm_and_si128(weights, window(from, to)), _mm_setzero_si128());
    }
};

inline qint64 total(__m128i sums)
{
    return _mm_cvtsi128_si64(sums) + _mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums));
}

// An identifier's end and the sum of its characters' weights. Most are
// shorter than 16 bytes, so the first look is at the 16 bytes from `i`
// when they stay in one page (then, like an aligned block, they cannot
// fault); the rest goes an aligned block at a time.
inline qsizetype identifierEnd(const uchar *p, qsizetype i, qint64 &hash)
{
    auto at = quintptr(p + i);
    __m128i sums = _mm_setzero_si128();
    if ((at & 4095) <= 4096 - 16) {
        const IdentifierBytes first(bytesAt(at));
        if (first.stops) {
            const uint length = std::countr_zero(first.stops);
            hash = total(first.sum(0, length));
            return i + length;
        }
        sums = first.sum(0, 16);
        at += 16;
    }
    quintptr block = at & ~quintptr(15);
    uint from = at & 15;
    for (;;) {
        const IdentifierBytes bytes(blockAt(block));
        const uint stops = bytes.stops & (0xffffu << from);
        const uint to = stops ? uint(std::countr_zero(stops)) : 16u;
        sums = _mm_add_epi64(sums, bytes.sum(from, to));
        if (stops) {
            hash = total(sums);
            return qsizetype(block - quintptr(p)) + to;
        }
        block += 16;
        from = 0;
    }
}

// Compares 32 bytes at once when the 32 bytes from `start` stay in its
// page, which leaves out only the last 31 bytes of each page.
inline bool equalsPadded(const char *padded, const char *start, qsizetype length)
{
    const auto at = quintptr(start);
    if ((at & 4095) > 4096 - 32)
        return scalar::equalsPadded(padded, start, length);
    const auto *word = reinterpret_cast<const __m128i *>(padded);
    const uint low = bitsOf(_mm_cmpeq_epi8(bytesAt(at), _mm_load_si128(word)));
    const uint high = bitsOf(_mm_cmpeq_epi8(bytesAt(at + 16), _mm_load_si128(word + 1)));
    // Every bit below `length` set: the bytes after the word do not count.
    return ((low | high << 16) | ~0u << length) == ~0u;
}

} // namespace simd

// The searches the scanner uses.
namespace ends = simd;
#else
namespace ends = scalar;
#endif

} // namespace zarvane::scan
