/*
 * Holds a text and its parse, split into pages of chunks (top-level items). Each page keeps its
 * own tokens, nodes and problems, with token starts counted from their chunk's start and chunk
 * starts from the page's start. The running totals in m_pageChunk and m_pageToken turn a global
 * chunk or token index into a page and a local index, so countPages must run after every change to
 * m_pages and before any lookup. GmlNode is a small handle (syntax, page, chunk, index) that looks
 * up its record on every call. Nodes are stored children first: a node's whole subtree sits just
 * before it, and `descendants` says how many records that is.
 */
#include "language/core/gmlsyntax.h"

#include <algorithm>

namespace zarvane {

GmlSyntax::GmlSyntax(QByteArray text)
{
    setText(std::move(text));
}

void GmlSyntax::setText(QByteArray text)
{
    m_text = std::move(text);
    m_pages = parsePages(m_text, 0);
    // Must follow every change to m_pages, before any index lookup.
    countPages();
}

void GmlSyntax::countPages()
{
    // Running totals: pages with 3 and 2 chunks give {0, 3, 5}, the last entry being the total.
    m_pageChunk.assign(1, 0);
    m_pageToken.assign(1, 0);
    for (const GmlPage &page : m_pages) {
        m_pageChunk.push_back(m_pageChunk.back() + page.chunkCount());
        m_pageToken.push_back(m_pageToken.back() + qsizetype(page.parse.tokens.size()));
    }
}

GmlSyntax::ChunkPlace GmlSyntax::placeOfChunk(qsizetype chunk) const
{
    // The first page total above `chunk`, minus one, is the page that holds it. With {0, 3, 5},
    // chunk 4 gives page 1 and local chunk 1; the clamp keeps an index past the total inside the
    // last page.
    const auto it = std::upper_bound(m_pageChunk.begin(), m_pageChunk.end(), chunk);
    const qsizetype page
        = std::clamp<qsizetype>(it - m_pageChunk.begin() - 1, 0, qsizetype(m_pages.size()) - 1);
    return { page, chunk - m_pageChunk[size_t(page)] };
}

qsizetype GmlSyntax::chunkStart(ChunkPlace place) const
{
    const GmlPage &page = m_pages[size_t(place.page)];
    // Chunk starts are stored relative to their page's start.
    return page.start + qsizetype(page.parse.chunks[size_t(place.chunk)].start);
}

// The last chunk that starts at or before `offset` (0 when there is none).
qsizetype GmlSyntax::chunkAt(qsizetype offset) const
{
    const auto page = std::upper_bound(m_pages.begin(), m_pages.end(), offset,
        [](qsizetype o, const GmlPage &p) { return o < p.start; });
    // An offset before the first page falls to chunk 0.
    if (page == m_pages.begin())
        return 0;
    const GmlPage &p = *(page - 1);
    const auto chunk = std::upper_bound(p.parse.chunks.begin(), p.parse.chunks.end(),
        offset - p.start, [](qsizetype o, const GmlChunk &c) { return o < qsizetype(c.start); });
    return m_pageChunk[size_t(page - 1 - m_pages.begin())]
        + std::max<qsizetype>(0, chunk - p.parse.chunks.begin() - 1);
}

GmlTokenSpan GmlSyntax::token(qsizetype index) const
{
    if (index < 0 || index >= tokenCount())
        return { m_text.size(), m_text.size(), GmlTokenKind::EndOfText, 0 };
    const auto it = std::upper_bound(m_pageToken.begin(), m_pageToken.end(), index);
    const qsizetype pageIndex = it - m_pageToken.begin() - 1;
    const GmlPage &page = m_pages[size_t(pageIndex)];
    const qsizetype local = index - m_pageToken[size_t(pageIndex)];
    // The chunk just before the first one whose firstToken is above `local` holds the token, and
    // its start is needed because token starts are chunk-relative.
    const auto chunk = std::upper_bound(page.parse.chunks.begin(), page.parse.chunks.end(), local,
        [](qsizetype i, const GmlChunk &c) { return i < qsizetype(c.firstToken); });
    const GmlToken &t = page.parse.tokens[size_t(local)];
    const qsizetype start = page.start + qsizetype((chunk - 1)->start) + t.start;
    return { start, start + t.length, t.kind, t.flags };
}

const GmlPage &GmlNode::page() const
{
    return m_syntax->m_pages[size_t(m_page)];
}

const GmlNodeRecord &GmlNode::record() const
{
    return page().parse.nodes[size_t(m_index)];
}

GmlNodeKind GmlNode::kind() const
{
    return record().kind;
}

GmlTokenKind GmlNode::op() const
{
    return record().op;
}

qsizetype GmlNode::firstToken() const
{
    // The global index adds three levels: the page's first token, the chunk's first token in the
    // page, and the record's first token in the chunk.
    return m_syntax->m_pageToken[size_t(m_page)] + page().parse.chunks[size_t(m_chunk)].firstToken
        + record().firstToken;
}

qsizetype GmlNode::tokenCount() const
{
    return record().tokenCount;
}

qsizetype GmlNode::start() const
{
    return m_syntax->token(firstToken()).start;
}

qsizetype GmlNode::end() const
{
    const qsizetype count = tokenCount();
    // A node with no tokens is a zero-length span at its start.
    return count == 0 ? start() : m_syntax->token(firstToken() + count - 1).end;
}

QByteArrayView GmlNode::text() const
{
    return QByteArrayView(m_syntax->m_text).sliced(start(), end() - start());
}

QList<GmlNode> GmlNode::children() const
{
    QList<GmlNode> list;
    const std::vector<GmlNodeRecord> &nodes = page().parse.nodes;
    // Subtrees lie just before their node, so the walk goes back from m_index - 1, each time
    // jumping past a child's descendants. For node 5 with 4 descendants, child 4 with 1 descendant
    // covers 3 and 4, child 2 covers 1 and 2, and the children are [2, 4].
    const qsizetype first = m_index - record().descendants;
    for (qsizetype child = m_index - 1; child >= first;) {
        list.prepend(GmlNode(m_syntax, m_page, m_chunk, child));
        child -= qsizetype(nodes[size_t(child)].descendants) + 1;
    }
    return list;
}

QList<GmlNode> GmlSyntax::rootsOf(ChunkPlace place) const
{
    QList<GmlNode> roots;
    const GmlPage &page = m_pages[size_t(place.page)];
    const qsizetype first = page.parse.chunks[size_t(place.chunk)].firstNode;
    // The same backward walk, over the chunk's node range, finds its top-level nodes.
    for (qsizetype node = page.nodeEnd(place.chunk) - 1; node >= first;) {
        roots.prepend(GmlNode(this, place.page, place.chunk, node));
        node -= qsizetype(page.parse.nodes[size_t(node)].descendants) + 1;
    }
    return roots;
}

QList<GmlNode> GmlSyntax::topLevelNodes() const
{
    QList<GmlNode> nodes;
    for (qsizetype p = 0; p < qsizetype(m_pages.size()); ++p) {
        for (qsizetype c = 0; c < m_pages[size_t(p)].chunkCount(); ++c)
            nodes += rootsOf({ p, c });
    }
    return nodes;
}

QList<GmlScript> GmlSyntax::scripts() const
{
    QList<GmlScript> scripts;
    for (const GmlNode &node : topLevelNodes()) {
        // Each "#define" opens a script, and so does the first node when the text does not begin
        // with one; that first script starts at offset 0.
        if (node.kind() == GmlNodeKind::Define || scripts.isEmpty()) {
            if (!scripts.isEmpty())
                scripts.last().end = node.start();
            GmlScript script;
            script.start = scripts.isEmpty() ? 0 : node.start();
            // More than one token means a name follows "#define".
            if (node.kind() == GmlNodeKind::Define && node.tokenCount() > 1)
                script.name = node.children().first().text();
            scripts.append(script);
        }
        scripts.last().statements.append(node);
    }
    // The last script runs to the end of the text; an empty text has no scripts.
    if (!scripts.isEmpty())
        scripts.last().end = m_text.size();
    return scripts;
}

QList<GmlDiagnostic> GmlSyntax::diagnostics() const
{
    QList<GmlDiagnostic> list;
    forEachChunk([&](const GmlPage &page, qsizetype c, qsizetype start) {
        for (qsizetype p = page.parse.chunks[size_t(c)].firstProblem; p < page.problemEnd(c); ++p) {
            const GmlProblemRecord &r = page.parse.problems[size_t(p)];
            // Problem offsets are relative to their chunk's start.
            const qsizetype offset = start + r.offset;
            const QByteArrayView covered = QByteArrayView(m_text).sliced(offset, r.length);
            list.append({ severityOf(r.problem), offset, r.length,
                messageOf(r.problem, covered, r.count) });
        }
    });
    // Stable, so problems at the same offset keep their chunk order.
    std::stable_sort(list.begin(), list.end(),
        [](const GmlDiagnostic &a, const GmlDiagnostic &b) { return a.offset < b.offset; });
    return list;
}

bool GmlSyntax::hasErrors() const
{
    return std::any_of(m_pages.begin(), m_pages.end(), [](const GmlPage &page) {
        return std::any_of(page.parse.problems.begin(), page.parse.problems.end(),
            [](const GmlProblemRecord &r) { return severityOf(r.problem) == GmlSeverity::Error; });
    });
}

GmlParse GmlSyntax::flatParse() const
{
    GmlPage all;
    for (const GmlPage &page : m_pages)
        appendPage(all, page);
    // Chunk starts were relative to the merged page, so adding its start makes them positions in
    // the text.
    for (GmlChunk &c : all.parse.chunks)
        c.start += quint32(all.start);
    return all.parse;
}

} // namespace zarvane
