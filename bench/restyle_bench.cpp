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
        // No "*/" anywhere: the worst case, where "/*" on line 1 turns every
        // later line into comment.
        const QByteArray text = bench::gmlCorpus(kLines, false);
        editor.SendScintilla(Sci::SCI_ADDTEXT, (unsigned long)text.size(), text.constData());
        editor.show();
        styleVisible();
    }
    long send(unsigned int m, unsigned long w = 0, long l = 0)
    {
        return editor.SendScintilla(m, w, l);
    }
    double styledLines()
    {
        return double(send(Sci::SCI_LINEFROMPOSITION, send(Sci::SCI_GETENDSTYLED)));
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

// The worst case after "/*" on line 1: showing the end of the script, which
// needs every line from the edit on styled in the new range.
void BM_JumpToEndAfterOpeningComment(benchmark::State &state)
{
    ShownEditor e;
    for (auto _ : state) {
        state.PauseTiming();
        e.type(0, "/");
        e.type(1, "*");
        const double before = e.styledLines();
        state.ResumeTiming();
        e.send(Sci::SCI_COLOURISE, e.send(Sci::SCI_GETENDSTYLED), e.send(Sci::SCI_GETLENGTH));
        state.PauseTiming();
        state.counters["styled_before"] = before;
        state.counters["styled_after"] = e.styledLines();
        e.send(Sci::SCI_DELETERANGE, 0, 2);
        e.send(Sci::SCI_COLOURISE, e.send(Sci::SCI_GETENDSTYLED), e.send(Sci::SCI_GETLENGTH));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_JumpToEndAfterOpeningComment)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return zarvane::bench::runBenchmarks(argc, argv);
}
