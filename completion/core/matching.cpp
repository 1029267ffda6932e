/*
 * Matches the typed word against the completion catalogue as a prefix of each ItemList entry,
 * ignoring ASCII case, and maps a chosen row to its InsertList text. currentWord cuts out the word
 * that ends at the caret. matchingRows returns every row whose item starts with that word, and
 * insertTextForRow returns an empty string for a row out of range.
 */
#include "completion/core/matching.h"

#include "completion/core/catalogue.h"

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

// Only the ASCII letters fold; accented letters and everything else must
// match exactly, whatever Unicode says about their case.
char16_t foldAscii(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c - u'A' + u'a') : c;
}

} // namespace

bool isEndOfTokenChar(QChar c)
{
    return u"()[]."_s.contains(c);
}

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

QString currentWord(QStringView line, qsizetype caret)
{
    if (caret <= 0 || caret > line.size())
        return {};
    qsizetype start = caret;
    while (start > 0 && isWordCharacter(line[start - 1]))
        --start;
    // For "x = ran" with the caret at 7, the word is "ran"; a caret at 0 or past the line gives an
    // empty word.
    return line.mid(start, caret - start).toString();
}

bool matchesWord(QStringView item, QStringView word)
{
    // An item shorter than the word never matches, and an empty word matches every item.
    if (word.size() > item.size())
        return false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (foldAscii(item[i].unicode()) != foldAscii(word[i].unicode()))
            return false;
    }
    return true;
}

QList<int> matchingRows(QStringView word)
{
    QList<int> rows;
    const QStringList &items = ItemList();
    for (int row = 0; row < items.size(); ++row) {
        if (matchesWord(items[row], word))
            rows.append(row);
    }
    return rows;
}

QString insertTextForRow(int row)
{
    const QStringList &inserts = InsertList();
    return (row >= 0 && row < inserts.size()) ? inserts[row] : QString();
}

} // namespace zarvane
