#pragma once

#include <QStringView>

namespace zarvane {

// Skips the string or comment that starts at `i` in `text` and returns
// true, or returns false (leaving `i`) when none starts there. A string in
// double or single quotes ends at its closing quote or, unclosed, at the
// line's end; `open` is set when the string or comment is still open at the
// end of `text`.
bool skipStringOrComment(QStringView text, qsizetype &i, bool &open);

// Whether a name typed at the end of `text` would be written as code: not
// inside a string or a comment, and not in a number such as "0." or "3.1".
// `text` runs from the start of a line that begins in code up to the caret.
bool isCodeAtEnd(QStringView text);

} // namespace zarvane
