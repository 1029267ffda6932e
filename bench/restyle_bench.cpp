// What a keystroke costs in the big script (200,000 lines, about 20 MB),
// from the key event to the repainted window: Zarvane's main window against
// the bare QScintilla window with QScintilla's C++ lexer, alternately.
//
// - at the end of the script, where QScintilla's own accessibility support
//   would count every character before the caret;
// - "/*" typed on the first line and removed again, which turns every later
//   line into comment and back: only what is on screen is restyled.

#include "barewindow.h"
#include "gmlbench.h"

#include "app/gui/filecommands.h"
#include "app/gui/mainwindow.h"

#include <Qsci/qsciscintilla.h>

#include <QKeyEvent>

namespace {

using namespace zarvane;
using Sci = QsciScintillaBase;

struct Windows {
    MainWindow zarvane;
    bench::BareWindow bare;

    Windows()
    {
        zarvane.show();
        zarvane.fileCommands()->openFromCommandLine(bench::bigScriptPath());
        bare.show();
        bare.open(bench::bigScriptPath());
        bench::settle();
    }
    QsciScintilla *ours() const { return zarvane.editor(); }
    QsciScintilla *anchor() const { return bare.editor(); }

    void placeCarets(long (*where)(QsciScintilla *))
    {
        for (QsciScintilla *e : { ours(), anchor() }) {
            e->SendScintilla(Sci::SCI_GOTOPOS, where(e));
            e->setFocus();
        }
        bench::settle();
    }
};

long documentEnd(QsciScintilla *e)
{
    return e->SendScintilla(Sci::SCI_GETLENGTH);
}

long documentStart(QsciScintilla *)
{
    return 0;
}

// Typing a character and deleting it again: two keystrokes per side.
void BM_KeystrokeAtEndOfBigScript(benchmark::State &state)
{
    Windows w;
    w.placeCarets(documentEnd);
    bench::Paired paired(state);
    for (auto _ : state) {
        const auto typeAndDelete = [](QsciScintilla *e) {
            return [e] {
                bench::press(e, Qt::Key_A, {}, QStringLiteral("a"));
                bench::press(e, Qt::Key_Backspace);
            };
        };
        paired.run(typeAndDelete(w.ours()), typeAndDelete(w.anchor()));
    }
}
BENCHMARK(BM_KeystrokeAtEndOfBigScript)->UseManualTime()->Unit(benchmark::kMillisecond);

// "/", "*" and two Backspaces on line 1: the whole script becomes comment
// and then code again.
void BM_CommentOpenedOnFirstLine(benchmark::State &state)
{
    Windows w;
    w.placeCarets(documentStart);
    bench::Paired paired(state);
    for (auto _ : state) {
        const auto openAndClose = [](QsciScintilla *e) {
            return [e] {
                bench::press(e, Qt::Key_Slash, {}, QStringLiteral("/"));
                bench::press(e, Qt::Key_Asterisk, {}, QStringLiteral("*"));
                bench::press(e, Qt::Key_Backspace);
                bench::press(e, Qt::Key_Backspace);
            };
        };
        paired.run(openAndClose(w.ours()), openAndClose(w.anchor()));
    }
}
BENCHMARK(BM_CommentOpenedOnFirstLine)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return zarvane::bench::runBenchmarks(argc, argv);
}
