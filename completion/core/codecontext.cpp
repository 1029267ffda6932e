/*
 * Decides whether the caret stands in code, for completion. skipStringOrComment jumps over one
 * string or comment and reports whether it is still open at the end. isCodeAtEnd scans the text
 * with it, then checks that the caret does not end a number.
 */
#include "completion/core/codecontext.h"

#include <QString>

namespace zarvane {

using namespace Qt::StringLiterals;

bool skipStringOrComment(QStringView text, qsizetype &i, bool &open)
{
    const QChar c = text[i];
    const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
    qsizetype end = -1;
    if (c == u'"' || c == u'\'') {
        end = i + 1;
        while (end < text.size() && text[end] != c && text[end] != u'\n')
            ++end;
        // A string cut off by a line break is not open; only one that reaches the end of the text
        // is.
        open = end == text.size();
        if (end < text.size() && text[end] == c)
            ++end;
    } else if (c == u'/' && next == u'/') {
        end = text.indexOf(u'\n', i);
        open = end < 0;
    } else if (c == u'/' && next == u'*') {
        end = text.indexOf(u"*/"_s, i + 2);
        open = end < 0;
        if (end >= 0)
            end += 2;
    } else {
        return false;
    }
    // An unclosed comment sends i to the end of the text; a line comment stops on its newline,
    // which the caller then steps over.
    i = end < 0 ? text.size() : end;
    return true;
}

namespace {

bool isNumberChar(QChar c)
{
    return c == u'_' || c == u'.' || (c.unicode() < 128 && c.isLetterOrNumber());
}

// The run of name characters and dots before the end is a number when it
// begins with a digit ("0.", "3.14") or follows "$" (hexadecimal).
bool endsInNumber(QStringView text)
{
    qsizetype start = text.size();
    while (start > 0 && isNumberChar(text[start - 1]))
        --start;
    if (start == text.size())
        return false;
    return text[start].isDigit() || (start > 0 && text[start - 1] == u'$');
}

} // namespace

bool isCodeAtEnd(QStringView text)
{
    for (qsizetype i = 0; i < text.size();) {
        bool open = false;
        if (skipStringOrComment(text, i, open)) {
            if (open)
                return false;
            continue;
        }
        ++i;
    }
    return !endsInNumber(text);
}

} // namespace zarvane
