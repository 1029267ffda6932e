// The recogniser against --export-html on the 20 MB benchmark script: both
// read the same file in the same run, alternating, and the medians and their
// ratio are printed. `recognize_bench [ROUNDS]`; the recogniser's one-off
// set-up (deriving its templates, which `zarvane --recognize` does once per
// run) is timed apart. Times are the process's CPU time, which other work on
// a shared machine disturbs less than the wall clock.

#include "actions/core/commandline.h"
#include "actions/recognizer/recognizer.h"
#include "bench/gmlcorpus.h"
#include "highlighter/core/htmlexport.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

double cpuMilliseconds()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

template <typename F> double millisecondsOf(F &&f)
{
    const double start = cpuMilliseconds();
    f();
    return cpuMilliseconds() - start;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.gml"));
    const QByteArray script = zarvane::gmlCorpus();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(script) != script.size())
        return 2;
    file.close();
    std::printf("script: %lld bytes, %lld lines\n", (long long)script.size(),
        (long long)script.count('\n'));

    const double setUp = millisecondsOf([] { zarvane::ActionRecognizer::instance(); });
    std::printf("recogniser set-up (once per run): %.1f ms, %lld templates\n", setUp,
        (long long)zarvane::ActionRecognizer::instance().templates().size());

    std::vector<double> recognise, exportHtml;
    qsizetype spans = 0;
    for (int round = 0; round < rounds; ++round) {
        recognise.push_back(millisecondsOf([&] {
            const zarvane::CommandResult r = zarvane::recognizeFile(path);
            spans = r.out.count('\n');
        }));
        exportHtml.push_back(millisecondsOf([&] { zarvane::exportHtmlFile(path); }));
        std::printf("round %d: --recognize %.1f ms (%lld spans), --export-html %.1f ms\n",
            round + 1, recognise.back(), (long long)spans, exportHtml.back());
    }
    const double r = median(recognise), e = median(exportHtml);
    std::printf("median: --recognize %.1f ms, --export-html %.1f ms, ratio %.2f "
                "(%.2f with the set-up)\n",
        r, e, r / e, (r + setUp) / e);
    return 0;
}
