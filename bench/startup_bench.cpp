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

template <typename Window> void buildShowAndIdle(std::unique_ptr<QWidget> &window)
{
    window = std::make_unique<Window>();
    window->show();
    runUntilIdle();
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
}
BENCHMARK(BM_MainWindowStartup)->Unit(benchmark::kMillisecond)->UseManualTime();

// The dialogs' host, which the timed part never calls.
class NoHost : public ActionHost {
public:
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
