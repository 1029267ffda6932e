// One keystroke on a visible, very long line of a script opened in the main
// window, against the same keystroke in a script of the same size made of
// ordinary lines (the anchor), in the same run and alternating the two. A
// keystroke is the key press and release through the editor's own key
// handling, the events they leave queued, and a synchronous repaint of the
// editor. The caret stands at the start of the text or at its end (the end
// of the long line, where the caret's column is largest). The counters give
// the mean milliseconds of each, in wall-clock and in thread CPU time (the
// machine may be shared), and their ratio.

#include "gmlbench.h"

#include "app/gui/filecommands.h"
#include "app/gui/mainwindow.h"

#include <Qsci/qsciscintilla.h>

#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <ctime>
#include <utility>

namespace {

using namespace zarvane;
using Clock = std::chrono::steady_clock;

// The corpus's statements joined by blanks into one line of `bytes` bytes. Its one "//" comment is
// dropped, since a line comment would make the rest of the line a single token.
QByteArray longLine(qsizetype bytes)
{
    QByteArray line;
    const QList<QByteArray> statements = bench::gmlCorpus(2000, false).split('\n');
    for (qsizetype i = 0; line.size() < bytes; ++i) {
        QByteArray statement = statements[i % statements.size()];
        if (const qsizetype comment = statement.indexOf("//"); comment >= 0)
            statement.truncate(comment);
        line += statement.trimmed() + ' ';
    }
    return line.left(bytes);
}

// Ordinary lines of the same total size.
QByteArray ordinaryLines(qsizetype bytes)
{
    QByteArray text;
    while (text.size() < bytes)
        text += bench::gmlCorpus(2000, false);
    return text.left(bytes);
}

double threadCpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct OpenScript {
    QTemporaryDir dir;
    MainWindow window;

    OpenScript(const QByteArray &text, bool atEnd)
    {
        const QString path = dir.filePath(QStringLiteral("script.gml"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text);
        file.close();
        window.show();
        window.fileCommands()->openFromCommandLine(path);
        editor()->setFocus();
        if (atEnd)
            editor()->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
        QApplication::processEvents();
        editor()->viewport()->repaint();
    }
    QsciScintilla *editor() { return window.editor(); }

    // Wall-clock and CPU milliseconds for one typed letter and the repaint
    // that shows it.
    std::pair<double, double> type()
    {
        const auto start = Clock::now();
        const double cpuStart = threadCpuMs();
        QTest::keyClick(editor(), Qt::Key_X);
        QApplication::processEvents();
        editor()->viewport()->repaint();
        return { std::chrono::duration<double, std::milli>(Clock::now() - start).count(),
            threadCpuMs() - cpuStart };
    }
};

void BM_KeystrokeOnLongLine(benchmark::State &state)
{
    const qsizetype bytes = state.range(0);
    const bool atEnd = state.range(1) != 0;
    OpenScript longScript(longLine(bytes), atEnd);
    OpenScript anchor(ordinaryLines(bytes), atEnd);
    double longMs = 0, longCpu = 0, anchorMs = 0, anchorCpu = 0;
    for (auto _ : state) {
        const auto [wall, cpu] = longScript.type();
        const auto [anchorWall, anchorCpuMs] = anchor.type();
        longMs += wall;
        longCpu += cpu;
        anchorMs += anchorWall;
        anchorCpu += anchorCpuMs;
        state.SetIterationTime(wall / 1000);
    }
    const double n = double(state.iterations());
    state.counters["long_ms"] = longMs / n;
    state.counters["long_cpu_ms"] = longCpu / n;
    state.counters["anchor_ms"] = anchorMs / n;
    state.counters["anchor_cpu_ms"] = anchorCpu / n;
    state.counters["ratio"] = anchorMs > 0 ? longMs / anchorMs : 0;
}
BENCHMARK(BM_KeystrokeOnLongLine)
    ->ArgNames({ "bytes", "at_end" })
    ->ArgsProduct({ { 64 << 10, 1 << 20 }, { 0, 1 } })
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

} // namespace

int main(int argc, char **argv)
{
    return zarvane::bench::runBenchmarks(argc, argv);
}
