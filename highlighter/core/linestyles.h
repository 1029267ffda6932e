#pragma once

// What the whole-line stylers share: the style of each token kind, the room
// the style buffer needs, exact fills, the token step for what the byte
// classes leave to it, and which of the stylers this machine can run.

#include "highlighter/core/scancore.h"

#include <array>
#include <bit>
#include <cstring>

namespace zarvane::scan {

// The style of each token kind, by ordinal.
using StyleOfKind = std::array<char, gmlTokenKindCount>;

// What the style buffer must hold around the line: its own style bytes may
// be written up to this many bytes beyond the line's zero (bytes that the
// caller overwrites afterwards), and rewritten unchanged up to this many
// bytes before its start.
inline constexpr qsizetype kStyleRoom = 64;

// The whole-line stylers, from the one every machine runs to the widest.
enum class Level : quint8 {
    Portable, // token by token
    Sse2, // 64-byte groups classified 16 bytes at a time
    Avx512, // 64-byte groups classified at once, styles stored under masks
};

// The widest styler this machine (and its system) can run.
inline Level machineLevel()
{
#if defined(__x86_64__) && defined(__GNUC__)
    static const Level level = [] {
        // The features are known only once this has run, which a scanner
        // made before main (a static one) would otherwise come too early for.
        __builtin_cpu_init();
        const bool wide = __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl")
            && __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("bmi2");
        return wide ? Level::Avx512 : Level::Sse2;
    }();
    return level;
#elif defined(__SSE2__)
    return Level::Sse2;
#else
    return Level::Portable;
#endif
}

// How whole lines are styled: the catalogue, the style of each kind, and
// the styler, which the machine must be able to run (all give the same
// styles).
struct LineStyling {
    const KeywordTable &keywords;
    const StyleOfKind &styleOf;
    Level level;
};

// Exactly `length` style bytes (the bytes behind them keep their styles).
inline void fillStylesExactly(char *to, qsizetype length, char style)
{
    const quint64 eight = quint64(quint8(style)) * 0x0101010101010101ull;
    if (length >= 8) {
        for (qsizetype i = 0; i + 8 < length; i += 8)
            std::memcpy(to + i, &eight, 8);
        std::memcpy(to + length - 8, &eight, 8);
    } else if (length >= 4) {
        std::memcpy(to, &eight, 4);
        std::memcpy(to + length - 4, &eight, 4);
    } else if (length > 0) {
        to[0] = to[length / 2] = to[length - 1] = style;
    }
}

// One token from `i` (moved past it) drawn in its kind's style; false at
// the line's end. The group stylers hand strings, comments, "/" and block
// comments' bodies to this step.
Q_ALWAYS_INLINE bool styleToken(const uchar *p, qsizetype &i, TGMLRange &range,
    const KeywordTable &keywords, char *styles, const StyleOfKind &styleOf)
{
    const qsizetype start = i;
    const TGMLTokenKind kind = nextToken<true>(p, i, range, keywords);
    if (kind == TGMLTokenKind::LineEnd)
        return false;
    fillStylesExactly(styles + start, i - start, styleOf[quint8(kind)]);
    return true;
}

// The classes of the 64 bytes of an aligned group, one bit per byte.
struct GroupClasses {
    quint64 blank = 0; // 1 to 32, line breaks included
    quint64 digit = 0;
    quint64 ident = 0; // a letter, a digit or "_"
    quint64 stop = 0; // the zero, '"' and '/': left to the token step
};

// What a group hands on to the next: the classes of its last byte, and the
// start of a name that runs on into the next group (-1 if none).
struct Carries {
    quint64 ident = 0;
    quint64 leadingDigit = 0;
    qsizetype nameStart = -1;
};

// Where a group's names begin and end (the byte after the name), and its
// first byte that the token step must take (64 if none).
struct NameBits {
    quint64 starts = 0; // those before the stop only
    quint64 ends = 0; // the first may close the name carried in
    int stopBit = 64;
};

// The names of the group of classes `c` from bit `from` on (the bytes
// before it count as no class at all, so that whatever comes at `from`
// begins a token; the carries are then those of a fresh start). Starts and
// ends alternate; the carries are updated for the next group.
Q_ALWAYS_INLINE NameBits nameBitsOf(const GroupClasses &c, int from, Carries &carry)
{
    const quint64 live = ~quint64(0) << from;
    const quint64 ident = c.ident & live;
    const quint64 digit = c.digit & live;
    // Digits at the start of a run of identifier characters are single
    // characters ("10", "2x"); the name begins at the run's first letter.
    // Adding the run starts to the digits clears exactly those leading runs.
    const quint64 runStarts = ident & ~((ident << 1) | carry.ident);
    const quint64 leads = digit & (runStarts | carry.leadingDigit);
    const quint64 leading = ((digit + leads) ^ digit) & digit;
    const quint64 name = ident & ~leading;
    const quint64 nameBefore = (name << 1) | quint64(carry.nameStart >= 0);
    const quint64 stops = c.stop & live;
    NameBits bits;
    bits.stopBit = stops ? std::countr_zero(stops) : 64;
    const quint64 below = bits.stopBit == 64 ? ~quint64(0) : (quint64(1) << bits.stopBit) - 1;
    bits.starts = name & ~nameBefore & below;
    bits.ends = nameBefore & ~name;
    carry.ident = ident >> 63;
    carry.leadingDigit = leading >> 63;
    return bits;
}

// One line with a group styler `code`, from `i` on: its `from(i)` styles
// the code from `i` up to the first byte the token step must take, and
// `token(i, range)` is that step (false at the line's end). Gives the
// position where the line ends.
template <typename Code>
Q_ALWAYS_INLINE qsizetype styleLineWith(Code &code, const uchar *p, qsizetype i, TGMLRange &range)
{
    for (;;) {
        if (range != TGMLRange::BlockComment) {
            i = code.from(i);
            if (p[i] == 0) {
                // A string left open by a line break never outlives its line.
                range = TGMLRange::Normal;
                return i;
            }
        }
        // A string, a comment, a "/" or a block comment's body.
        if (!code.token(i, range))
            return i;
    }
}

// Consecutive lines with a group styler `code`. The styler outlives each
// line, so that the group holding one line's zero and the next line's start
// is classified once. See styleWholeLines for `lineDone`.
template <typename Code, typename LineDone>
Q_ALWAYS_INLINE void styleLinesWith(
    Code &code, const uchar *p, qsizetype i, TGMLRange &range, LineDone &lineDone)
{
    while (i >= 0) {
        // The line first: it leaves the range that lineDone is given.
        const qsizetype end = styleLineWith(code, p, i, range);
        i = lineDone(end, range);
    }
}

// Whether names are drawn like other characters, which the group stylers
// take for granted; otherwise the styles are filled token by token.
inline bool namesDrawnAsOthers(const StyleOfKind &styleOf)
{
    return styleOf[quint8(TGMLTokenKind::Identifier)] == styleOf[quint8(TGMLTokenKind::Other)];
}

} // namespace zarvane::scan
