// Start-up to a shown, idle main window, against a bare Qt window holding a
// QScintilla editor, in the same run. Both are built, shown and then the
// event loop is run until it has nothing left to do. Pixmap caches are
// cleared between iterations so that every run renders the palette's
// pictures afresh, as a real start does.

#include "app/gui/mainwindow.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QMainWindow>
#include <QPixmapCache>
#include <QStatusBar>

#include <benchmark/benchmark.h>

namespace {

void runUntilIdle()
{
    QApplication::processEvents(QEventLoop::AllEvents);
    QApplication::sendPostedEvents();
    QApplication::processEvents(QEventLoop::AllEvents);
}

void BM_ZarvaneMainWindow(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QPixmapCache::clear();
        state.ResumeTiming();
        {
            zarvane::MainWindow window;
            window.show();
            runUntilIdle();
            state.PauseTiming();
        }
        runUntilIdle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ZarvaneMainWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_BareScintillaWindow(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QPixmapCache::clear();
        state.ResumeTiming();
        {
            QMainWindow window;
            auto *editor = new QsciScintilla(&window);
            window.setCentralWidget(editor);
            window.statusBar();
            window.resize(630, 414);
            window.show();
            runUntilIdle();
            state.PauseTiming();
        }
        runUntilIdle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareScintillaWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
