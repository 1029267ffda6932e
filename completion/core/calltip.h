#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace zarvane {

// The call of a catalogue function that the caret stands in.
struct CallContext {
    int row = -1; // the function's catalogue row, 0-based
    int argument = 0; // the argument the caret is in, 0-based
    qsizetype openParen = 0; // offset of the call's "(" in the scanned text

    friend bool operator==(const CallContext &, const CallContext &) = default;
};

// The innermost call of a catalogue function (the name right before its
// "(", letter case exact) that is still open at the end of `text`, which
// ends at the caret. Strings in double or single quotes and comments are
// skipped; nothing is found when the caret stands inside one of them.
std::optional<CallContext> callAtEnd(QStringView text);

// The catalogue row of a function name, or -1.
int catalogueRowOfName(QStringView name);

// The call tip of a catalogue row, its shown text without trailing white
// space, cut around the parameter that `argument` falls on: `bold` is that
// parameter (a last "..." takes every further argument) and is empty when
// the function has fewer parameters.
struct CallTipParts {
    QString before;
    QString bold;
    QString after;

    friend bool operator==(const CallTipParts &, const CallTipParts &) = default;
};
CallTipParts callTipParts(int row, int argument);

} // namespace zarvane
