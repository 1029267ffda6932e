#pragma once

#include "actions/core/dialogstate.h"
#include "actions/recognizer/actiontemplate.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace zarvane {

// A run of whole lines that one palette action writes, with the values that
// make it write them: `zarvane --action` with `action` and `values` (applied
// in this order to the dialog's first-use values) prints exactly these
// lines, each as it stands after the user's indentation.
struct ActionReading {
    int firstLine = 0; // 0-based
    int lastLine = 0; // inclusive
    QString action; // a dialog name, or an icon name for an action without a dialog
    QString icon; // the palette icon
    QList<ControlValue> values;

    bool operator==(const ActionReading &) const = default;
};

class TemplateIndex;

// Reads a script as the palette actions that could have written it. Among
// all ways to cut the lines into actions it picks the one that covers the
// most lines, then the one with the fewest actions, then the one whose
// actions write the most characters of their own (not from fields); where
// actions still tie, the one that comes first in the palette. It may be
// used from several threads at once.
class ActionRecognizer {
public:
    // Built once, from the action descriptors and the palette.
    static const ActionRecognizer &instance();
    ~ActionRecognizer();

    // The readings of all lines (each without its line break), in text
    // order; their spans never overlap.
    QList<ActionReading> recognize(const QStringList &lines) const;

    // The readings of lines[first..last] alone: every span lies inside that
    // range. For reading the lines around an edit again, the range should
    // reach maxSpanLines() - 1 lines beyond the edited ones on both sides.
    QList<ActionReading> recognize(const QStringList &lines, qsizetype first, qsizetype last) const;

    // The most lines one action writes.
    int maxSpanLines() const;

    // The variants the recognizer reads, best first.
    const QList<ActionTemplate> &templates() const;

    struct Engine; // the templates, their index and their prepared dialogs

private:
    ActionRecognizer();
    std::unique_ptr<Engine> m_engine;
};

// The reading whose span holds `line` (0-based), or null; `readings` in
// text order, as recognize() gives them.
const ActionReading *readingAt(const QList<ActionReading> &readings, int line);

// What `zarvane --action` writes for the reading: nullopt when the action
// writes nothing or a value does not fit its control.
std::optional<QString> replayReading(const ActionReading &reading);

// The dialog the reading stands for: its first-use values with the
// reading's values applied, ready to be shown and edited. nullopt for a
// fixed text, which has no dialog.
std::optional<DialogState> readingState(const ActionReading &reading);

} // namespace zarvane
