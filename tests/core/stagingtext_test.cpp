/*
 * Tests three helpers for building action text. StagingText joins lines with CR LF, and its start
 * text decides whether breaks come before or after each line. fontStyleWord names a font's style
 * flags, and colourNumber packs red, green and blue into one number, with hex colours parsed into
 * that form.
 */
#include "actions/core/stagingtext.h"
#include "common/fontchoice.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace zarvane;

TEST(StagingText, AppendsAfterOrBeforeTheLineBreak)
{
    struct Case {
        QString start;
        QStringList lines;
        QString expected;
    };
    // A start text that already ends in CR LF acts like an empty one: each line is followed by CR
    // LF rather than preceded by it.
    const Case cases[] = {
        // An empty first part: every line, the last included, ends with CR LF.
        { "", { "a", "b" }, "a\r\nb\r\n" },
        // A non-empty first part: lines separated by CR LF, none at the end.
        { "with(other) ", { "{", "}" }, "with(other) \r\n{\r\n}" },
        { "x", {}, "x" },
        { "x\r\n", { "y" }, "x\r\ny\r\n" },
        { "", { "" }, "\r\n" },
    };
    for (const Case &c : cases) {
        StagingText text(c.start);
        for (const QString &line : c.lines)
            text.appendLine(line);
        // A failure prints the start text, the only field that tells the cases apart.
        EXPECT_EQ(text.text(), c.expected) << c.start.toStdString();
    }
}

TEST(FontStyleWord, BuiltInTheStatedOrder)
{
    struct Case {
        bool bold, italic, underline, strikeout;
        const char *word;
    };
    // fs_bold and fs_italic lead, or fs_normal when neither is set. Underline and then strikeout
    // follow, joined with plus signs.
    const Case cases[] = {
        { false, false, false, false, "fs_normal" },
        { true, false, false, false, "fs_bold" },
        { false, true, false, false, "fs_italic" },
        { true, true, false, false, "fs_bold+fs_italic" },
        { false, false, true, false, "fs_normal+fs_underline" },
        { true, false, true, false, "fs_bold+fs_underline" },
        { true, true, true, true, "fs_bold+fs_italic+fs_underline+fs_strikeout" },
        { false, false, false, true, "fs_normal+fs_strikeout" },
    };
    for (const Case &c : cases) {
        FontSpec font;
        font.bold = c.bold;
        font.italic = c.italic;
        font.underline = c.underline;
        font.strikeout = c.strikeout;
        EXPECT_EQ(fontStyleWord(font), QString::fromLatin1(c.word));
    }
}

TEST(ColourNumber, IsRPlus256GPlus65536B)
{
    // Red is the low byte and blue the high one, so pure blue, 255 times 65536, gives 16711680.
    EXPECT_EQ(colourNumber(rgb(255, 255, 255)), 16777215u);
    EXPECT_EQ(colourNumber(rgb(255, 0, 0)), 255u);
    EXPECT_EQ(colourNumber(rgb(0, 0, 255)), 16711680u);
    EXPECT_EQ(colourNumber(rgb(0, 0, 0)), 0u);
    // Parsing needs the leading hash and hex digits. Without either, the result tests false.
    EXPECT_EQ(parseHexColour("#00FF00"), rgb(0, 255, 0));
    EXPECT_FALSE(parseHexColour("00FF00"));
    EXPECT_FALSE(parseHexColour("#GG0000"));
}
