#pragma once

#include <QtGlobal>

#include <array>

namespace zarvane {

// The two character tables that identifier scanning and keyword hashing read,
// indexed by byte value. They are filled once, at compile time, and shared by
// every scanner.
struct CharTables {
    // True exactly for "0" to "9", "A" to "Z", "_" and "a" to "z".
    std::array<bool, 256> IsIdentChar {};
    // A letter's weight in a keyword hash: "A".."Z" 1..26, "a".."z" 2..27,
    // everything else (digits and "_" included) 0.
    std::array<qint32, 256> CharHashValue {};
};

constexpr CharTables BuildCharTables()
{
    CharTables t;
    for (int c = 0; c < 256; ++c) {
        const bool upper = c >= 'A' && c <= 'Z';
        const bool lower = c >= 'a' && c <= 'z';
        const bool digit = c >= '0' && c <= '9';
        t.IsIdentChar[c] = upper || lower || digit || c == '_';
        t.CharHashValue[c] = upper ? c - 64 : lower ? c - 95 : 0;
    }
    return t;
}

inline constexpr CharTables gmlCharTables = BuildCharTables();

} // namespace zarvane
