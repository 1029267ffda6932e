/*
 * Tests checkLineInput, which sorts go-to-line text, for a given line count, into Incomplete, Line
 * or Refused. Empty text is Incomplete. Only plain ASCII digits with no leading zero, sign or
 * blank, naming a line from 1 to lineCount, give Line. Anything else is Refused, including a
 * number too large to fit.
 */
#include "editor/linenumberinput.h"

#include <gtest/gtest.h>

#include <QString>

namespace zarvane {
namespace {

using namespace Qt::StringLiterals;

TEST(LineNumberInput, TakesOnlyLinesOfTheDocument)
{
    struct Case {
        QString text;
        int lineCount;
        LineInput expected;
    };
    const Case cases[] = {
        { u""_s, 200, LineInput::Incomplete }, { u"1"_s, 200, LineInput::Line },
        { u"200"_s, 200, LineInput::Line }, { u"201"_s, 200, LineInput::Refused },
        { u"0"_s, 200, LineInput::Refused }, { u"07"_s, 200, LineInput::Refused },
        { u"-1"_s, 200, LineInput::Refused }, { u"1a"_s, 200, LineInput::Refused },
        { u" 5"_s, 200, LineInput::Refused },
        { u"99999999999999999999"_s, 200, LineInput::Refused }, // no overflow
        { u"1"_s, 1, LineInput::Line },
        { u"\u0663"_s, 200, LineInput::Refused }, // an Arabic-Indic three
    };
    for (const Case &c : cases)
        EXPECT_EQ(checkLineInput(c.text, c.lineCount), c.expected) << c.text.toStdString();
}

} // namespace
} // namespace zarvane
