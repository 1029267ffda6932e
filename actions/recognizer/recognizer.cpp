#include "actions/recognizer/recognizer.h"

#include "actions/core/dialogstate.h"
#include "actions/core/palette.h"
#include "actions/dialogs/registry.h"
#include "actions/recognizer/spanmatcher.h"
#include "actions/recognizer/templateindex.h"

#include <QMutex>
#include <QSet>

#include <algorithm>
#include <vector>

namespace zarvane {

namespace {

// Whether `text`, as an action writes it, is lines[first..first + count),
// each line after blanks the user put before it. One final line break is
// allowed.
bool writesLines(QStringView text, const QStringList &lines, qsizetype first, qsizetype count)
{
    qsizetype pos = 0;
    for (qsizetype j = 0; j < count; ++j) {
        const bool last = j + 1 == count;
        qsizetype end = text.indexOf(u"\r\n", pos);
        if (end < 0) {
            if (!last)
                return false;
            end = text.size();
        }
        const QStringView written = text.sliced(pos, end - pos);
        const QStringView line = lines[first + j];
        if (!hasSuffix(line, written) || indentLength(line) < line.size() - written.size())
            return false;
        if (last)
            return end == text.size() || end + 2 == text.size();
        pos = end + 2;
    }
    return false;
}

// The place of a control among those --action sets: the radio buttons
// first, then the object's name, then the controls top to bottom.
qsizetype orderOf(const ActionDescriptor *d, const QString &control)
{
    if (control.startsWith(u"rb_"))
        return 0;
    if (control == u"obj_edit")
        return 1;
    for (qsizetype i = 0; d && i < d->controls.size(); ++i)
        if (d->controls[i].name == control)
            return i + 2;
    return d ? d->controls.size() + 2 : 0;
}

// A cut of the lines from one point to the end: lines covered, actions,
// characters of their own.
struct Score {
    qsizetype covered = 0;
    qsizetype spans = 0;
    qint64 own = 0;
};

bool better(const Score &a, const Score &b)
{
    if (a.covered != b.covered)
        return a.covered > b.covered;
    if (a.spans != b.spans)
        return a.spans < b.spans;
    return a.own > b.own;
}

bool same(const Score &a, const Score &b)
{
    return !better(a, b) && !better(b, a);
}

struct Step {
    int templateIndex = -1; // -1: the line is in no span
    int height = 1;
};

} // namespace

struct ActionRecognizer::Engine {
    TemplateIndex index;
    // Each template's dialog with the variant's choices made, made when the
    // template first replays (most never do); the captured values are
    // applied to a copy of it.
    mutable std::vector<std::optional<DialogState>> prepared;

    Engine()
        : index(deriveActionTemplates())
        , prepared(size_t(index.templates().size()))
    {
    }

    mutable QMutex preparing; // the recognizer may serve several threads

    DialogState preparedState(int t) const
    {
        const QMutexLocker lock(&preparing);
        std::optional<DialogState> &state = prepared[size_t(t)];
        if (!state) {
            const ActionTemplate &tmpl = index.templates()[t];
            state.emplace(*tmpl.descriptor);
            for (const ControlValue &v : tmpl.fixedValues)
                state->assign(v.control, v.value);
        }
        return *state;
    }

    // Whether the captured texts, applied to the variant's dialog, write
    // the lines again; the values as --action takes them in `values`.
    bool replays(int t, std::span<const QStringView> texts, const QStringList &lines,
        qsizetype first, QList<ControlValue> *values = nullptr) const
    {
        const ActionTemplate &tmpl = index.templates()[t];
        if (!tmpl.descriptor)
            return true; // a fixed text, matched letter for letter
        DialogState state = preparedState(t);
        const QList<ControlValue> captured = capturedValues(tmpl, texts);
        for (const ControlValue &v : captured)
            if (!state.assign(v.control, v.value).isEmpty())
                return false;
        const std::optional<QString> text = state.accept();
        if (!text || !writesLines(*text, lines, first, tmpl.lines.size()))
            return false;
        if (values) {
            *values = tmpl.fixedValues + captured;
            std::stable_sort(values->begin(), values->end(),
                [d = tmpl.descriptor](const ControlValue &a, const ControlValue &b) {
                    return orderOf(d, a.control) < orderOf(d, b.control);
                });
        }
        return true;
    }

    // Whether template `t` reads the lines from `first` on; its values in
    // `values` when asked for.
    bool read(int t, const QStringList &lines, qsizetype first,
        QList<ControlValue> *values = nullptr) const
    {
        return SpanMatcher(index.templates()[t], lines, first)
            .find([&](const SpanMatcher::Texts &texts) {
                return replays(t, texts, lines, first, values);
            });
    }

    // For each height, the best template that reads the lines from `line`
    // on, within `last`, and that `allowed(template)` lets through;
    // `found(template, height)` is called for each. With `replay` clear, a
    // template counts when its pieces and captures fit, without replaying.
    template <typename Allowed, typename Found>
    void readingsFrom(const QStringList &lines, qsizetype line, qsizetype last, bool replay,
        QList<int> &scratch, Allowed &&allowed, Found &&found) const
    {
        const QStringView text = lines[line];
        index.candidates(text.sliced(indentLength(text)), scratch);
        quint64 heightsDone = 0;
        for (int t : std::as_const(scratch)) {
            const qsizetype height = index.templates()[t].lines.size();
            if (line + height - 1 > last || (heightsDone >> height) & 1 || !allowed(t))
                continue;
            const bool fits = replay
                ? read(t, lines, line)
                : SpanMatcher(index.templates()[t], lines, line).find([](const auto &) {
                      return true;
                  });
            if (fits) {
                heightsDone |= quint64(1) << height;
                found(t, int(height));
            }
        }
    }
};

namespace {

// The best cut of lines[first..last] into spans. best[i] is the best cut of
// the lines from first + i to last; it is found from the end, so that each
// line's choice can look at the cuts after it. Templates are chosen by their
// pieces and captures alone, and only the chosen spans are replayed; a span
// that does not replay is banned from its line and the cut before it found
// again. After a few such failures every candidate is replayed.
class Cut {
public:
    Cut(const ActionRecognizer::Engine &engine, const QStringList &lines, qsizetype first,
        qsizetype last)
        : m_engine(engine)
        , m_lines(lines)
        , m_first(first)
        , m_last(last)
        , m_best(size_t(last - first + 2))
        , m_step(size_t(last - first + 1))
    {
        solveFrom(last - first);
    }

    QList<ActionReading> readings()
    {
        for (;;) {
            QList<ActionReading> readings;
            qsizetype failed = -1;
            for (qsizetype i = 0; i < qsizetype(m_step.size()) && failed < 0;) {
                const Step s = m_step[i];
                if (s.templateIndex < 0) {
                    ++i;
                    continue;
                }
                QList<ControlValue> values;
                if (!m_engine.read(s.templateIndex, m_lines, m_first + i, &values)) {
                    failed = i;
                    break;
                }
                const ActionTemplate &t = m_engine.index.templates()[s.templateIndex];
                readings << ActionReading { int(m_first + i), int(m_first + i + s.height - 1),
                    t.action, t.icon, values };
                i += s.height;
            }
            if (failed < 0)
                return readings;
            m_banned.insert(key(failed, m_step[failed].templateIndex));
            if (++m_failures == kFailuresBeforeReplayingAll)
                m_replay = true;
            solveFrom(m_replay ? qsizetype(m_step.size()) - 1 : failed);
        }
    }

private:
    static constexpr int kFailuresBeforeReplayingAll = 8;

    static quint64 key(qsizetype i, int t) { return (quint64(i) << 32) | quint32(t); }

    void solveFrom(qsizetype from)
    {
        const QList<ActionTemplate> &templates = m_engine.index.templates();
        for (qsizetype i = from; i >= 0; --i) {
            m_best[i] = m_best[i + 1];
            m_step[i] = Step {};
            auto allowed = [&](int t) { return !m_banned.contains(key(i, t)); };
            m_engine.readingsFrom(m_lines, m_first + i, m_last, m_replay, m_scratch, allowed,
                [&](int t, int height) { consider(i, t, height, templates[t]); });
        }
    }

    void consider(qsizetype i, int t, int height, const ActionTemplate &tmpl)
    {
        Score s = m_best[i + height];
        s.covered += height;
        s.spans += 1;
        s.own += tmpl.ownChars;
        const int current = m_step[i].templateIndex;
        const bool tie = same(s, m_best[i])
            && (current < 0
                || tmpl.paletteIndex < m_engine.index.templates()[current].paletteIndex);
        if (better(s, m_best[i]) || tie) {
            m_best[i] = s;
            m_step[i] = Step { t, height };
        }
    }

    const ActionRecognizer::Engine &m_engine;
    const QStringList &m_lines;
    const qsizetype m_first;
    const qsizetype m_last;
    std::vector<Score> m_best;
    std::vector<Step> m_step;
    QSet<quint64> m_banned;
    QList<int> m_scratch;
    int m_failures = 0;
    bool m_replay = false;
};

} // namespace

ActionRecognizer::ActionRecognizer()
    : m_engine(std::make_unique<Engine>())
{
}

ActionRecognizer::~ActionRecognizer() = default;

const ActionRecognizer &ActionRecognizer::instance()
{
    static const ActionRecognizer recognizer;
    return recognizer;
}

int ActionRecognizer::maxSpanLines() const
{
    return m_engine->index.maxHeight();
}

const QList<ActionTemplate> &ActionRecognizer::templates() const
{
    return m_engine->index.templates();
}

QList<ActionReading> ActionRecognizer::recognize(const QStringList &lines) const
{
    return recognize(lines, 0, lines.size() - 1);
}

QList<ActionReading> ActionRecognizer::recognize(
    const QStringList &lines, qsizetype first, qsizetype last) const
{
    first = std::max<qsizetype>(first, 0);
    last = std::min<qsizetype>(last, lines.size() - 1);
    if (last < first)
        return {};
    return Cut(*m_engine, lines, first, last).readings();
}

const ActionReading *readingAt(const QList<ActionReading> &readings, int line)
{
    const auto after = std::upper_bound(readings.cbegin(), readings.cend(), line,
        [](int l, const ActionReading &r) { return l < r.firstLine; });
    if (after == readings.cbegin())
        return nullptr;
    const ActionReading &r = *std::prev(after);
    return line <= r.lastLine ? &r : nullptr;
}

std::optional<QString> replayReading(const ActionReading &reading)
{
    // The same path as `zarvane --action`: a fixed text is the icon's own
    // text, a dialog writes what OK writes after the values are applied.
    const PaletteIcon *icon = findPaletteIcon(reading.icon);
    if (icon
        && (icon->action == PaletteAction::FixedText || icon->action == PaletteAction::Message)) {
        if (!reading.values.isEmpty() || icon->target.isEmpty())
            return std::nullopt;
        return icon->target;
    }
    const std::optional<DialogState> state = readingState(reading);
    if (!state)
        return std::nullopt;
    std::optional<QString> text = state->accept();
    if (!text || text->isEmpty())
        return std::nullopt;
    return text;
}

std::optional<DialogState> readingState(const ActionReading &reading)
{
    const PaletteIcon *icon = findPaletteIcon(reading.icon);
    const ActionDescriptor *action = icon ? findAction(icon->target) : nullptr;
    if (!action)
        return std::nullopt;
    DialogState state(*action);
    for (const ControlValue &v : reading.values)
        if (!state.assign(v.control, v.value).isEmpty())
            return std::nullopt;
    return state;
}

} // namespace zarvane
