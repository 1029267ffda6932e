// Find and replace on a 20 MB script, measured next to the time the program
// takes to open that script, in the same run. Each round opens the script
// in a fresh main window (the anchor), counts the matches of a regular
// expression through the find bar's search, then replaces every whole word
// "score" (a frequent word) as "Replace All" does. The rounds alternate the
// three steps, so load and search see the same machine state; the medians
// and their ratios to the load are printed.

#include "gmlbench.h"

#include "app/gui/editorsearch.h"
#include "app/gui/filecommands.h"
#include "app/gui/mainwindow.h"
#include "editor/gui/scripteditor.h"

#include <Qsci/qsciscintilla.h>

#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

namespace {

using namespace zarvane;
using Clock = std::chrono::steady_clock;

constexpr qsizetype kScriptBytes = 20 * 1000 * 1000;
constexpr int kRounds = 5;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

QByteArray twentyMegabytes()
{
    // The corpus grows by whole lines until it reaches the size.
    int lines = 200000;
    QByteArray text = bench::gmlCorpus(lines);
    while (text.size() < kScriptBytes) {
        lines = int(double(lines) * kScriptBytes / text.size()) + 1000;
        text = bench::gmlCorpus(lines);
    }
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    bench::preferOffscreen();
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.gml"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(twentyMegabytes()) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("script: %.1f MB\n", double(file.size()) / 1e6);
    }

    const SearchPattern frequent(QStringLiteral("score"), { true, true, false });
    const SearchPattern expression(QStringLiteral("draw_\\w+\\("), { true, false, true });
    std::vector<double> load, count, replace;
    qsizetype counted = 0, replaced = 0;
    for (int round = 0; round < kRounds; ++round) {
        MainWindow window;
        auto start = Clock::now();
        window.fileCommands()->openFromCommandLine(path);
        load.push_back(secondsSince(start));

        EditorSearch search(ScriptEditor::of(*window.editor()));
        start = Clock::now();
        search.setPattern(expression);
        counted = search.current().count;
        count.push_back(secondsSince(start));

        start = Clock::now();
        search.setPattern(frequent);
        replaced = search.replaceAll(QStringLiteral("points"));
        replace.push_back(secondsSince(start));
    }
    const double l = bench::median(load), c = bench::median(count), r = bench::median(replace);
    std::printf("load the script:                    %8.1f ms\n", l * 1e3);
    std::printf("count /draw_\\w+\\(/ (%lld matches): %8.1f ms  %.2fx load\n",
        static_cast<long long>(counted), c * 1e3, c / l);
    std::printf("replace all \"score\" (%lld matches): %8.1f ms  %.2fx load\n",
        static_cast<long long>(replaced), r * 1e3, r / l);
    return 0;
}
