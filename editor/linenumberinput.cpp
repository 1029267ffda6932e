/*
 * Validates the Go to Line field digit by digit; refusing more than ten digits before summing
 * keeps the qint64 value far from overflow.
 */
#include "editor/linenumberinput.h"

namespace zarvane {

LineInput checkLineInput(QStringView text, int lineCount)
{
    if (text.isEmpty())
        return LineInput::Incomplete;
    if (text.front() == u'0' || text.size() > 10)
        return LineInput::Refused;
    qint64 value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return LineInput::Refused;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value <= lineCount ? LineInput::Line : LineInput::Refused;
}

} // namespace zarvane
