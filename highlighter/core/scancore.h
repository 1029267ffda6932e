#pragma once

// The GML scanner's one token step, shared by the token-at-a-time interface
// and the whole-line scans. It is inline so that a loop over a line keeps
// the position and the range in registers.

#include "highlighter/core/chartables.h"
#include "highlighter/core/keywordtable.h"
#include "highlighter/core/tokenkind.h"

#include <array>

namespace zarvane {

// What one line hands on to the next: whether it ends inside an open block
// comment. InString never outlives the line that opened the string.
enum class TGMLRange : quint8 {
    Normal = 0,
    BlockComment,
    InString,
};

namespace scan {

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

// A block comment's body from `i`: up to and including "*/" (the range
// turns Normal), or up to the line's end or a line break (it stays open). A
// line break itself is a blank token of its own.
inline TGMLTokenKind commentBody(const uchar *p, qsizetype &i, TGMLRange &range)
{
    switch (p[i]) {
    case 0:
        return TGMLTokenKind::LineEnd;
    case '\n':
        ++i;
        return TGMLTokenKind::Space;
    case '\r':
        i += p[i + 1] == '\n' ? 2 : 1;
        return TGMLTokenKind::Space;
    }
    for (;;) {
        while (!kTables.commentStops[p[i]])
            ++i;
        if (p[i] != '*')
            return TGMLTokenKind::Comment; // the line ends inside the comment
        if (p[i + 1] == '/') {
            i += 2;
            range = TGMLRange::Normal;
            return TGMLTokenKind::Comment;
        }
        ++i;
    }
}

// The token that starts at `p[i]`: returns its kind and moves `i` past it,
// updating the range. With `mergeSingles`, a run of single-character tokens
// (digits, operators, other characters) comes back as one token of kind
// Other; each of them is drawn with the same attribute.
template <bool mergeSingles>
Q_ALWAYS_INLINE TGMLTokenKind nextToken(
    const uchar *p, qsizetype &i, TGMLRange &range, const KeywordTable &keywords)
{
    if (range == TGMLRange::BlockComment)
        return commentBody(p, i, range);
    // An InString left by the last token or line ends here: strings never
    // continue past their line.
    range = TGMLRange::Normal;
    switch (kTables.starts[p[i]]) {
    case LineEnd:
        return TGMLTokenKind::LineEnd;
    case Lf:
        ++i;
        return TGMLTokenKind::Space;
    case Cr:
        i += p[i + 1] == '\n' ? 2 : 1;
        return TGMLTokenKind::Space;
    case Blank:
        // A run of blanks and control characters, line breaks included.
        ++i;
        while (uint(p[i]) - 1u < 32u)
            ++i;
        return TGMLTokenKind::Space;
    case Quote:
        ++i;
        while (!kTables.stringStops[p[i]])
            ++i;
        if (p[i] == '"')
            ++i;
        else
            range = TGMLRange::InString;
        return TGMLTokenKind::String;
    case Slash:
        ++i;
        if (p[i] == '*') {
            // The search for "*/" starts at this "*", so "/*/" closes itself.
            range = TGMLRange::BlockComment;
            commentBody(p, i, range);
            return TGMLTokenKind::Comment;
        }
        if (p[i] == '/') {
            // "//" comments out the rest of the line, up to its line break;
            // the range stays Normal, so the next line is code again.
            while (!kTables.lineCommentStops[p[i]])
                ++i;
            return TGMLTokenKind::Comment;
        }
        return TGMLTokenKind::Identifier;
    case Word: {
        const qsizetype start = i;
        qint64 hash = 0;
        for (int w; (w = kTables.weight[p[i]]) >= 0; ++i)
            hash += w;
        return keywords.classify(reinterpret_cast<const char *>(p + start), i - start, hash);
    }
    case Single:
        break;
    }
    if constexpr (mergeSingles) {
        ++i;
        while (kTables.starts[p[i]] == Single)
            ++i;
    } else {
        // One whole UTF-8 character; continuation bytes are 0x80..0xBF, so
        // this never passes the zero. A stray continuation byte is alone.
        int more = kTables.continuations[p[i]];
        ++i;
        while (more-- > 0 && (p[i] & 0xc0) == 0x80)
            ++i;
    }
    return TGMLTokenKind::Other;
}

} // namespace scan
} // namespace zarvane
