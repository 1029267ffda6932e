#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace zarvane {

// True for the characters a word is made of: letters, digits and "_".
// Anything else (blanks, operators, commas, the end characters) ends it.
bool isWordCharacter(QChar c);

// True for the end characters: typed while the pop-up is open, they complete
// and are then written.
bool isEndOfTokenChar(QChar c);

// The word before `caret` (a character index into `line`): the run of word
// characters directly before it. Empty at the start of the line, directly
// behind any other character, or beyond the line's end.
QString currentWord(QStringView line, qsizetype caret);

// True when `item` begins with `word`, the letters A-Z and a-z counting as
// equal and every other character compared exactly.
bool matchesWord(QStringView item, QStringView word);

// The catalogue rows (0-based) whose shown text matches `word`, in
// catalogue order; an empty word matches all of them.
QList<int> matchingRows(QStringView word);

// The text that completing the catalogue row `row` writes, white space
// included; empty for a row outside the catalogue.
QString insertTextForRow(int row);

} // namespace zarvane
