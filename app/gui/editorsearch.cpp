#include "app/gui/editorsearch.h"

#include "app/gui/editortext.h"

#include <Qsci/qsciscintilla.h>

#include <algorithm>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

using Sci = QsciScintillaBase;

constexpr long kUtf16Index = Sci::SC_LINECHARACTERINDEX_UTF16;
constexpr unsigned long kAllMarkers = 0xffffffffUL;

} // namespace

EditorSearch::EditorSearch(QsciScintilla &script)
    : QObject(&script)
    , m_script(script)
{
    setObjectName(u"editorSearch"_s);
    m_script.SendScintilla(Sci::SCI_INDICSETSTYLE, kMatchIndicator, Sci::INDIC_ROUNDBOX);
    m_script.SendScintilla(Sci::SCI_INDICSETFORE, kMatchIndicator, QColor(0xff, 0xa0, 0x00));
    m_script.SendScintilla(Sci::SCI_INDICSETALPHA, kMatchIndicator, 90L);
    m_script.SendScintilla(Sci::SCI_INDICSETOUTLINEALPHA, kMatchIndicator, 200L);
    m_script.SendScintilla(Sci::SCI_INDICSETUNDER, kMatchIndicator, 1L);

    connect(&m_script, &QsciScintillaBase::SCN_MODIFIED, this,
        [this](int, int type, const char *, int, int, int, int, int, int, int) {
            if (type & (Sci::SC_MOD_INSERTTEXT | Sci::SC_MOD_DELETETEXT)) {
                // The copy of a large script is let go at once, not kept
                // until the next search.
                if (m_textValid)
                    m_text = QString();
                if (m_matchesValid)
                    m_matches = {};
                m_textValid = false;
                m_matchesValid = false;
                m_markedLines = { -1, -1 };
            }
        });
    // Marking changes only indicators, which brings another update notice:
    // the lines in view are marked again only when they or the text changed.
    connect(&m_script, &QsciScintillaBase::SCN_UPDATEUI, this, [this] {
        if (m_marking && visibleLines() != m_markedLines)
            markVisible();
    });
}

void EditorSearch::setPattern(const SearchPattern &pattern)
{
    if (pattern.text() == m_pattern.text() && pattern.options() == m_pattern.options())
        return;
    m_pattern = pattern;
    m_matchesValid = false;
    if (m_marking)
        markVisible();
}

std::pair<long, long> EditorSearch::visibleLines() const
{
    const long first = m_script.SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE);
    const long last = std::min(first + m_script.SendScintilla(Sci::SCI_LINESONSCREEN) + 1,
        m_script.SendScintilla(Sci::SCI_GETLINECOUNT) - 1);
    return { first, last };
}

const QString &EditorSearch::text()
{
    if (!m_textValid) {
        m_text = m_script.text();
        m_textValid = true;
    }
    return m_text;
}

const QList<TextMatch> &EditorSearch::matches()
{
    if (!m_matchesValid) {
        m_matches = m_pattern.findAll(text());
        m_matchesValid = true;
    }
    return m_matches;
}

void EditorSearch::indexLines() const
{
    // Line starts in UTF-16 units, kept up to date by the editor from then
    // on, turn the search's string offsets into document positions without
    // a scan. Asked for at the first search, so that loading a script does
    // not pay for it.
    if (m_linesIndexed)
        return;
    m_script.SendScintilla(Sci::SCI_ALLOCATELINECHARACTERINDEX, kUtf16Index);
    m_linesIndexed = true;
}

long EditorSearch::bytePosition(qsizetype offset) const
{
    indexLines();
    const long line = m_script.SendScintilla(Sci::SCI_LINEFROMINDEXPOSITION, offset, kUtf16Index);
    const long lineOffset
        = m_script.SendScintilla(Sci::SCI_INDEXPOSITIONFROMLINE, line, kUtf16Index);
    return positionOf(m_script, { int(line), int(offset - lineOffset) });
}

qsizetype EditorSearch::textOffset(long position) const
{
    indexLines();
    const LinePlace place = placeOf(m_script, position);
    return m_script.SendScintilla(Sci::SCI_INDEXPOSITIONFROMLINE, long(place.line), kUtf16Index)
        + place.column;
}

TextMatch EditorSearch::selection()
{
    const long start = m_script.SendScintilla(Sci::SCI_GETSELECTIONSTART);
    const long end = m_script.SendScintilla(Sci::SCI_GETSELECTIONEND);
    const qsizetype from = textOffset(start);
    return { from, start == end ? 0 : textOffset(end) - from };
}

void EditorSearch::select(const TextMatch &match)
{
    const long start = bytePosition(match.start);
    const long end = bytePosition(match.end());
    // Unfold nothing, but bring the match's line into view first so that it
    // is not left at the very edge.
    m_script.SendScintilla(Sci::SCI_ENSUREVISIBLEENFORCEPOLICY,
        m_script.SendScintilla(Sci::SCI_LINEFROMPOSITION, start));
    m_script.SendScintilla(Sci::SCI_SETSEL, start, end);
    m_script.SendScintilla(Sci::SCI_SCROLLRANGE, end, start);
}

EditorSearch::Position EditorSearch::find(bool forward)
{
    const QList<TextMatch> &all = matches();
    const TextMatch sel = selection();
    const std::optional<MatchStep> step = stepToMatch(all, sel.start, sel.end(), forward);
    if (!step)
        return {};
    select(all.at(step->index));
    return { step->index, all.size(), step->wrapped };
}

EditorSearch::Position EditorSearch::current()
{
    const QList<TextMatch> &all = matches();
    const TextMatch sel = selection();
    const auto it = std::lower_bound(all.begin(), all.end(), sel.start,
        [](const TextMatch &m, qsizetype pos) { return m.start < pos; });
    const qsizetype index = (it != all.end() && *it == sel) ? it - all.begin() : -1;
    return { index, all.size(), false };
}

EditorSearch::Position EditorSearch::replace(const QString &replacement)
{
    const TextMatch sel = selection();
    if (m_pattern.matchesExactly(text(), sel)) {
        const QString with = m_pattern.replacementFor(text(), sel, replacement);
        m_script.beginUndoAction();
        m_script.replaceSelectedText(with);
        m_script.endUndoAction();
    }
    return find(true);
}

qsizetype EditorSearch::replaceAll(const QString &replacement)
{
    const QList<TextMatch> all = matches();
    if (all.isEmpty())
        return 0;
    // Copies (shared, not duplicated): the edits below drop the cached ones.
    const QString source = text();
    // The matches are replaced in stretches that never take in the start of
    // a line that carries a marker (a bookmark), so that the editor keeps
    // every marker on its line; a few large replacements instead of one per
    // match keep a 20 MB script fast. Stretches are written from the last
    // to the first, so positions before them stay valid.
    QList<qsizetype> cuts; // offsets of the starts of marked lines
    for (long line = m_script.SendScintilla(Sci::SCI_MARKERNEXT, 1L, kAllMarkers); line >= 0;
         line = m_script.SendScintilla(Sci::SCI_MARKERNEXT, line + 1, kAllMarkers))
        cuts.append(m_script.SendScintilla(Sci::SCI_INDEXPOSITIONFROMLINE, line, kUtf16Index));

    m_script.beginUndoAction();
    qsizetype last = all.size();
    while (last > 0) {
        // The stretch ends with match `last - 1` and reaches back over the
        // matches that start at or after the nearest cut before it.
        const qsizetype stretchEnd = all.at(last - 1).end();
        const auto cut = std::upper_bound(cuts.begin(), cuts.end(), all.at(last - 1).start);
        const qsizetype floor = cut == cuts.begin() ? 0 : *(cut - 1);
        qsizetype first = last - 1;
        while (first > 0 && all.at(first - 1).start >= floor)
            --first;
        QString with;
        with.reserve(stretchEnd - all.at(first).start + (last - first) * replacement.size());
        qsizetype done = all.at(first).start;
        for (qsizetype i = first; i < last; ++i) {
            with += QStringView(source).mid(done, all.at(i).start - done);
            with += m_pattern.replacementFor(source, all.at(i), replacement);
            done = all.at(i).end();
        }
        const QByteArray bytes = with.toUtf8();
        m_script.SendScintilla(
            Sci::SCI_SETTARGETRANGE, bytePosition(all.at(first).start), bytePosition(stretchEnd));
        m_script.SendScintilla(Sci::SCI_REPLACETARGET, long(bytes.size()), bytes.constData());
        last = first;
    }
    m_script.endUndoAction();
    return all.size();
}

void EditorSearch::setMarking(bool on)
{
    m_marking = on;
    m_markedLines = { -1, -1 };
    if (on)
        markVisible();
    else
        clearMarks();
}

void EditorSearch::clearMarks()
{
    m_script.SendScintilla(Sci::SCI_SETINDICATORCURRENT, kMatchIndicator);
    m_script.SendScintilla(
        Sci::SCI_INDICATORCLEARRANGE, 0L, m_script.SendScintilla(Sci::SCI_GETLENGTH));
}

void EditorSearch::markVisible()
{
    clearMarks();
    m_markedLines = visibleLines();
    if (!m_pattern.canMatch())
        return;
    // The lines in view, searched on their own: cheap at any document size.
    const long start = m_script.SendScintilla(Sci::SCI_POSITIONFROMLINE, m_markedLines.first);
    const long end = m_script.SendScintilla(Sci::SCI_GETLINEENDPOSITION, m_markedLines.second);
    const QString shown = textBetween(m_script, start, end);
    long position = start;
    qsizetype done = 0;
    for (const TextMatch &m : m_pattern.findAll(shown)) {
        if (m.length == 0)
            continue;
        position += long(utf8Length(QStringView(shown).mid(done, m.start - done)));
        const long length = long(utf8Length(QStringView(shown).mid(m.start, m.length)));
        m_script.SendScintilla(Sci::SCI_INDICATORFILLRANGE, position, length);
        position += length;
        done = m.end();
    }
}

} // namespace zarvane
