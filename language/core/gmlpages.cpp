/*
 * Cuts a parse into pages and moves chunks between pages. parsePages drives a GmlParser one chunk
 * at a time. When a page is full, it opens a new one and moves the tokens lexed ahead into it. At
 * the end it rebases each page's chunk starts onto the page's start. frontOfPage, dropFrontOfPage
 * and appendPage copy, cut and join chunks. They keep each page's token, node and problem indices
 * counted from that page's own lists.
 */
#include "language/core/gmlpages.h"

#include <deque>

namespace zarvane {

namespace {

template <typename T>
qsizetype endOf(
    const GmlParse &p, qsizetype c, quint32 GmlChunk::*first, const std::vector<T> &list)
{
    // The last chunk's part runs to the end of the page's list; any other chunk's part ends where
    // the next chunk's part begins.
    return c + 1 < qsizetype(p.chunks.size()) ? qsizetype(p.chunks[size_t(c + 1)].*first)
                                              : qsizetype(list.size());
}

template <typename T>
void appendList(std::vector<T> &into, const std::vector<T> &from, qsizetype begin, qsizetype end)
{
    into.insert(into.end(), from.begin() + begin, from.begin() + end);
}

} // namespace

qsizetype GmlPage::tokenEnd(qsizetype c) const
{
    return endOf(parse, c, &GmlChunk::firstToken, parse.tokens);
}

qsizetype GmlPage::nodeEnd(qsizetype c) const
{
    return endOf(parse, c, &GmlChunk::firstNode, parse.nodes);
}

qsizetype GmlPage::problemEnd(qsizetype c) const
{
    return endOf(parse, c, &GmlChunk::firstProblem, parse.problems);
}

std::vector<GmlPage> parsePages(
    QByteArrayView text, qsizetype from, const std::function<bool(const GmlToken &next)> &stop)
{
    // A deque, so that the page the parser writes into never moves.
    std::deque<GmlPage> pages(1);
    GmlParser parser(text, from, pages.back().parse);
    do {
        parser.parseChunk();
        // The stop test comes after the chunk is stored, so the chunk whose following token
        // triggers it is kept.
        if (stop && stop(parser.nextToken()))
            break;
        // A page is opened only while text remains, so no page is left without a chunk; this makes
        // chunks.front() below valid.
        if (pages.back().chunkCount() >= kPageChunks && !parser.atEnd()) {
            pages.emplace_back();
            parser.continueIn(pages.back().parse);
        }
    } while (!parser.atEnd());
    // The tokens lexed past the last chunk belong to no chunk.
    parser.finish();

    std::vector<GmlPage> list;
    list.reserve(pages.size());
    for (GmlPage &page : pages) {
        // The parser wrote text offsets, so each page's first chunk ends up at start 0.
        page.start = page.parse.chunks.front().start;
        for (GmlChunk &c : page.parse.chunks)
            c.start -= quint32(page.start);
        list.push_back(std::move(page));
    }
    return list;
}

GmlPage frontOfPage(const GmlPage &page, qsizetype chunks)
{
    GmlPage front;
    front.start = page.start;
    if (chunks == 0)
        return front;
    const GmlParse &p = page.parse;
    GmlParse &f = front.parse;
    f.chunks.assign(p.chunks.begin(), p.chunks.begin() + chunks);
    // The front chunks' parts begin at index 0 of each list, so their indices need no rebasing.
    appendList(f.tokens, p.tokens, 0, page.tokenEnd(chunks - 1));
    appendList(f.nodes, p.nodes, 0, page.nodeEnd(chunks - 1));
    appendList(f.problems, p.problems, 0, page.problemEnd(chunks - 1));
    return front;
}

void dropFrontOfPage(GmlPage &page, qsizetype chunks)
{
    GmlParse &p = page.parse;
    if (chunks == 0)
        return;
    if (chunks == page.chunkCount()) {
        p = {};
        return;
    }
    // The first kept chunk gives the amount to shift by: if it has start 120 and firstToken 30, it
    // becomes start 0 and firstToken 0, and page.start grows by 120.
    const GmlChunk first = p.chunks[size_t(chunks)];
    p.chunks.erase(p.chunks.begin(), p.chunks.begin() + chunks);
    p.tokens.erase(p.tokens.begin(), p.tokens.begin() + first.firstToken);
    p.nodes.erase(p.nodes.begin(), p.nodes.begin() + first.firstNode);
    p.problems.erase(p.problems.begin(), p.problems.begin() + first.firstProblem);
    for (GmlChunk &c : p.chunks) {
        c.start -= first.start;
        c.firstToken -= first.firstToken;
        c.firstNode -= first.firstNode;
        c.firstProblem -= first.firstProblem;
    }
    page.start += first.start;
}

void appendPage(GmlPage &into, const GmlPage &from)
{
    GmlParse &p = into.parse;
    // An empty page takes over from's start, so from's chunk starts carry over unchanged.
    if (p.chunks.empty())
        into.start = from.start;
    for (GmlChunk c : from.parse.chunks) {
        // Each start is rebased from from's page start to into's: with into at 1000 and from at
        // 1500, a chunk at 20 in from lands at 520.
        c.start = quint32(from.start + c.start - into.start);
        c.firstToken += quint32(p.tokens.size());
        c.firstNode += quint32(p.nodes.size());
        c.firstProblem += quint32(p.problems.size());
        p.chunks.push_back(c);
    }
    appendList(p.tokens, from.parse.tokens, 0, qsizetype(from.parse.tokens.size()));
    appendList(p.nodes, from.parse.nodes, 0, qsizetype(from.parse.nodes.size()));
    appendList(p.problems, from.parse.problems, 0, qsizetype(from.parse.problems.size()));
}

} // namespace zarvane
