/*
 * Keeps a script's recognised actions, sorted by line, and turns between script lines and outline
 * rows by binary search over them. An action of several lines takes one row, so each reading's row
 * is its first line less the lines folded into the actions before it. Edits are only noted and
 * merged into one changed region. pendingWindow then names the lines to read again, and
 * applyWindow splices the new readings in, shifts the old ones and rebuilds the rows.
 */
#include "actions/readback/actionoutline.h"

#include <algorithm>

namespace zarvane {

void ActionOutline::reset(QList<ActionReading> readings, int lineCount)
{
    m_readings = std::move(readings);
    m_lineCount = std::max(0, lineCount);
    m_pending = false;
    rebuildRows();
}

void ActionOutline::rebuildRows()
{
    m_rowOfReading.resize(m_readings.size());
    int folded = 0; // lines that share a row with the line before them
    for (qsizetype i = 0; i < m_readings.size(); ++i) {
        m_rowOfReading[i] = m_readings[i].firstLine - folded;
        folded += m_readings[i].lastLine - m_readings[i].firstLine;
    }
    m_rowCount = m_lineCount - folded;
}

OutlineRow ActionOutline::row(int row) const
{
    // The last action standing on or before the row.
    const auto after = std::upper_bound(m_rowOfReading.cbegin(), m_rowOfReading.cend(), row);
    // The row lies before every action, so it is a code line with the same number.
    if (after == m_rowOfReading.cbegin())
        return { row, row, -1 };
    const int i = int(std::prev(after) - m_rowOfReading.cbegin());
    const ActionReading &r = m_readings[i];
    if (m_rowOfReading[i] == row)
        return { r.firstLine, r.lastLine, i };
    const int line = r.lastLine + (row - m_rowOfReading[i]);
    return { line, line, -1 };
}

int ActionOutline::rowOfLine(int line) const
{
    const auto after = std::upper_bound(m_readings.cbegin(), m_readings.cend(), line,
        [](int l, const ActionReading &r) { return l < r.firstLine; });
    // A line before the first action is its own row.
    if (after == m_readings.cbegin())
        return line;
    const int i = int(std::prev(after) - m_readings.cbegin());
    const ActionReading &r = m_readings[i];
    // Any line inside the span shows on the action's one row.
    if (line <= r.lastLine)
        return m_rowOfReading[i];
    return m_rowOfReading[i] + (line - r.lastLine);
}

void ActionOutline::noteEdit(int first, int oldLast, int newLast)
{
    if (!m_pending) {
        m_pending = true;
        m_first = first;
        m_oldLast = oldLast;
        m_newLast = newLast;
        return;
    }
    // Merge with the edits before: the changed region grows to hold both,
    // and the lines after it keep their total shift.
    const int shift = (m_newLast - m_oldLast) + (newLast - oldLast);
    int last = newLast;
    // The earlier region's end lies after this edit, so this edit's delta moves it. Example: 5..5
    // became 5..7, then 10..10 became 10..10, giving stored 5..8 as current 5..10.
    if (m_newLast > oldLast)
        last = std::max(last, m_newLast + (newLast - oldLast));
    m_first = std::min(m_first, first);
    m_newLast = std::max(last, m_first);
    m_oldLast = m_newLast - shift;
}

LineRange ActionOutline::currentSpan(const ActionReading &reading) const
{
    if (!m_pending || reading.lastLine < m_first)
        return { reading.firstLine, reading.lastLine };
    const int shift = m_newLast - m_oldLast;
    if (reading.firstLine > m_oldLast)
        return { reading.firstLine + shift, reading.lastLine + shift };
    // An edited span: it now reaches at least over the changed lines.
    return { std::min(reading.firstLine, m_first),
        reading.lastLine > m_oldLast ? reading.lastLine + shift : m_newLast };
}

LineRange ActionOutline::pendingWindow(int margin) const
{
    const int lines = m_lineCount + (m_pending ? m_newLast - m_oldLast : 0);
    // Nothing pending, or an empty script, gives an empty window.
    if (!m_pending || lines <= 0)
        return {};
    LineRange window { std::max(0, m_first - margin),
        std::min(lines - 1, std::max(m_newLast, m_first) + margin) };
    // Spans are read whole: widen the window over any that reach into it.
    for (const ActionReading &r : m_readings) {
        const LineRange span = currentSpan(r);
        if (span.last >= window.first && span.first <= window.last) {
            window.first = std::min(window.first, span.first);
            window.last = std::max(window.last, span.last);
        }
    }
    window.first = std::max(0, window.first);
    window.last = std::min(lines - 1, window.last);
    return window;
}

void ActionOutline::applyWindow(LineRange window, const QList<ActionReading> &windowReadings)
{
    // Taken before m_pending is cleared, since it uses the pending shift.
    const int lines = m_lineCount + (m_pending ? m_newLast - m_oldLast : 0);
    QList<ActionReading> kept;
    kept.reserve(m_readings.size() + windowReadings.size());
    bool placed = false;
    const auto placeWindow = [&] {
        for (ActionReading r : windowReadings) {
            r.firstLine += window.first;
            r.lastLine += window.first;
            kept << r;
        }
        placed = true;
    };
    for (const ActionReading &r : std::as_const(m_readings)) {
        const LineRange span = currentSpan(r);
        // A reading overlapping the window is dropped; the window's new readings replace it.
        if (span.last >= window.first && span.first <= window.last)
            continue; // read again
        // The window's readings go in ahead of the first kept span past the window, so the list
        // stays sorted by line.
        if (!placed && span.first > window.last)
            placeWindow();
        ActionReading moved = r;
        moved.firstLine = span.first;
        moved.lastLine = span.last;
        kept << moved;
    }
    if (!placed)
        placeWindow();
    m_readings = std::move(kept);
    m_lineCount = lines;
    m_pending = false;
    // Rows follow from the new readings and line count.
    rebuildRows();
}

} // namespace zarvane
