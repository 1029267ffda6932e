// Start-up inside one process, each against its anchor, alternately:
// - building, showing and idling Zarvane's main window against a bare Qt
//   window holding a QScintilla editor;
// - the first opening of an action dialog (built, shown, idle) against a
//   plain Qt form dialog with a few fields and OK and Cancel.
// The pixmap cache is cleared before each side, so that every run decodes
// its pictures afresh, as a real start does. The style's OK and Cancel icons
// are looked up once per process and shared, so only the first run of a
// process pays for them. The whole process, from its start to its first
// painted frame, is timed by startup_process.sh.

#include "bench/barewindow.h"
#include "bench/gmlbench.h"

#include "actions/dialogs/registry.h"
#include "actions/gui/actiondialog.h"
#include "app/gui/mainwindow.h"
#include "app/gui/programstyle.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPixmapCache>
#include <QSpinBox>

#include <memory>

namespace {

using namespace zarvane;
using namespace Qt::StringLiterals;

void runUntilIdle()
{
    QApplication::processEvents(QEventLoop::AllEvents);
    QApplication::sendPostedEvents();
    QApplication::processEvents(QEventLoop::AllEvents);
}

struct PhaseTimes { double wall[4] {}; double cpu[4] {}; int n = 0; };
inline double cpuNow() { timespec t; clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t); return t.tv_sec * 1e3 + t.tv_nsec / 1e6; }
inline double wallNow() { timespec t; clock_gettime(CLOCK_MONOTONIC, &t); return t.tv_sec * 1e3 + t.tv_nsec / 1e6; }
template <typename Window> PhaseTimes &phases() { static PhaseTimes p; return p; }
template <typename Window> void buildShowAndIdle(std::unique_ptr<QWidget> &window)
{
    auto &p = phases<Window>();
    double w[5], c[5];
    w[0] = wallNow(); c[0] = cpuNow();
    window = std::make_unique<Window>();
    w[1] = wallNow(); c[1] = cpuNow();
    window->show();
    w[2] = wallNow(); c[2] = cpuNow();
    QApplication::processEvents(QEventLoop::AllEvents);
    w[3] = wallNow(); c[3] = cpuNow();
    QApplication::sendPostedEvents();
    QApplication::processEvents(QEventLoop::AllEvents);
    w[4] = wallNow(); c[4] = cpuNow();
    for (int i = 0; i < 4; ++i) { p.wall[i] += w[i+1] - w[i]; p.cpu[i] += c[i+1] - c[i]; }
    ++p.n;
}

// Each side's window goes, untimed, before the next side starts.
void dropAndClear(std::unique_ptr<QWidget> &window)
{
    window.reset();
    runUntilIdle();
    QPixmapCache::clear();
}

void BM_MainWindowStartup(benchmark::State &state)
{
    std::unique_ptr<QWidget> window;
    bench::Paired paired(state);
    for (auto _ : state) {
        paired.run([&] { buildShowAndIdle<MainWindow>(window); },
            [&] { buildShowAndIdle<bench::BareWindow>(window); },
            [&](bool) { dropAndClear(window); });
    }
    dropAndClear(window);
    for (auto *p : { &phases<MainWindow>(), &phases<bench::BareWindow>() })
        fprintf(stderr, "build %.3f/%.3f show %.3f/%.3f proc1 %.3f/%.3f proc2 %.3f/%.3f (wall/cpu ms)\n", p->wall[0] / p->n, p->cpu[0] / p->n, p->wall[1] / p->n, p->cpu[1] / p->n, p->wall[2] / p->n, p->cpu[2] / p->n, p->wall[3] / p->n, p->cpu[3] / p->n);
}
BENCHMARK(BM_MainWindowStartup)->Unit(benchmark::kMillisecond)->UseManualTime();

// The dialogs' host, which the timed part never calls.
class NoHost : public ActionHost {
public:
    void insertGeneratedCode(const QString &) override { }
    std::optional<Rgb> chooseColor(QWidget *) override { return std::nullopt; }
    std::optional<FontSpec> chooseFont(QWidget *) override { return std::nullopt; }
};

// The anchor: a form as a plain Qt program would write it.
class PlainFormDialog : public QDialog {
public:
    PlainFormDialog()
    {
        auto *form = new QFormLayout(this);
        form->addRow(u"Object:"_s, new QLineEdit(this));
        form->addRow(u"Speed:"_s, new QLineEdit(u"0"_s, this));
        form->addRow(u"Direction:"_s, new QSpinBox(this));
        form->addRow(new QCheckBox(u"Relative"_s, this));
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        form->addRow(buttons);
    }
};

// The movement dialog: a picture, "Applies to", the direction grid, a field
// and a check box.
void BM_ActionDialogFirstOpening(benchmark::State &state)
{
    const ActionDescriptor *action = findAction(u"MoveForm"_s);
    if (!action) {
        state.SkipWithError("no MoveForm dialog");
        return;
    }
    NoHost host;
    std::unique_ptr<QWidget> dialog;
    bench::Paired paired(state);
    for (auto _ : state) {
        paired.run(
            [&] {
                dialog = std::make_unique<ActionDialog>(*action, host);
                dialog->show();
                runUntilIdle();
            },
            [&] { buildShowAndIdle<PlainFormDialog>(dialog); },
            [&](bool) { dropAndClear(dialog); });
    }
    dropAndClear(dialog);
}
BENCHMARK(BM_ActionDialogFirstOpening)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    // Both sides run under the program's style, as Zarvane does; it changes
    // nothing the bare window draws.
    return zarvane::bench::runBenchmarks(argc, argv, zarvane::installProgramStyle);
}
