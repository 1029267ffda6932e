#pragma once

// The GML scanner's one token step, shared by the token-at-a-time interface
// and the whole-line scans. It is inline so that a loop over a line keeps
// the position and the range in registers.

#include "highlighter/core/keywordtable.h"
#include "highlighter/core/tokenends.h"
#include "highlighter/core/tokenkind.h"

namespace zarvane {

// What one line hands on to the next: whether it ends inside an open block
// comment. InString never outlives the line that opened the string.
enum class TGMLRange : quint8 {
    Normal = 0,
    BlockComment,
    InString,
};

namespace scan {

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
        i = ends::commentBodyEnd(p, i);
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
        i = ends::stringBodyEnd(p, i + 1);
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
            i = ends::lineCommentEnd(p, i);
            return TGMLTokenKind::Comment;
        }
        return TGMLTokenKind::Identifier;
    case Word: {
        const qsizetype start = i;
        // Most identifiers and blank runs are a few bytes long: searching
        // for their ends 16 bytes at a time cost more than these loops.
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
