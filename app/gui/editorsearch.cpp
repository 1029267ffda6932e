#include "app/gui/editorsearch.h"

#include "editor/gui/edittransaction.h"
#include "editor/gui/scripteditor.h"

#include <Qsci/qsciscintilla.h>

#include <algorithm>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {
constexpr unsigned kAllMarkers = 0xffffffffU;
} // namespace

EditorSearch::EditorSearch(ScriptEditor &editor)
    : QObject(&editor.widget())
    , m_editor(editor)
    , m_script(editor.widget())
{
    setObjectName(u"editorSearch"_s);
    editor.view().defineIndicator(kMatchIndicator,
        { IndicatorLook::Shape::RoundBox, QColor(0xff, 0xa0, 0x00), 90, 200, true });

    connect(&editor, &ScriptEditor::changed, this, [this] {
        // The copy of a large script is let go at once, not kept until the
        // next search.
        if (m_textValid)
            m_text = QString();
        if (m_matchesValid)
            m_matches = {};
        m_textValid = false;
        m_matchesValid = false;
        m_markedLines = { -1, -1 };
    });
    // Marking changes only indicators, which brings another update notice:
    // the lines in view are marked again only when they or the text changed.
    connect(&editor, &ScriptEditor::updated, this, [this] {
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
    const View &view = m_editor.view();
    const long first = view.firstVisibleLine();
    const long last
        = std::min(first + view.linesOnScreen() + 1, long(m_editor.document().lineCount()) - 1);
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
    m_editor.document().keepUtf16Index();
    m_linesIndexed = true;
}

long EditorSearch::bytePosition(qsizetype offset) const
{
    indexLines();
    const Document &document = m_editor.document();
    const int line = document.lineOfUtf16(offset);
    return document.positionOf({ line, int(offset - document.utf16LineStart(line)) });
}

qsizetype EditorSearch::textOffset(long position) const
{
    indexLines();
    const LinePlace place = m_editor.document().placeOf(position);
    return m_editor.document().utf16LineStart(place.line) + place.column;
}

TextMatch EditorSearch::selection()
{
    const Selection selected = m_editor.view().selection();
    const long start = selected.start();
    const long end = selected.end();
    const qsizetype from = textOffset(start);
    return { from, start == end ? 0 : textOffset(end) - from };
}

void EditorSearch::select(const TextMatch &match)
{
    const long start = bytePosition(match.start);
    const long end = bytePosition(match.end());
    // Unfold nothing, but bring the match's line into view first so that it
    // is not left at the very edge.
    View &view = m_editor.view();
    view.showLine(m_editor.document().lineOf(start));
    view.select({ start, end });
    view.showRange(end, start);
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
        EditTransaction edit(m_editor, EditTransaction::Origin::Program);
        m_script.replaceSelectedText(with);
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
    const Document &document = m_editor.document();
    for (int line = document.nextMarkerLine(1, kAllMarkers); line >= 0;
         line = document.nextMarkerLine(line + 1, kAllMarkers))
        cuts.append(document.utf16LineStart(line));

    EditTransaction edit(m_editor, EditTransaction::Origin::Program);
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
        edit.replace(bytePosition(all.at(first).start), bytePosition(stretchEnd), with);
        last = first;
    }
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
    m_editor.view().clearIndicator(kMatchIndicator, 0, m_editor.document().length());
}

void EditorSearch::markVisible()
{
    clearMarks();
    m_markedLines = visibleLines();
    if (!m_pattern.canMatch())
        return;
    // The lines in view, searched on their own: cheap at any document size.
    const long start = m_editor.document().lineStart(int(m_markedLines.first));
    const long end = m_editor.document().lineEnd(int(m_markedLines.second));
    const QString shown = m_editor.document().text(start, end);
    long position = start;
    qsizetype done = 0;
    for (const TextMatch &m : m_pattern.findAll(shown)) {
        if (m.length == 0)
            continue;
        position += long(utf8Length(QStringView(shown).mid(done, m.start - done)));
        const long length = long(utf8Length(QStringView(shown).mid(m.start, m.length)));
        m_editor.view().fillIndicator(kMatchIndicator, position, length);
        position += length;
        done = m.end();
    }
}

} // namespace zarvane
