/*
 * Holds one table of key combinations and the commands they run, built at compile time, and looks
 * up a key event in it. The table starts with the fixed bindings and ends with twenty made from
 * the digit keys. Before matching, a lookup keeps only the Ctrl, Shift and Alt modifiers and
 * rewrites the event's key: Enter becomes Return, Backtab becomes Shift+Tab, and under Ctrl+Shift
 * a shifted digit symbol becomes its digit. It then returns the command of the first binding whose
 * combination is equal.
 */
#include "editor/gui/keybindings.h"

#include <QKeyEvent>

#include <array>

namespace zarvane {

namespace {

using enum EditorCommand;

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;
constexpr Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kAltShift = Qt::AltModifier | Qt::ShiftModifier;

constexpr KeyBinding bind(Qt::KeyboardModifiers modifiers, Qt::Key key, EditorCommand command)
{
    return { QKeyCombination(modifiers, key), command };
}

// Relies on the ten marker commands being declared one after another in the enum:
// nth(ecGotoMarker0, 3) is ecGotoMarker3.
constexpr EditorCommand nth(EditorCommand first, int n)
{
    return static_cast<EditorCommand>(static_cast<int>(first) + n);
}

// Several commands have more than one key: Backspace and Shift+Backspace both delete the last
// character, Return and Ctrl+M both break the line, and Ctrl+Insert and Ctrl+C both copy.
constexpr std::array kFixed = {
    bind(kNone, Qt::Key_Up, ecUp),
    bind(kShift, Qt::Key_Up, ecSelUp),
    bind(kCtrl, Qt::Key_Up, ecScrollUp),
    bind(kNone, Qt::Key_Down, ecDown),
    bind(kShift, Qt::Key_Down, ecSelDown),
    bind(kCtrl, Qt::Key_Down, ecScrollDown),
    bind(kNone, Qt::Key_Left, ecLeft),
    bind(kShift, Qt::Key_Left, ecSelLeft),
    bind(kCtrl, Qt::Key_Left, ecWordLeft),
    bind(kCtrlShift, Qt::Key_Left, ecSelWordLeft),
    bind(kNone, Qt::Key_Right, ecRight),
    bind(kShift, Qt::Key_Right, ecSelRight),
    bind(kCtrl, Qt::Key_Right, ecWordRight),
    bind(kCtrlShift, Qt::Key_Right, ecSelWordRight),
    bind(kNone, Qt::Key_PageUp, ecPageUp),
    bind(kShift, Qt::Key_PageUp, ecSelPageUp),
    bind(kCtrl, Qt::Key_PageUp, ecPageTop),
    bind(kCtrlShift, Qt::Key_PageUp, ecSelPageTop),
    bind(kNone, Qt::Key_PageDown, ecPageDown),
    bind(kShift, Qt::Key_PageDown, ecSelPageDown),
    bind(kCtrl, Qt::Key_PageDown, ecPageBottom),
    bind(kCtrlShift, Qt::Key_PageDown, ecSelPageBottom),
    bind(kNone, Qt::Key_Home, ecLineStart),
    bind(kShift, Qt::Key_Home, ecSelLineStart),
    bind(kCtrl, Qt::Key_Home, ecEditorTop),
    bind(kCtrlShift, Qt::Key_Home, ecSelEditorTop),
    bind(kNone, Qt::Key_End, ecLineEnd),
    bind(kShift, Qt::Key_End, ecSelLineEnd),
    bind(kCtrl, Qt::Key_End, ecEditorBottom),
    bind(kCtrlShift, Qt::Key_End, ecSelEditorBottom),
    bind(kNone, Qt::Key_Insert, ecToggleMode),
    bind(kShift, Qt::Key_Insert, ecPaste),
    bind(kCtrl, Qt::Key_Insert, ecCopy),
    bind(kNone, Qt::Key_Delete, ecDeleteChar),
    bind(kShift, Qt::Key_Delete, ecCut),
    bind(kNone, Qt::Key_Backspace, ecDeleteLastChar),
    bind(kShift, Qt::Key_Backspace, ecDeleteLastChar),
    bind(kCtrl, Qt::Key_Backspace, ecDeleteLastWord),
    bind(kNone, Qt::Key_Return, ecLineBreak),
    bind(kShift, Qt::Key_Return, ecLineBreak),
    bind(kNone, Qt::Key_Tab, ecTab),
    bind(kShift, Qt::Key_Tab, ecShiftTab),
    bind(kAlt, Qt::Key_Backspace, ecUndo),
    bind(kAltShift, Qt::Key_Backspace, ecRedo),
    bind(kCtrl, Qt::Key_F1, ecContextHelp),
    bind(kCtrl, Qt::Key_A, ecSelectAll),
    bind(kCtrl, Qt::Key_C, ecCopy),
    bind(kCtrl, Qt::Key_V, ecPaste),
    bind(kCtrl, Qt::Key_X, ecCut),
    bind(kCtrlShift, Qt::Key_I, ecBlockIndent),
    bind(kCtrlShift, Qt::Key_U, ecBlockUnindent),
    bind(kCtrl, Qt::Key_M, ecLineBreak),
    bind(kCtrl, Qt::Key_N, ecInsertLine),
    bind(kCtrl, Qt::Key_T, ecDeleteWord),
    bind(kCtrl, Qt::Key_Y, ecDeleteLine),
    bind(kCtrlShift, Qt::Key_Y, ecDeleteEOL),
    bind(kCtrl, Qt::Key_Z, ecUndo),
    bind(kCtrlShift, Qt::Key_Z, ecRedo),
    bind(kCtrlShift, Qt::Key_N, ecNormalSelect),
    bind(kCtrlShift, Qt::Key_C, ecColumnSelect),
    bind(kCtrlShift, Qt::Key_L, ecLineSelect),
    bind(kCtrlShift, Qt::Key_B, ecMatchBracket),
};

// The fixed bindings, then Ctrl+Shift+digit and Ctrl+digit for each bookmark.
constexpr std::size_t kBindingCount = kFixed.size() + 2 * std::size_t(kBookmarkCount);

// Fills the array in order, first the fixed bindings, then for each digit n the Ctrl binding
// followed by the Ctrl+Shift one. For n = 2 that gives Ctrl+2 for ecGotoMarker2 and Ctrl+Shift+2
// for ecSetMarker2. The index ends at kBindingCount, so every slot is written.
constexpr std::array<KeyBinding, kBindingCount> buildTable()
{
    std::array<KeyBinding, kBindingCount> table {};
    std::size_t i = 0;
    for (const KeyBinding &binding : kFixed)
        table[i++] = binding;
    for (int n = 0; n < kBookmarkCount; ++n) {
        // Qt::Key_0 to Qt::Key_9 are consecutive, so Key_0 + n is the key of digit n.
        const auto digit = static_cast<Qt::Key>(Qt::Key_0 + n);
        table[i++] = bind(kCtrl, digit, nth(ecGotoMarker0, n));
        table[i++] = bind(kCtrlShift, digit, nth(ecSetMarker0, n));
    }
    return table;
}

constexpr auto kTable = buildTable();

// With Shift held, X11 reports a digit key as its shifted symbol. The
// scan codes of the digit row (10 to 19 for 1 to 0) identify the key
// whatever the layout; the US symbols cover platforms without them.
int digitOf(const QKeyEvent &event)
{
    const int key = event.key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return key - Qt::Key_0;
    const quint32 scan = event.nativeScanCode();
    // Scan code 10 gives (10 - 9) % 10 = 1, and scan code 19 gives (19 - 9) % 10 = 0.
    if (scan >= 10 && scan <= 19)
        return int(scan - 9) % 10;
    // Indexed by digit: the symbol at position n is what Shift+n gives on a US layout, so ')' is
    // at 0 and '!' at 1.
    constexpr int kShifted[] = { Qt::Key_ParenRight, Qt::Key_Exclam, Qt::Key_At, Qt::Key_NumberSign,
        Qt::Key_Dollar, Qt::Key_Percent, Qt::Key_AsciiCircum, Qt::Key_Ampersand, Qt::Key_Asterisk,
        Qt::Key_ParenLeft };
    for (int n = 0; n < 10; ++n) {
        if (kShifted[n] == key)
            return n;
    }
    // -1 means the key is no digit, and the caller then leaves the key as it was.
    return -1;
}

} // namespace

// A view of the table built above, which lives for the whole program.
std::span<const KeyBinding> keystrokeTable()
{
    return kTable;
}

std::optional<EditorCommand> commandForKey(const QKeyEvent &event)
{
    // Any other modifier, such as the keypad's or Meta, is dropped so that it does not stop a
    // match.
    Qt::KeyboardModifiers modifiers = event.modifiers() & (kCtrlShift | kAlt);
    int key = event.key();
    if (key == Qt::Key_Enter)
        key = Qt::Key_Return;
    // Qt reports Shift+Tab as Backtab, while the table lists Shift+Tab, so the key and the Shift
    // modifier are both rewritten.
    if (key == Qt::Key_Backtab) {
        key = Qt::Key_Tab;
        modifiers |= Qt::ShiftModifier;
    }
    // Only with exactly Ctrl and Shift, where the set-marker bindings are; under Ctrl alone the
    // event already carries the digit key.
    if (modifiers == kCtrlShift) {
        if (const int digit = digitOf(event); digit >= 0)
            key = Qt::Key_0 + digit;
    }
    const QKeyCombination combination(modifiers, static_cast<Qt::Key>(key));
    // A linear search over the table, in which the first matching binding wins.
    for (const KeyBinding &binding : kTable) {
        if (binding.key == combination)
            return binding.command;
    }
    // A key with no binding gives no command; EditorInput then types it as a character or swallows
    // it.
    return std::nullopt;
}

} // namespace zarvane
