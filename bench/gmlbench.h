#pragma once

// Shared by the benchmarks: a main() that gives Qt the application object it
// needs, paired timing of a task against its anchor, and the big script on
// disk.
//
// Every comparison runs the two sides alternately inside one benchmark, the
// order swapped on every iteration, so that both see the same machine load;
// the counters give each side's median and their ratio (ours / anchor).

#include "bench/gmlcorpus.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <random>
#include <vector>

namespace zarvane::bench {

// A realistic mix: statements with keywords, built-in functions and
// variables, user names, numbers, strings, slashes, and block comments of
// one to five lines (unless left out). Lines end with LF; the same seed
// gives the same text.
inline QByteArray gmlCorpus(int lineCount, bool blockComments = true)
{
    static const char *code[] = {
        "if (x > 10 && place_free(x, y + 4)) {",
        "    hspeed = -hspeed; // bounce off the wall",
        "    draw_text(x, y, \"Score: \" + string(score));",
        "    var i; for (i = 0; i < instance_number(obj_enemy); i += 1) { speed += 0.5; }",
        "    show_message(\"Game over, your score was \" + string(score) + \".\");",
        "    my_counter = my_counter * 1.25 - sqrt(abs(dx * dx + dy * dy));",
        "}",
        "",
        "with (other) { instance_destroy(); }",
        "    if (keyboard_check(vk_left)) direction = 180; else direction = 0;",
        "    sound_play(snd_explosion); lives -= 1; alarm[0] = room_speed * 2;",
        "    draw_set_color(c_red); draw_rectangle(bbox_left, bbox_top, bbox_right, bbox_bottom, "
        "false);",
    };
    static const char *comment[] = {
        "/* Move the player towards the mouse, but never faster",
        "   than the speed limit set in the create event.",
        "   Written for the second level; see also obj_boss. */",
    };
    std::mt19937 random(12345);
    QByteArray text;
    int line = 0;
    while (line < lineCount) {
        if (blockComments && random() % 10 == 0) {
            const int n = std::min(int(random() % 5) + 1, lineCount - line);
            for (int i = 0; i < n; ++i, ++line) {
                text += i == 0 ? "/* Note on the code below" : comment[1];
                if (i == n - 1)
                    text += " */";
                text += '\n';
            }
            continue;
        }
        text += code[random() % std::size(code)];
        text += '\n';
        ++line;
    }
    return text;
}

inline double median(std::vector<double> samples)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const size_t n = samples.size();
    return n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}

// Seconds of wall time, or of this thread's CPU time.
enum class Clock { Wall, Cpu };

inline double now(Clock clock)
{
    if (clock == Clock::Wall)
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The wall time `work` takes, in seconds.
inline double secondsOf(const std::function<void()> &work)
{
    const double start = now(Clock::Wall);
    work();
    return now(Clock::Wall) - start;
}

// One task of ours against its anchor, timed alternately. Use with
// UseManualTime(): the benchmark's own time is that of both sides together,
// so that --benchmark_min_time bounds the whole run; the counters hold the
// figures.
class Paired {
public:
    explicit Paired(benchmark::State &state, Clock clock = Clock::Wall)
        : m_state(state)
        , m_clock(clock)
    {
    }
    ~Paired() { report(); }

    // One iteration: both sides, the order swapped each time. `prepare`
    // (untimed) runs before each side.
    void run(const std::function<void()> &ours, const std::function<void()> &anchor,
        const std::function<void(bool ours)> &prepare = {})
    {
        const bool oursFirst = m_ours.size() % 2 == 0;
        for (int side = 0; side < 2; ++side) {
            const bool isOurs = (side == 0) == oursFirst;
            if (prepare)
                prepare(isOurs);
            const double start = now(m_clock);
            (isOurs ? ours : anchor)();
            (isOurs ? m_ours : m_anchor).push_back(now(m_clock) - start);
        }
        m_state.SetIterationTime(m_ours.back() + m_anchor.back());
    }

    // Throughput: both sides process `bytes` per run; adds MB/s counters and
    // the speed ratio (ours / anchor, above 1 when ours is faster).
    void setBytes(qsizetype bytes) { m_bytes = bytes; }

    // Samples taken elsewhere, for sides that time themselves.
    void add(double ours, double anchor)
    {
        m_ours.push_back(ours);
        m_anchor.push_back(anchor);
        m_state.SetIterationTime(ours + anchor);
    }

private:
    void report()
    {
        const double ours = median(m_ours);
        const double anchor = median(m_anchor);
        m_state.counters["ours_ms"] = ours * 1e3;
        m_state.counters["anchor_ms"] = anchor * 1e3;
        m_state.counters["ratio"] = anchor > 0 ? ours / anchor : 0;
        if (m_bytes > 0 && ours > 0 && anchor > 0) {
            m_state.counters["ours_MB/s"] = double(m_bytes) / ours / 1e6;
            m_state.counters["anchor_MB/s"] = double(m_bytes) / anchor / 1e6;
            m_state.counters["speed_ratio"] = anchor / ours;
        }
    }

    benchmark::State &m_state;
    Clock m_clock;
    std::vector<double> m_ours;
    std::vector<double> m_anchor;
    qsizetype m_bytes = 0;
};

// The big script of the speed goals: the default generated corpus, 200,000
// lines of about 20 MB.
inline const QByteArray &bigScript()
{
    static const QByteArray text = zarvane::gmlCorpus();
    return text;
}

// The big script written once to a temporary file.
inline const QString &bigScriptPath()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = QDir(dir.path()).filePath(QStringLiteral("big.gml"));
        QFile file(p);
        if (file.open(QIODevice::WriteOnly))
            file.write(bigScript());
        return p;
    }();
    return path;
}

// The offscreen platform warns on every window that it cannot pass size
// hints on; that says nothing about the figures.
inline void quietPlatformWarnings()
{
    static const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (!message.contains(QLatin1StringView("propagateSizeHints")))
                previous(type, context, message);
        });
}

// Lets the window handle what is pending: posted events, then a repaint.
inline void settle()
{
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

// One key pressed and released on `widget`, then the window repainted.
inline void press(
    QWidget *widget, int key, Qt::KeyboardModifiers modifiers = {}, const QString &text = {})
{
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &up);
    settle();
}

// Windows are drawn off screen unless QT_QPA_PLATFORM names a platform.
inline void preferOffscreen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Runs the benchmarks named on the command line in an application made
// here; `setUp`, when given, runs first, as the program's start-up would.
inline int runBenchmarks(int argc, char **argv, void (*setUp)() = nullptr)
{
    preferOffscreen();
    quietPlatformWarnings();
    QApplication app(argc, argv);
    if (setUp)
        setUp();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace zarvane::bench
