// --check against --export-html on the 20 MB benchmark script: both read
// the same file in the same run, alternating, and the medians and their
// ratio are printed. `check_bench [ROUNDS]`. As the command line runs them
// (processes, CPU time of each child) and as library calls in one process.
// Then the incremental update: a keystroke (a letter typed, then deleted)
// at the end, in the middle and at the start of the script, in
// microseconds of CPU time, with how much of the text it parsed again (the
// top-level statement around the edit, which in this script can be a block
// over many thousand lines).

#include "bench/commandbench.h"
#include "bench/gmlcorpus.h"
#include "cli/commandline.h"
#include "editor/scriptfile.h"
#include "language/core/gmlsyntax.h"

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

void report(const char *what, const std::vector<double> &check, const std::vector<double> &html)
{
    const double c = medianOf(check), e = medianOf(html);
    std::printf(
        "%s median: --check %.1f ms, --export-html %.1f ms, ratio %.2f\n", what, c, e, c / e);
}

// One keystroke at `offset`: a letter typed, then deleted, both timed
// (CPU time of this thread, in microseconds). Prints the median and how
// much text the typing parsed again.
void timeKeystroke(zarvane::GmlSyntax &syntax, const char *where, qsizetype offset, int rounds)
{
    std::vector<double> times;
    qsizetype parsed = 0;
    for (int round = 0; round < rounds; ++round) {
        for (const bool typing : { true, false }) {
            timespec start {}, end {};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
            const zarvane::GmlReparse r
                = typing ? syntax.applyEdit(offset, 0, "x") : syntax.applyEdit(offset, 1, {});
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
            times.push_back(double(end.tv_sec - start.tv_sec) * 1e6
                + double(end.tv_nsec - start.tv_nsec) / 1e3);
            if (typing)
                parsed = r.end - r.start;
        }
    }
    std::printf("keystroke %s: %.1f us, %lld bytes parsed again\n", where, medianOf(times),
        (long long)parsed);
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir dir;
    const QString path = zarvane::bench::writeBenchScript(dir);
    if (path.isEmpty())
        return 2;

    std::vector<double> check, html;
    for (int round = 0; round < rounds; ++round) {
        const bool checkFirst = round % 2 == 0;
        for (const bool isCheck : { checkFirst, !checkFirst }) {
            (isCheck ? check : html)
                .push_back(commandMilliseconds(
                    isCheck ? QStringLiteral("--check") : QStringLiteral("--export-html"), path));
        }
        std::printf("command round %d: --check %.1f ms, --export-html %.1f ms\n", round + 1,
            check.back(), html.back());
    }
    report("command", check, html);

    check.clear();
    html.clear();
    qsizetype problems = 0;
    for (int round = 0; round < rounds; ++round) {
        check.push_back(millisecondsOf(
            RUSAGE_SELF, [&] { problems = zarvane::checkFiles({ path }).out.count('\n'); }));
        html.push_back(millisecondsOf(RUSAGE_SELF, [&] { zarvane::exportHtmlFile(path); }));
        std::printf("library round %d: check %.1f ms (%lld problems), export %.1f ms\n", round + 1,
            check.back(), (long long)problems, html.back());
    }
    report("library", check, html);

    zarvane::GmlSyntax syntax(zarvane::readScriptText(zarvane::gmlCorpus()).utf8);
    const qsizetype size = syntax.text().size();
    timeKeystroke(syntax, "at the end", size, 25);
    timeKeystroke(syntax, "in the middle", size / 2, 25);
    timeKeystroke(syntax, "at the start", 0, 25);
    return 0;
}
