#include "language/core/gmlsyntax.h"

#include <algorithm>

namespace zarvane {

namespace {

// Replaces the items [from, to) of `list` by `items`.
template <typename T>
void replaceRange(std::vector<T> &list, qsizetype from, qsizetype to, const std::vector<T> &items)
{
    const auto first = list.begin() + from;
    const qsizetype kept = std::min(to - from, qsizetype(items.size()));
    std::copy(items.begin(), items.begin() + kept, first);
    if (to - from > kept)
        list.erase(first + kept, list.begin() + to);
    else
        list.insert(first + kept, items.begin() + kept, items.end());
}

void parseFrom(QByteArrayView text, GmlParse &out)
{
    GmlParser parser(text, 0, out);
    do {
        parser.parseChunk();
    } while (!parser.atEnd());
    parser.finish();
}

} // namespace

GmlSyntax::GmlSyntax(QByteArray text)
{
    setText(std::move(text));
}

void GmlSyntax::setText(QByteArray text)
{
    m_text = std::move(text);
    m_parse = {};
    parseFrom(m_text, m_parse);
}

qsizetype GmlSyntax::tokenEnd(qsizetype chunk) const
{
    return chunk + 1 < qsizetype(m_parse.chunks.size())
        ? m_parse.chunks[size_t(chunk + 1)].firstToken
        : qsizetype(m_parse.tokens.size());
}

qsizetype GmlSyntax::nodeEnd(qsizetype chunk) const
{
    return chunk + 1 < qsizetype(m_parse.chunks.size())
        ? m_parse.chunks[size_t(chunk + 1)].firstNode
        : qsizetype(m_parse.nodes.size());
}

qsizetype GmlSyntax::problemEnd(qsizetype chunk) const
{
    return chunk + 1 < qsizetype(m_parse.chunks.size())
        ? m_parse.chunks[size_t(chunk + 1)].firstProblem
        : qsizetype(m_parse.problems.size());
}

// The last chunk that starts at or before `offset` (0 when there is none).
qsizetype GmlSyntax::chunkAt(qsizetype offset) const
{
    const auto &chunks = m_parse.chunks;
    const auto it = std::upper_bound(chunks.begin(), chunks.end(), offset,
        [](qsizetype o, const GmlChunk &c) { return o < qsizetype(c.start); });
    return std::max<qsizetype>(0, it - chunks.begin() - 1);
}

qsizetype GmlSyntax::chunkOfToken(qsizetype index) const
{
    const auto &chunks = m_parse.chunks;
    const auto it = std::upper_bound(chunks.begin(), chunks.end(), index,
        [](qsizetype i, const GmlChunk &c) { return i < qsizetype(c.firstToken); });
    return std::max<qsizetype>(0, it - chunks.begin() - 1);
}

GmlTokenSpan GmlSyntax::token(qsizetype index) const
{
    if (index < 0 || index >= tokenCount())
        return { m_text.size(), m_text.size(), GmlTokenKind::EndOfText, 0 };
    const GmlToken &t = m_parse.tokens[size_t(index)];
    const qsizetype start = m_parse.chunks[size_t(chunkOfToken(index))].start + t.start;
    return { start, start + t.length, t.kind, t.flags };
}

GmlReparse GmlSyntax::applyEdit(qsizetype offset, qsizetype removed, QByteArrayView inserted)
{
    offset = std::clamp<qsizetype>(offset, 0, m_text.size());
    removed = std::clamp<qsizetype>(removed, 0, m_text.size() - offset);
    m_text.replace(offset, removed, inserted.toByteArray());
    const qsizetype shift = inserted.size() - removed;
    if (m_parse.chunks.empty()) {
        setText(m_text);
        return { 0, m_text.size(), qsizetype(m_parse.chunks.size()) };
    }

    // The first item whose parse looked at a byte the edit changed: the one
    // holding the byte before the edit (a name there may grow), or an
    // earlier one that looked further ahead.
    qsizetype first = chunkAt(std::max<qsizetype>(offset - 1, 0));
    while (first > 0) {
        const GmlChunk &before = m_parse.chunks[size_t(first - 1)];
        if (qsizetype(before.start) + qsizetype(before.examined) <= offset)
            break;
        --first;
    }

    // Parse from there until an item ends where an old one, after the
    // edit, begins with the same token: from there on all is as it was.
    const qsizetype from = m_parse.chunks[size_t(first)].start;
    GmlParse fresh;
    GmlParser parser(m_text, from, fresh);
    qsizetype resync = qsizetype(m_parse.chunks.size());
    do {
        parser.parseChunk();
        const GmlToken &next = parser.nextToken();
        if (qsizetype(next.start) >= offset + inserted.size()) {
            const qsizetype old = resyncChunk(next, first, shift);
            if (old >= 0) {
                resync = old;
                break;
            }
        }
    } while (!parser.atEnd());
    parser.finish();
    const GmlReparse result { from, qsizetype(parser.nextToken().start),
        qsizetype(fresh.chunks.size()) };
    splice(first, resync, fresh, shift);
    return result;
}

// The old chunk, after `after`, that begins with `next` once moved by
// `shift`; -1 when there is none.
qsizetype GmlSyntax::resyncChunk(const GmlToken &next, qsizetype after, qsizetype shift) const
{
    const qsizetype oldStart = qsizetype(next.start) - shift;
    const auto &chunks = m_parse.chunks;
    const auto it = std::lower_bound(chunks.begin() + after + 1, chunks.end(), oldStart,
        [](const GmlChunk &c, qsizetype o) { return qsizetype(c.start) < o; });
    if (it == chunks.end() || qsizetype(it->start) != oldStart)
        return -1;
    const GmlToken &old = m_parse.tokens[it->firstToken];
    if (old.start != 0 || old.kind != next.kind || old.length != next.length
        || old.flags != next.flags)
        return -1;
    return it - chunks.begin();
}

// Puts the fresh parse in place of the chunks [firstChunk, endChunk) and
// moves the chunks after them.
void GmlSyntax::splice(qsizetype firstChunk, qsizetype endChunk, GmlParse &fresh, qsizetype shift)
{
    auto &chunks = m_parse.chunks;
    const bool toEnd = endChunk == qsizetype(chunks.size());
    const GmlChunk &head = chunks[size_t(firstChunk)];
    const GmlChunk tail = toEnd ? GmlChunk { 0, quint32(m_parse.tokens.size()),
        quint32(m_parse.nodes.size()), quint32(m_parse.problems.size()), 0 }
                                : chunks[size_t(endChunk)];
    const qsizetype tokenBase = head.firstToken;
    const qsizetype nodeBase = head.firstNode;
    const qsizetype problemBase = head.firstProblem;
    const qsizetype tokenShift = qsizetype(fresh.tokens.size()) - (tail.firstToken - tokenBase);
    const qsizetype nodeShift = qsizetype(fresh.nodes.size()) - (tail.firstNode - nodeBase);
    const qsizetype problemShift
        = qsizetype(fresh.problems.size()) - (tail.firstProblem - problemBase);

    replaceRange(m_parse.tokens, tokenBase, tail.firstToken, fresh.tokens);
    replaceRange(m_parse.nodes, nodeBase, tail.firstNode, fresh.nodes);
    replaceRange(m_parse.problems, problemBase, tail.firstProblem, fresh.problems);
    for (GmlChunk &c : fresh.chunks) {
        c.firstToken += quint32(tokenBase);
        c.firstNode += quint32(nodeBase);
        c.firstProblem += quint32(problemBase);
    }
    for (auto it = chunks.begin() + endChunk; it != chunks.end(); ++it) {
        it->start = quint32(qsizetype(it->start) + shift);
        it->firstToken = quint32(qsizetype(it->firstToken) + tokenShift);
        it->firstNode = quint32(qsizetype(it->firstNode) + nodeShift);
        it->firstProblem = quint32(qsizetype(it->firstProblem) + problemShift);
    }
    replaceRange(chunks, firstChunk, endChunk, fresh.chunks);
}

const GmlNodeRecord &GmlNode::record() const
{
    return m_syntax->m_parse.nodes[size_t(m_index)];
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
    return m_syntax->m_parse.chunks[size_t(m_chunk)].firstToken + record().firstToken;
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
    return count == 0 ? start() : m_syntax->token(firstToken() + count - 1).end;
}

QByteArrayView GmlNode::text() const
{
    return QByteArrayView(m_syntax->m_text).sliced(start(), end() - start());
}

QList<GmlNode> GmlNode::children() const
{
    QList<GmlNode> list;
    const qsizetype first = m_index - record().descendants;
    for (qsizetype child = m_index - 1; child >= first;) {
        list.prepend(GmlNode(m_syntax, m_chunk, child));
        child -= qsizetype(m_syntax->m_parse.nodes[size_t(child)].descendants) + 1;
    }
    return list;
}

QList<GmlNode> GmlSyntax::rootsOf(qsizetype chunk) const
{
    QList<GmlNode> roots;
    const qsizetype first = m_parse.chunks[size_t(chunk)].firstNode;
    for (qsizetype node = nodeEnd(chunk) - 1; node >= first;) {
        roots.prepend(GmlNode(this, chunk, node));
        node -= qsizetype(m_parse.nodes[size_t(node)].descendants) + 1;
    }
    return roots;
}

QList<GmlNode> GmlSyntax::topLevelNodes() const
{
    QList<GmlNode> nodes;
    for (qsizetype c = 0; c < qsizetype(m_parse.chunks.size()); ++c)
        nodes += rootsOf(c);
    return nodes;
}

QList<GmlScript> GmlSyntax::scripts() const
{
    QList<GmlScript> scripts;
    for (const GmlNode &node : topLevelNodes()) {
        if (node.kind() == GmlNodeKind::Define || scripts.isEmpty()) {
            if (!scripts.isEmpty())
                scripts.last().end = node.start();
            GmlScript script;
            script.start = scripts.isEmpty() ? 0 : node.start();
            if (node.kind() == GmlNodeKind::Define && node.tokenCount() > 1)
                script.name = node.children().first().text();
            scripts.append(script);
        }
        scripts.last().statements.append(node);
    }
    if (!scripts.isEmpty())
        scripts.last().end = m_text.size();
    return scripts;
}

QList<GmlDiagnostic> GmlSyntax::diagnostics() const
{
    QList<GmlDiagnostic> list;
    list.reserve(qsizetype(m_parse.problems.size()));
    for (qsizetype c = 0; c < qsizetype(m_parse.chunks.size()); ++c) {
        const qsizetype base = m_parse.chunks[size_t(c)].start;
        for (qsizetype p = m_parse.chunks[size_t(c)].firstProblem; p < problemEnd(c); ++p) {
            const GmlProblemRecord &r = m_parse.problems[size_t(p)];
            const qsizetype offset = base + r.offset;
            const QByteArrayView covered = QByteArrayView(m_text).sliced(offset, r.length);
            list.append({ severityOf(r.problem), offset, r.length,
                messageOf(r.problem, covered, r.count) });
        }
    }
    std::stable_sort(list.begin(), list.end(),
        [](const GmlDiagnostic &a, const GmlDiagnostic &b) { return a.offset < b.offset; });
    return list;
}

bool GmlSyntax::hasErrors() const
{
    return std::any_of(m_parse.problems.begin(), m_parse.problems.end(),
        [](const GmlProblemRecord &r) { return severityOf(r.problem) == GmlSeverity::Error; });
}

} // namespace zarvane
