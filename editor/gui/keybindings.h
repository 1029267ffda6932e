#pragma once

#include "editor/gui/editorcommands.h"

#include <QKeyCombination>

#include <optional>
#include <span>

class QKeyEvent;

namespace zarvane {

struct KeyBinding {
    QKeyCombination key;
    EditorCommand command;
};

// The editor's keystroke table: 82 key combinations and their commands.
// Keys that it leaves out do nothing in the editor except typing characters.
std::span<const KeyBinding> keystrokeTable();

// The command bound to a key press, after folding the keypad's Enter into
// Enter, Backtab into Shift+Tab and Ctrl+Shift+digit, which arrives as the
// digit key's shifted symbol, back into the digit.
std::optional<EditorCommand> commandForKey(const QKeyEvent &event);

} // namespace zarvane
