// What the Actions panel costs while typing in a 200,000-line script (the
// benchmark corpus, with its action texts): each keystroke at the end of the
// script with the panel shown, against the same keystroke in a window whose
// panel is hidden, alternating the two; then the panel's reading of the
// typed lines again after the pause, and its first reading of the whole
// script when shown.

#include "app/gui/actionlistmodel.h"
#include "app/gui/actionspanel.h"
#include "app/gui/mainwindow.h"
#include "bench/gmlbench.h"
#include "bench/gmlcorpus.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using namespace zarvane;
using Sci = QsciScintillaBase;
using bench::secondsOf;

struct Window {
    MainWindow window;
    QsciScintilla &script = *window.editor();

    explicit Window(const QByteArray &text)
    {
        script.SendScintilla(Sci::SCI_ADDTEXT, (unsigned long)text.size(), text.constData());
        window.show();
    }
    // One typed character at the end of the script.
    double type(char c)
    {
        const char text[2] = { c, 0 };
        return secondsOf([&] {
            script.SendScintilla(
                Sci::SCI_INSERTTEXT, script.SendScintilla(Sci::SCI_GETLENGTH), text);
        });
    }
};

} // namespace

int main(int argc, char **argv)
{
    bench::preferOffscreen();
    QApplication app(argc, argv);
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());

    GmlCorpusOptions options;
    options.maxLines = 200000;
    const QByteArray text = gmlCorpus(options);

    Window closed(text);
    Window open(text);
    ActionsPanel &panel = *open.window.actionsPanel();
    const double firstReading = secondsOf([&] { panel.show(); });
    std::printf("first reading of %d lines when shown: %.0f ms, %d rows\n", open.script.lines(),
        firstReading * 1000, panel.model()->rowCount());

    // Typing: a line of an action's text, keystroke by keystroke, in both
    // windows in turn; after each line the pause's reading in the open one.
    const QByteArray line = "\nmotion_set(90,4);";
    constexpr int kLinesTyped = 40;
    double openTime = 0, closedTime = 0, readTime = 0;
    int keys = 0;
    for (int n = 0; n < kLinesTyped; ++n) {
        for (char c : line) {
            closedTime += closed.type(c);
            openTime += open.type(c);
            ++keys;
        }
        readTime += secondsOf([&] { panel.readNow(); });
    }
    std::printf("keystroke at the end: %.2f us with the panel shown, %.2f us hidden: %.2fx\n",
        openTime / keys * 1e6, closedTime / keys * 1e6, openTime / closedTime);
    std::printf("reading the typed line again after the pause: %.2f ms (%d rows)\n",
        readTime / kLinesTyped * 1000, panel.model()->rowCount());
    return 0;
}
