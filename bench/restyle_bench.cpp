// What one keystroke costs the highlighter in a 200,000-line script: typing
// "/*" on the first line turns every later line into comment, typing "*/"
// turns them back. Each keystroke is followed by the styling Scintilla asks
// for before it draws: from the edit to the last visible line.

#include "gmlbench.h"

#include "highlighter/gui/gmllexer.h"

#include <Qsci/qsciscintilla.h>

#include <chrono>

namespace {

using namespace zarvane;
using Sci = QsciScintillaBase;
using Clock = std::chrono::steady_clock;

constexpr int kLines = 200000;

struct ShownEditor {
    QsciScintilla editor;

    ShownEditor()
    {
        editor.resize(640, 480);
        installGmlHighlighter(editor);
        const QByteArray text = bench::gmlCorpus(kLines);
        editor.SendScintilla(Sci::SCI_ADDTEXT, (unsigned long)text.size(), text.constData());
        editor.show();
        styleVisible();
    }
    long send(unsigned int m, unsigned long w = 0, long l = 0)
    {
        return editor.SendScintilla(m, w, l);
    }
    // The request Scintilla makes before painting the visible lines.
    void styleVisible()
    {
        const long last = send(Sci::SCI_GETFIRSTVISIBLELINE) + send(Sci::SCI_LINESONSCREEN) + 1;
        const long end = last >= send(Sci::SCI_GETLINECOUNT)
            ? send(Sci::SCI_GETLENGTH)
            : send(Sci::SCI_POSITIONFROMLINE, last);
        send(Sci::SCI_COLOURISE, send(Sci::SCI_GETENDSTYLED), end);
    }
    // Seconds for one typed character and the styling that follows it.
    double type(long position, const char *character)
    {
        const auto start = Clock::now();
        editor.SendScintilla(Sci::SCI_INSERTTEXT, position, character);
        styleVisible();
        return std::chrono::duration<double>(Clock::now() - start).count();
    }
};

// Four keystrokes per iteration, "/", "*", "*", "/"; the counters give the
// mean time of each, and the iteration time is their sum.
void BM_KeystrokeRestyle(benchmark::State &state)
{
    ShownEditor e;
    double each[4] = {};
    for (auto _ : state) {
        double total = 0;
        const char *keys[] = { "/", "*", "*", "/" };
        for (int k = 0; k < 4; ++k) {
            const double t = e.type(k, keys[k]);
            each[k] += t;
            total += t;
        }
        state.SetIterationTime(total);
        e.send(Sci::SCI_DELETERANGE, 0, 4);
        e.styleVisible();
    }
    const char *names[] = { "open_slash_ms", "open_star_ms", "close_star_ms", "close_slash_ms" };
    for (int k = 0; k < 4; ++k)
        state.counters[names[k]] = each[k] * 1000.0 / double(state.iterations());
}
BENCHMARK(BM_KeystrokeRestyle)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same keystrokes with a real repaint of the editor after each.
void BM_KeystrokeRepaint(benchmark::State &state)
{
    ShownEditor e;
    for (auto _ : state) {
        const char *keys[] = { "/", "*", "*", "/" };
        for (int k = 0; k < 4; ++k) {
            e.editor.SendScintilla(Sci::SCI_INSERTTEXT, k, keys[k]);
            e.editor.viewport()->repaint();
        }
        state.PauseTiming();
        // Shows that the repaint did ask for styling: the lines styled.
        state.counters["styled_lines"]
            = double(e.send(Sci::SCI_LINEFROMPOSITION, e.send(Sci::SCI_GETENDSTYLED)));
        e.send(Sci::SCI_DELETERANGE, 0, 4);
        e.editor.viewport()->repaint();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_KeystrokeRepaint)->Unit(benchmark::kMicrosecond);

// The worst case after "/*" on line 1: jumping to the end of the script,
// which needs every line styled in the new range.
void BM_JumpToEndAfterOpeningComment(benchmark::State &state)
{
    ShownEditor e;
    for (auto _ : state) {
        state.PauseTiming();
        e.send(Sci::SCI_SETFIRSTVISIBLELINE, 0);
        e.type(0, "/");
        e.type(1, "*");
        state.ResumeTiming();
        e.send(Sci::SCI_SETFIRSTVISIBLELINE, kLines - 40);
        e.styleVisible();
        state.PauseTiming();
        state.counters["styled_lines"]
            = double(e.send(Sci::SCI_LINEFROMPOSITION, e.send(Sci::SCI_GETENDSTYLED)));
        e.send(Sci::SCI_DELETERANGE, 0, 2);
        e.styleVisible();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_JumpToEndAfterOpeningComment)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return zarvane::bench::runBenchmarks(argc, argv);
}
