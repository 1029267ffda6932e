#pragma once

#include "actions/core/descriptor.h"

#include <QList>
#include <QString>

#include <cstring>
#include <span>

namespace zarvane {

// One control set to one value, exactly as `zarvane --action NAME
// CONTROL=VALUE` takes it.
struct ControlValue {
    QString control;
    QString value;

    bool operator==(const ControlValue &) const = default;
};

// How the text that a field wrote turns back into the field's value.
enum class CaptureKind {
    Text, // the field's text, as typed
    ColourNumber, // a colour edit's decimal colour number; the value is #RRGGBB
    FontFamily, // a font edit's face; with the points below it gives FACE,POINTS[,flags]
    FontPoints, // the font's size in points
};

// A field's text inside a line. Beside its kind, a capture carries the
// texts that would have made the action write something else: those belong
// to another variant of the action, and this one must not take them.
struct Capture {
    QString control;
    CaptureKind kind = CaptureKind::Text;
    QChar startsWith; // the text must begin with it ('-' or '+'), unless null
    QString neverStartsWith; // characters the text must not begin with
    bool nonEmpty = false;
    QStringList excluded; // whole texts that select another branch
    QString fontFlags; // FontFamily: the variant's style, ",bold,italic" and so on
    // A field of which only a piece shows: the piece's place and length in
    // the field's text, and the first-use text that the rest is taken from.
    int excerptAt = -1;
    int excerptLength = 0;
    QString excerptOf;

    bool operator==(const Capture &) const = default;
};

// A piece of a line: a fixed text, or a field's capture.
struct Piece {
    QString literal;
    int capture = -1; // index into ActionTemplate::captures; -1 for a literal

    bool operator==(const Piece &) const = default;
};

struct LineTemplate {
    QString indent; // blanks that the action itself writes before the line
    QList<Piece> pieces; // the rest of the line

    bool operator==(const LineTemplate &) const = default;
};

// The lines that one variant of an action writes: one choice of its check
// boxes, radio buttons, direction buttons and menu items, with each free
// field left open as a capture. A capture that occurs again in a later
// piece must read the same there.
struct ActionTemplate {
    QString action; // what --action takes: a dialog name, or an icon name
    QString icon; // the palette icon
    int paletteIndex = 0; // the icon's place in the palette
    const ActionDescriptor *descriptor = nullptr; // null for a fixed text
    QList<LineTemplate> lines;
    QList<Capture> captures;
    QList<ControlValue> fixedValues; // the variant's choices that differ from first use
    int ownChars = 0; // characters the action writes itself, not from fields
};

// The blanks and tabs at the start of a line: its indentation, which the
// user may have put before what an action wrote.
inline qsizetype indentLength(QStringView line)
{
    qsizetype n = 0;
    while (n < line.size() && (line[n] == u' ' || line[n] == u'\t'))
        ++n;
    return n;
}

// Exact, letter-for-letter prefix and suffix tests; QStringView's own go
// through the case-sensitivity machinery, which shows on 200,000 lines.
inline bool hasPrefix(QStringView text, QStringView prefix)
{
    return prefix.isEmpty()
        || (text.size() >= prefix.size()
            && std::memcmp(text.data(), prefix.data(), size_t(prefix.size()) * sizeof(QChar)) == 0);
}

inline bool hasSuffix(QStringView text, QStringView suffix)
{
    return suffix.isEmpty()
        || (text.size() >= suffix.size()
            && std::memcmp(text.data() + (text.size() - suffix.size()), suffix.data(),
                   size_t(suffix.size()) * sizeof(QChar))
                == 0);
}

// Calls f(start, end) for each longest run of characters of `text` that
// `in` takes.
template <typename In, typename F> void forEachRun(QStringView text, In &&in, F &&f)
{
    for (qsizetype i = 0; i < text.size();) {
        if (!in(text[i])) {
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        while (end < text.size() && in(text[end]))
            ++end;
        f(i, end);
        i = end;
    }
}

// Every variant of every palette action that writes text: the dialogs, the
// font action and the fixed texts, found by running the actions' own
// generators on probe values.
QList<ActionTemplate> deriveActionTemplates();

// The colour whose GML colour number is `number` (see colourNumber()).
inline Rgb colourOfNumber(quint32 number)
{
    return rgb(int(number & 0xff), int((number >> 8) & 0xff), int((number >> 16) & 0xff));
}

// The captured texts of a match turned into control values (a colour's
// number into #RRGGBB, a font's face and size into one font value).
QList<ControlValue> capturedValues(const ActionTemplate &t, std::span<const QStringView> texts);

} // namespace zarvane
