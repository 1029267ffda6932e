// What a key typed while the completion list is open costs, from the key
// event to the repainted list and editor: Zarvane's list of 400 functions
// against QScintilla's own completion list holding the same names,
// alternately. Each side types "r" behind "d" (the list narrows to the
// "dr" names) and deletes it again (the list widens back).

#include "gmlbench.h"

#include "completion/core/catalogue.h"
#include "completion/gui/completion.h"
#include "completion/gui/completionpopup.h"
#include "editor/gui/editorsettings.h"
#include "editor/gui/scripteditor.h"
#include "highlighter/gui/gmllexer.h"

#include <Qsci/qsciscintilla.h>

#include <QHBoxLayout>
#include <QKeyEvent>

namespace {

using namespace zarvane;
using Sci = QsciScintillaBase;

// Both editors sit in one active window with the keyboard focus on ours,
// since either list closes when its editor loses the focus; the keys are
// sent to each editor directly.
void BM_KeyWhileCompletionListIsOpen(benchmark::State &state)
{
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto &ours = *new QsciScintilla(&window);
    layout->addWidget(&ours);
    configureEditor(ours);
    installGmlHighlighter(ours);
    installCompletion(ScriptEditor::of(ours));
    auto *completion = ours.findChild<Completion *>();

    auto &anchor = *new QsciScintilla(&window);
    layout->addWidget(&anchor);
    anchor.setUtf8(true);
    QByteArray names = InsertList().join(u'\n').toUtf8();
    anchor.SendScintilla(Sci::SCI_AUTOCSETSEPARATOR, long('\n'));
    anchor.SendScintilla(Sci::SCI_AUTOCSETORDER, long(Sci::SC_ORDER_PERFORMSORT));
    // Deleting back to where the list opened keeps it open, as ours does.
    anchor.SendScintilla(Sci::SCI_AUTOCSETCANCELATSTART, 0L);

    for (QsciScintilla *e : { &ours, &anchor }) {
        e->setText(QStringLiteral("x = d"));
        e->SendScintilla(Sci::SCI_DOCUMENTEND);
    }
    window.resize(1000, 300);
    window.show();
    window.activateWindow();
    ours.setFocus();
    bench::settle();
    bench::press(&ours, Qt::Key_Space, Qt::ControlModifier);
    anchor.SendScintilla(Sci::SCI_AUTOCSHOW, 1UL, names.constData());
    bench::settle();
    if (!completion->popup()->isVisible() || !anchor.SendScintilla(Sci::SCI_AUTOCACTIVE)) {
        state.SkipWithError("a completion list did not open");
        return;
    }

    bench::Paired paired(state);
    for (auto _ : state) {
        const auto narrowAndWiden = [](QsciScintilla *e) {
            return [e] {
                bench::press(e, Qt::Key_R, {}, QStringLiteral("r"));
                bench::press(e, Qt::Key_Backspace);
            };
        };
        paired.run(narrowAndWiden(&ours), narrowAndWiden(&anchor));
    }
    if (!completion->popup()->isVisible())
        state.SkipWithError("our completion list closed while typing");
    if (!anchor.SendScintilla(Sci::SCI_AUTOCACTIVE))
        state.SkipWithError("QScintilla's completion list closed while typing");
}
BENCHMARK(BM_KeyWhileCompletionListIsOpen)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return zarvane::bench::runBenchmarks(argc, argv);
}
