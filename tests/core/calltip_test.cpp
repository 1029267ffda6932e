/*
 * Tests the call tip in two steps: callAtEnd finds, in text that ends at the caret, the innermost
 * open call of a catalogued function and which argument the caret is in, passing over strings and
 * comments; callTipParts then splits that function's catalogue tip into the text before the
 * current parameter, the parameter to show in bold and the text after it. Both run as tables of
 * cases.
 */
#include "completion/core/calltip.h"

#include <gtest/gtest.h>

namespace zarvane {
namespace {

using namespace Qt::StringLiterals;

TEST(CallTip, CallAtTheCaret)
{
    struct Case {
        QString text; // ends at the caret
        QString function; // "" when no call tip shows
        int argument;
    };
    // Arguments are counted by commas at the call's own depth, so in "draw_text(x, random(3), "
    // the closed inner call adds nothing and the caret is in argument 2; a call of a name outside
    // the catalogue, as my_script, is passed over for the known call around it.
    const Case cases[] = {
        { u"draw_text("_s, u"draw_text"_s, 0 },
        { u"draw_text(x, y"_s, u"draw_text"_s, 1 },
        { u"a = draw_text (x,"_s, u"draw_text"_s, 1 },
        { u"draw_text(x, random("_s, u"random"_s, 0 },
        { u"draw_text(x, random(3), "_s, u"draw_text"_s, 2 },
        { u"draw_text(x, my_script(1, 2"_s, u"draw_text"_s, 1 }, // innermost known call
        { u"draw_text(x, (a, b"_s, u"draw_text"_s, 1 },
        { u"draw_text(x, \"a,(b\", "_s, u"draw_text"_s, 2 },
        { u"draw_text(x, 'a,)b', "_s, u"draw_text"_s, 2 },
        { u"draw_text(x /* , ( */, "_s, u"draw_text"_s, 1 },
        { u"draw_text(x, // a, b\n y,"_s, u"draw_text"_s, 2 },
        { u"random(x) + abs("_s, u"abs"_s, 0 },
        { u"draw_text(x, y)"_s, u""_s, 0 },
        { u"draw_text(x, \"abc"_s, u""_s, 0 }, // inside a string
        { u"// draw_text("_s, u""_s, 0 }, // inside a comment
        { u"/* draw_text("_s, u""_s, 0 },
        { u"Draw_text("_s, u""_s, 0 }, // names are exact
        { u"my_draw_text("_s, u""_s, 0 },
        { u"("_s, u""_s, 0 },
    };
    for (const Case &c : cases) {
        const std::optional<CallContext> call = callAtEnd(c.text);
        // An empty function means no call tip: the parenthesis is closed, inside a string or
        // comment, or not after a catalogued name.
        if (c.function.isEmpty()) {
            EXPECT_FALSE(call) << c.text.toStdString();
            continue;
        }
        ASSERT_TRUE(call) << c.text.toStdString();
        EXPECT_EQ(call->row, catalogueRowOfName(c.function)) << c.text.toStdString();
        EXPECT_EQ(call->argument, c.argument) << c.text.toStdString();
        // openParen is an index into the text, which must land on the call's own "(".
        EXPECT_EQ(c.text.mid(call->openParen, 1), u"("_s);
    }
}

TEST(CallTip, BoldParameter)
{
    struct Case {
        QString function;
        int argument;
        CallTipParts parts;
    };
    // An argument past the last parameter gives the whole tip with empty bold and after parts,
    // while "..." stands for every argument from its place on, as argument 7 of external_call.
    const Case cases[] = {
        { u"draw_text"_s, 0, { u"draw_text("_s, u"x"_s, u", y, string)"_s } },
        { u"draw_text"_s, 2, { u"draw_text(x, y, "_s, u"string"_s, u")"_s } },
        { u"draw_text"_s, 3, { u"draw_text(x, y, string)"_s, {}, {} } }, // one too many
        { u"random"_s, 0, { u"random("_s, u"x"_s, u")"_s } },
        { u"show_info"_s, 0, { u"show_info()"_s, {}, {} } },
        { u"action_move"_s, 0, { u"action_move("_s, u"dir as string"_s, u", speed)"_s } },
        { u"external_call"_s, 7, { u"external_call(id,arg1,arg2,"_s, u"..."_s, u")"_s } },
        { u"sprite_replace"_s, 1,
            { u"sprite_replace(sprite,"_s, u"filename"_s,
                u",imgnumb,precise,transparent,videomem,loadonuse,xorig, yorig)"_s } },
        // Rows with trailing white space: the tip is trimmed, the name found.
        { u"joystick_direction"_s, 0, { u"joystick_direction("_s, u"id"_s, u")"_s } },
        { u"get_color"_s, 0, { u"get_color("_s, u"defaultcolor"_s, u")"_s } },
    };
    for (const Case &c : cases) {
        const int row = catalogueRowOfName(c.function);
        ASSERT_GE(row, 0) << c.function.toStdString();
        EXPECT_EQ(callTipParts(row, c.argument), c.parts)
            << c.function.toStdString() << " " << c.argument;
    }
    // A row of -1 gives empty parts.
    EXPECT_EQ(callTipParts(-1, 0), CallTipParts {});
}

} // namespace
} // namespace zarvane
