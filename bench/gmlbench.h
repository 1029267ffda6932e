#pragma once

// Shared by the highlighter benchmarks: a generated GML corpus and a main()
// that gives QScintilla the QApplication it needs.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>

#include <random>

namespace zarvane::bench {

// A realistic mix: statements with keywords, built-in functions and
// variables, user names, numbers, strings, slashes, and block comments of
// one to five lines (unless left out). Lines end with LF; the same seed
// gives the same text.
inline QByteArray gmlCorpus(int lineCount, bool blockComments = true)
{
    static const char *code[] = {
        "if (x > 10 && place_free(x, y + 4)) {",
        "    hspeed = -hspeed; // bounce off the wall",
        "    draw_text(x, y, \"Score: \" + string(score));",
        "    var i; for (i = 0; i < instance_number(obj_enemy); i += 1) { speed += 0.5; }",
        "    show_message(\"Game over, your score was \" + string(score) + \".\");",
        "    my_counter = my_counter * 1.25 - sqrt(abs(dx * dx + dy * dy));",
        "}",
        "",
        "with (other) { instance_destroy(); }",
        "    if (keyboard_check(vk_left)) direction = 180; else direction = 0;",
        "    sound_play(snd_explosion); lives -= 1; alarm[0] = room_speed * 2;",
        "    draw_set_color(c_red); draw_rectangle(bbox_left, bbox_top, bbox_right, bbox_bottom, "
        "false);",
    };
    static const char *comment[] = {
        "/* Move the player towards the mouse, but never faster",
        "   than the speed limit set in the create event.",
        "   Written for the second level; see also obj_boss. */",
    };
    std::mt19937 random(12345);
    QByteArray text;
    int line = 0;
    while (line < lineCount) {
        if (blockComments && random() % 10 == 0) {
            const int n = std::min(int(random() % 5) + 1, lineCount - line);
            for (int i = 0; i < n; ++i, ++line) {
                text += i == 0 ? "/* Note on the code below" : comment[1];
                if (i == n - 1)
                    text += " */";
                text += '\n';
            }
            continue;
        }
        text += code[random() % std::size(code)];
        text += '\n';
        ++line;
    }
    return text;
}

inline int runBenchmarks(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace zarvane::bench
