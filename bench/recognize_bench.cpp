// The recogniser against --export-html on the 20 MB benchmark script: both
// read the same file in the same run, alternating, and the medians and their
// ratio are printed. `recognize_bench [ROUNDS]`. Twice: as the command line
// runs them (`zarvane --recognize FILE` and `zarvane --export-html FILE` as
// processes, so each pays its start, the recogniser its set-up), and as
// library calls in one process (the recogniser's set-up, done once, timed
// apart). Times are CPU time (user and system), which other work on a
// shared machine disturbs less than the wall clock.

#include "actions/recognizer/recognizer.h"
#include "bench/commandbench.h"
#include "bench/gmlcorpus.h"
#include "cli/commandline.h"
#include "highlighter/core/htmlexport.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

using zarvane::bench::medianOf;
using zarvane::bench::millisecondsOf;

// The CPU time of `zarvane OPTION FILE` run to its end, output discarded.
double commandMilliseconds(const QString &option, const QString &path)
{
    return zarvane::bench::commandMilliseconds(QStringLiteral(ZARVANE_BINARY), option, path);
}

void report(const char *what, const std::vector<double> &recognise,
    const std::vector<double> &exportHtml, double setUp = 0)
{
    const double r = medianOf(recognise), e = medianOf(exportHtml);
    std::printf(
        "%s median: --recognize %.1f ms, --export-html %.1f ms, ratio %.2f", what, r, e, r / e);
    if (setUp > 0)
        std::printf(" (%.2f with the set-up)", (r + setUp) / e);
    std::printf("\n");
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir dir;
    const QString path = zarvane::bench::writeBenchScript(dir);
    if (path.isEmpty())
        return 2;

    std::vector<double> recognise, exportHtml;
    for (int round = 0; round < rounds; ++round) {
        recognise.push_back(commandMilliseconds(QStringLiteral("--recognize"), path));
        exportHtml.push_back(commandMilliseconds(QStringLiteral("--export-html"), path));
        std::printf("command round %d: --recognize %.1f ms, --export-html %.1f ms\n", round + 1,
            recognise.back(), exportHtml.back());
    }
    report("command", recognise, exportHtml);

    const double setUp = millisecondsOf(RUSAGE_SELF, [] { zarvane::ActionRecognizer::instance(); });
    std::printf("recogniser set-up: %.1f ms, %lld templates\n", setUp,
        (long long)zarvane::ActionRecognizer::instance().templates().size());
    recognise.clear();
    exportHtml.clear();
    qsizetype spans = 0;
    for (int round = 0; round < rounds; ++round) {
        recognise.push_back(millisecondsOf(
            RUSAGE_SELF, [&] { spans = zarvane::recognizeFile(path).out.count('\n'); }));
        exportHtml.push_back(millisecondsOf(RUSAGE_SELF, [&] { zarvane::exportHtmlFile(path); }));
        std::printf("library round %d: recognise %.1f ms (%lld spans), export %.1f ms\n", round + 1,
            recognise.back(), (long long)spans, exportHtml.back());
    }
    report("library", recognise, exportHtml, setUp);
    return 0;
}
