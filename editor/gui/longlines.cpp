#include "editor/gui/longlines.h"

#include <Qsci/qsciscintilla.h>

#include <QObject>

#include <algorithm>
#include <bit>

namespace zarvane {

namespace {

using Sci = QsciScintillaBase;

// Scintilla's own default.
constexpr unsigned long kDefaultEntries = 1024;
// A run averages a few characters, and the cache keeps at most two entries
// per slot; this holds the runs of a line of kMaxEditableLineLength.
constexpr unsigned long kMaxEntries = 1ul << 19;

// Inserts shorter than this cannot make a line long enough to matter.
constexpr int kLongInsert = 4096;

long longestLine(QsciScintilla &editor, long first, long last)
{
    long longest = 0;
    for (long line = first; line <= last; ++line)
        longest = std::max(longest, long(editor.SendScintilla(Sci::SCI_LINELENGTH, line)));
    return longest;
}

void growCacheFor(QsciScintilla &editor, long lineLength)
{
    const unsigned long wanted
        = std::clamp(std::bit_ceil((unsigned long)lineLength / 2), kDefaultEntries, kMaxEntries);
    if (wanted > (unsigned long)editor.SendScintilla(Sci::SCI_GETPOSITIONCACHE))
        editor.SendScintilla(Sci::SCI_SETPOSITIONCACHE, wanted);
}

} // namespace

void keepLongLinesQuick(QsciScintilla &editor)
{
    QObject::connect(&editor, &QsciScintillaBase::SCN_MODIFIED, &editor,
        [&editor](int position, int type, const char *, int length, int linesAdded) {
            if (!(type & Sci::SC_MOD_INSERTTEXT) || length < kLongInsert)
                return;
            const long first = editor.SendScintilla(Sci::SCI_LINEFROMPOSITION, position);
            growCacheFor(editor, longestLine(editor, first, first + linesAdded));
        });
}

} // namespace zarvane
