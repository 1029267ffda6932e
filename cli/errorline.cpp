/*
 * Turns text into one line for standard error: line breaks, tabs, other control characters and
 * bytes reported by escapedByteAt become backslash escapes, and every other character is copied
 * unchanged.
 */
#include "cli/errorline.h"

#include "editor/filenames.h"

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

QString hexEscape(int byte)
{
    // Uppercase and padded to two digits: 1 becomes "\x01" and 233 becomes "\xE9".
    return u"\\x"_s + QString::number(byte, 16).toUpper().rightJustified(2, u'0');
}

} // namespace

QString oneLine(const QString &text)
{
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\n')
            line += u"\\n"_s;
        else if (c == u'\r')
            line += u"\\r"_s;
        else if (c == u'\t')
            line += u"\\t"_s;
        else if (c < 0x20 || c == 0x7F)
            line += hexEscape(c);
        else if (const int byte = escapedByteAt(text, i); byte >= 0)
            line += hexEscape(byte);
        else
            line += text[i];
    }
    return line;
}

} // namespace zarvane
