#pragma once

// Helpers of the benchmarks that time the command line: the benchmark
// script on disk, and CPU time (user and system), which other work on a
// shared machine disturbs less than the wall clock.

#include "bench/gmlcorpus.h"

#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>

#include <sys/resource.h>

#include <algorithm>
#include <vector>

namespace zarvane::bench {

// Milliseconds of CPU time used so far by `who` (RUSAGE_SELF or
// RUSAGE_CHILDREN).
inline double cpuMilliseconds(int who)
{
    rusage u {};
    getrusage(who, &u);
    auto ms = [](const timeval &t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(u.ru_utime) + ms(u.ru_stime);
}

template <typename F> double millisecondsOf(int who, F &&f)
{
    const double start = cpuMilliseconds(who);
    f();
    return cpuMilliseconds(who) - start;
}

inline double medianOf(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The CPU time of `PROGRAM OPTION FILE` run to its end, output discarded.
inline double commandMilliseconds(
    const QString &program, const QString &option, const QString &path)
{
    return millisecondsOf(RUSAGE_CHILDREN, [&] {
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start(program, { option, path });
        p.waitForFinished(-1);
    });
}

// Writes the 20 MB benchmark script into `dir` and says how big it is; its
// path, or nothing when it cannot be written.
inline QString writeBenchScript(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("bench.gml"));
    const QByteArray script = zarvane::gmlCorpus();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(script) != script.size())
        return {};
    std::printf("script: %lld bytes, %lld lines\n", (long long)script.size(),
        (long long)script.count('\n'));
    return path;
}

} // namespace zarvane::bench
