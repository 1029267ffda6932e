// Opening and saving the big script (200,000 lines, about 20 MB of generated
// GML): Zarvane's main window against a bare QScintilla window that reads
// the file as UTF-8 into a QString and colours it with QScintilla's C++
// lexer, both timed alternately in the same run, in CPU time.
//
// Peak memory is measured in child processes, one per side and run, each
// starting this program with --peak-child: it shows its window, opens the
// script, lets the window settle and prints its own peak resident size
// (VmHWM).

#include "gmlbench.h"

#include "app/gui/filecommands.h"
#include "app/gui/mainwindow.h"
#include "bench/barewindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>

#include <cstring>
#include <memory>

namespace {

using namespace zarvane;
using namespace zarvane::bench;

// Two rounds: the highlighter and the editor post work on their first one.
void settleTwice()
{
    settle();
    settle();
}

std::unique_ptr<MainWindow> shownMainWindow()
{
    auto window = std::make_unique<MainWindow>();
    window->show();
    settleTwice();
    return window;
}

std::unique_ptr<BareWindow> shownBareWindow()
{
    auto window = std::make_unique<BareWindow>();
    window->show();
    settleTwice();
    return window;
}

void BM_OpenBigScript(benchmark::State &state)
{
    const QString &path = bigScriptPath();
    std::unique_ptr<MainWindow> ours;
    std::unique_ptr<BareWindow> anchor;
    Paired paired(state, Clock::Cpu);
    paired.setBytes(bigScript().size());
    for (auto _ : state) {
        paired.run(
            [&] {
                ours->fileCommands()->openFromCommandLine(path);
                settleTwice();
            },
            [&] {
                anchor->open(path);
                settleTwice();
            },
            [&](bool isOurs) {
                // A fresh window each time, the other side's freed first.
                ours.reset();
                anchor.reset();
                settleTwice();
                if (isOurs)
                    ours = shownMainWindow();
                else
                    anchor = shownBareWindow();
            });
    }
}
BENCHMARK(BM_OpenBigScript)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(10.0);

void BM_SaveBigScript(benchmark::State &state)
{
    // Each side writes its own copy of the script, which stays as it was:
    // the generated text has LF breaks and is valid UTF-8.
    QTemporaryDir dir;
    const QString oursPath = dir.filePath(QStringLiteral("ours.gml"));
    const QString anchorPath = dir.filePath(QStringLiteral("anchor.gml"));
    QFile::copy(bigScriptPath(), oursPath);
    const std::unique_ptr<MainWindow> ours = shownMainWindow();
    ours->fileCommands()->openFromCommandLine(oursPath);
    const std::unique_ptr<BareWindow> anchor = shownBareWindow();
    anchor->open(bigScriptPath());
    settleTwice();
    Paired paired(state, Clock::Cpu);
    paired.setBytes(bigScript().size());
    bool saved = true;
    for (auto _ : state) {
        paired.run([&] { saved = ours->fileCommands()->save() && saved; },
            [&] { saved = anchor->save(anchorPath) && saved; });
    }
    if (!saved)
        state.SkipWithError("a save failed");
}
BENCHMARK(BM_SaveBigScript)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(10.0);

// One child's peak resident size in MB, or 0 when it failed.
double childPeakMB(const QString &side)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--peak-child"), side, bigScriptPath() });
    if (!child.waitForFinished(120'000) || child.exitCode() != 0)
        return 0;
    return child.readAllStandardOutput().trimmed().toDouble() / 1024.0;
}

void BM_PeakMemoryWithBigScriptOpen(benchmark::State &state)
{
    std::vector<double> ours;
    std::vector<double> anchor;
    for (auto _ : state) {
        const bool oursFirst = ours.size() % 2 == 0;
        for (const bool isOurs : { oursFirst, !oursFirst }) {
            const double mb = childPeakMB(isOurs ? QStringLiteral("ours") : QStringLiteral("bare"));
            if (mb <= 0) {
                state.SkipWithError("a child process failed");
                return;
            }
            (isOurs ? ours : anchor).push_back(mb);
        }
    }
    state.counters["ours_MB"] = median(ours);
    state.counters["anchor_MB"] = median(anchor);
    state.counters["ratio"] = median(ours) / median(anchor);
}
BENCHMARK(BM_PeakMemoryWithBigScriptOpen)->Iterations(4)->Unit(benchmark::kMillisecond);

// The child of the memory benchmark: one side opens the script, then its
// peak resident size is printed in kB.
int peakChild(int argc, char **argv)
{
    if (argc < 4)
        return 2;
    QApplication app(argc, argv);
    const QString path = QString::fromLocal8Bit(argv[3]);
    // A file that cannot be read would open a message box and wait.
    if (QFileInfo(path).size() <= 0)
        return 1;
    const bool isOurs = std::strcmp(argv[2], "ours") == 0;
    std::unique_ptr<MainWindow> ours;
    std::unique_ptr<BareWindow> anchor;
    if (isOurs) {
        ours = shownMainWindow();
        ours->fileCommands()->openFromCommandLine(path);
    } else {
        anchor = shownBareWindow();
        if (!anchor->open(path))
            return 1;
    }
    settleTwice();
    // The peak of this program's own memory: getrusage's ru_maxrss would
    // also count the parent's resident size, which a child inherits at fork
    // and keeps across exec.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            std::printf("%s\n", line.mid(6).trimmed().chopped(3).constData()); // "... kB"
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--peak-child") == 0) {
        preferOffscreen();
        quietPlatformWarnings();
        return peakChild(argc, argv);
    }
    return runBenchmarks(argc, argv);
}
