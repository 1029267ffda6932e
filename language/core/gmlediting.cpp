// Bringing a parse up to date after an edit: the chunks from the first one
// the edit can change are parsed again, until a new chunk ends where an old
// one after the edit begins; the new chunks take the old ones' place.

#include "language/core/gmlsyntax.h"

#include <algorithm>
#include <cstring>

namespace zarvane {

GmlReparse GmlSyntax::applyEdit(qsizetype offset, qsizetype removed, QByteArrayView inserted)
{
    offset = std::clamp<qsizetype>(offset, 0, m_text.size());
    removed = std::clamp<qsizetype>(removed, 0, m_text.size() - offset);
    const qsizetype shift = inserted.size() - removed;
    replaceText(offset, removed, inserted);
    if (m_pages.empty()) {
        setText(m_text);
        return { 0, m_text.size(), chunkCount() };
    }

    // The first chunk whose parse looked at a byte the edit changed: the
    // one holding the byte before the edit (a name there may grow), or an
    // earlier one that looked further ahead.
    qsizetype first = chunkAt(std::max<qsizetype>(offset - 1, 0));
    while (first > 0) {
        const ChunkPlace before = placeOfChunk(first - 1);
        const GmlChunk &c = m_pages[size_t(before.page)].parse.chunks[size_t(before.chunk)];
        if (chunkStart(before) + qsizetype(c.examined) <= offset)
            break;
        --first;
    }

    const qsizetype from = chunkStart(placeOfChunk(first));
    qsizetype resync = chunkCount();
    qsizetype end = m_text.size();
    std::vector<GmlPage> fresh = parsePages(m_text, from, [&](const GmlToken &next) {
        end = next.start;
        if (qsizetype(next.start) < offset + inserted.size())
            return false;
        const qsizetype old = resyncChunk(next, first, shift);
        if (old >= 0)
            resync = old;
        return old >= 0;
    });
    qsizetype parsed = 0;
    for (const GmlPage &page : fresh)
        parsed += page.chunkCount();
    splice(first, resync, std::move(fresh), shift);
    return { from, end, parsed };
}

// QByteArray::replace() may copy the whole text for a one-byte change;
// this moves only the bytes after the edit, in place.
void GmlSyntax::replaceText(qsizetype offset, qsizetype removed, QByteArrayView inserted)
{
    const qsizetype oldSize = m_text.size();
    const qsizetype shift = inserted.size() - removed;
    if (shift > 0)
        m_text.resize(oldSize + shift);
    char *data = m_text.data();
    const qsizetype tail = oldSize - offset - removed;
    std::memmove(data + offset + inserted.size(), data + offset + removed, size_t(tail));
    if (!inserted.isEmpty())
        std::memcpy(data + offset, inserted.data(), size_t(inserted.size()));
    if (shift < 0)
        m_text.truncate(oldSize + shift);
}

// The old chunk, after `after`, that begins with `next` once moved back by
// `shift`: from there on the old parse holds. -1 when there is none.
qsizetype GmlSyntax::resyncChunk(const GmlToken &next, qsizetype after, qsizetype shift) const
{
    const qsizetype oldStart = qsizetype(next.start) - shift;
    const qsizetype chunk = chunkAt(oldStart);
    const ChunkPlace place = placeOfChunk(chunk);
    if (chunk <= after || chunkStart(place) != oldStart)
        return -1;
    const GmlParse &p = m_pages[size_t(place.page)].parse;
    const GmlToken &old = p.tokens[p.chunks[size_t(place.chunk)].firstToken];
    if (old.start != 0 || old.kind != next.kind || old.length != next.length
        || old.flags != next.flags)
        return -1;
    return chunk;
}

// Puts the fresh pages in place of the chunks [firstChunk, endChunk) and
// moves what follows by `shift` bytes.
void GmlSyntax::splice(
    qsizetype firstChunk, qsizetype endChunk, std::vector<GmlPage> fresh, qsizetype shift)
{
    const ChunkPlace a = placeOfChunk(firstChunk);
    const bool toEnd = endChunk == chunkCount();
    const ChunkPlace b
        = toEnd ? ChunkPlace { qsizetype(m_pages.size()), 0 } : placeOfChunk(endChunk);

    std::vector<GmlPage> parts;
    parts.reserve(fresh.size() + 2);
    if (a.chunk > 0)
        parts.push_back(frontOfPage(m_pages[size_t(a.page)], a.chunk));
    for (GmlPage &page : fresh)
        parts.push_back(std::move(page));
    if (!toEnd) {
        GmlPage tail = std::move(m_pages[size_t(b.page)]);
        dropFrontOfPage(tail, b.chunk);
        tail.start += shift;
        if (tail.chunkCount() > 0)
            parts.push_back(std::move(tail));
    }

    const qsizetype lastReplaced = toEnd ? qsizetype(m_pages.size()) - 1 : b.page;
    for (auto it = m_pages.begin() + lastReplaced + 1; it != m_pages.end(); ++it)
        it->start += shift;
    m_pages.erase(m_pages.begin() + a.page, m_pages.begin() + lastReplaced + 1);
    const qsizetype count = qsizetype(parts.size());
    m_pages.insert(m_pages.begin() + a.page, std::make_move_iterator(parts.begin()),
        std::make_move_iterator(parts.end()));
    mergeSmallPages(std::max<qsizetype>(a.page - 1, 0), a.page + count);
    countPages();
}

// Joins neighbours among the pages [first, last] while the two together
// stay within kPageChunks, so that edits do not leave the text in ever
// smaller pages.
void GmlSyntax::mergeSmallPages(qsizetype first, qsizetype last)
{
    for (qsizetype p = first; p < last && p + 1 < qsizetype(m_pages.size());) {
        if (m_pages[size_t(p)].chunkCount() + m_pages[size_t(p + 1)].chunkCount() > kPageChunks) {
            ++p;
            continue;
        }
        appendPage(m_pages[size_t(p)], m_pages[size_t(p + 1)]);
        m_pages.erase(m_pages.begin() + p + 1);
        --last;
    }
}

} // namespace zarvane
