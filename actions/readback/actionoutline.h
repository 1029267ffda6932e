#pragma once

#include "actions/readback/spanedit.h"

#include <QList>

namespace zarvane {

// One row of a script seen as actions: a recognised action over its span,
// or one line of code that no action wrote.
struct OutlineRow {
    int firstLine = 0;
    int lastLine = 0;
    int reading = -1; // index into ActionOutline::readings(); -1 for a code line

    bool isAction() const { return reading >= 0; }
    bool operator==(const OutlineRow &) const = default;
};

// A script as the list of its recognised actions, with the lines between
// them as code rows. Rows are not stored: each is found from the readings
// by a binary search, so a long script costs one entry per action.
//
// Edits are noted as they happen and read again later, all at once: only
// the edited lines, a margin on both sides and the whole spans that reach
// into it are recognised anew.
class ActionOutline {
public:
    // The readings of the whole script of `lineCount` lines.
    void reset(QList<ActionReading> readings, int lineCount);

    const QList<ActionReading> &readings() const { return m_readings; }
    int lineCount() const { return m_lineCount; }
    int rowCount() const { return m_rowCount; }
    OutlineRow row(int row) const;
    // The row that shows `line`.
    int rowOfLine(int line) const;

    // Lines first..oldLast were replaced by first..newLast (in the script's
    // coordinates at the time of the edit).
    void noteEdit(int first, int oldLast, int newLast);
    bool hasPendingEdits() const { return m_pending; }

    // The lines to read again, in the script's current coordinates: the
    // edited ones, `margin` lines on each side, and every span that reaches
    // into them.
    LineRange pendingWindow(int margin) const;

    // Puts the readings of `window`'s lines (relative to window.first) in
    // place of what the outline held there, and takes the script's current
    // line count; the pending edits are then read.
    void applyWindow(LineRange window, const QList<ActionReading> &windowReadings);

private:
    // A stored reading's span in the script's current coordinates.
    LineRange currentSpan(const ActionReading &reading) const;
    void rebuildRows();

    QList<ActionReading> m_readings;
    QList<int> m_rowOfReading; // the row each reading stands on
    int m_lineCount = 0;
    int m_rowCount = 0;

    // Pending edits, merged: stored lines first..m_oldLast became current
    // lines first..m_newLast; everything after moved by m_newLast - m_oldLast.
    bool m_pending = false;
    int m_first = 0;
    int m_oldLast = 0;
    int m_newLast = 0;
};

} // namespace zarvane
