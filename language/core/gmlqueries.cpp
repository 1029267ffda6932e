// What the editor asks of a parse: where the code is, the statements, the
// declared names, what folds and how deep each line is.

#include "language/core/gmllinemap.h"
#include "language/core/gmlsyntax.h"

#include <algorithm>
#include <functional>

namespace zarvane {

namespace {

// Calls `visit` for every node under `node` and for it, parents first,
// with the number of statements above it.
void walk(const GmlNode &node, int depth, const std::function<void(const GmlNode &, int)> &visit)
{
    // Parents are visited before their children, so statements come out in text order.
    visit(node, depth);
    // Only a statement deepens what lies under it, so a statement's own depth leaves itself out: a
    // top-level if gets 0, its body 1.
    const int inner = isStatement(node.kind()) ? depth + 1 : depth;
    for (const GmlNode &child : node.children())
        walk(child, inner, visit);
}

// Statements under a "case" or "default" label go one deeper than the
// label, from the line after it.
template <typename LineOf, typename Deepen>
void deepenUnderLabels(const QList<GmlNode> &switchChildren, LineOf lineOf, Deepen deepen)
{
    // Stays -1 until the first label, so statements before any label are not deepened.
    qsizetype labelLine = -1;
    // The first child is the switch's expression; the statements and labels follow it.
    for (const GmlNode &child : switchChildren.mid(1)) {
        if (child.kind() == GmlNodeKind::CaseLabel || child.kind() == GmlNodeKind::DefaultLabel) {
            labelLine = lineOf(child.start());
            continue;
        }
        const qsizetype first = lineOf(child.start());
        if (labelLine >= 0 && child.tokenCount() > 0)
            deepen(first == labelLine ? first + 1 : first, lineOf(child.end()));
    }
}

// The body of an if, a loop or a with on a line of its own goes one
// deeper, unless it is a block (whose braces stay with the head).
template <typename LineOf, typename Deepen>
void deepenBodies(const GmlNode &node, const QList<GmlNode> &children, LineOf lineOf, Deepen deepen)
{
    // The condition and other non-statement children fail the isStatement test, and a body that
    // starts on the head's line is left alone.
    for (const GmlNode &child : children) {
        if (isStatement(child.kind()) && child.kind() != GmlNodeKind::Block
            && child.tokenCount() > 0 && lineOf(child.start()) > lineOf(node.start()))
            deepen(lineOf(child.start()), lineOf(child.end()));
    }
}

// The kinds whose bodies deepenBodies handles; Switch is left out because lineDepths deepens it on
// its own.
bool isControl(GmlNodeKind kind)
{
    switch (kind) {
    case GmlNodeKind::If:
    case GmlNodeKind::While:
    case GmlNodeKind::DoUntil:
    case GmlNodeKind::For:
    case GmlNodeKind::Repeat:
    case GmlNodeKind::With:
        return true;
    default:
        return false;
    }
}

} // namespace

qsizetype GmlSyntax::tokenIndexAt(qsizetype offset) const
{
    if (m_pages.empty())
        return -1;
    // Token starts are stored relative to their chunk, so the search runs inside the chunk that
    // chunkAt finds, with the offset made relative to that chunk's start.
    const ChunkPlace place = placeOfChunk(chunkAt(offset));
    const GmlPage &page = m_pages[size_t(place.page)];
    const qsizetype base = chunkStart(place);
    const auto &tokens = page.parse.tokens;
    const auto first = tokens.begin() + page.parse.chunks[size_t(place.chunk)].firstToken;
    const auto last = tokens.begin() + page.tokenEnd(place.chunk);
    // upper_bound finds the first token that starts after the offset, so the token before it is
    // the only one that can hold the offset.
    const auto it = std::upper_bound(first, last, offset - base,
        [](qsizetype o, const GmlToken &t) { return o < qsizetype(t.start); });
    if (it == first)
        return -1;
    // Position in the page's token list plus the page's first global token gives the global index.
    const qsizetype index = m_pageToken[size_t(place.page)] + (it - tokens.begin() - 1);
    // The offset can lie past the candidate's end, in whitespace before the next token; that gives
    // -1.
    return offset < token(index).end ? index : -1;
}

bool GmlSyntax::isInCode(qsizetype offset) const
{
    // The token that ends at or holds the place before `offset`.
    const qsizetype index = tokenIndexAt(std::max<qsizetype>(offset - 1, 0));
    // At offset 0, or between tokens, the place counts as code.
    if (index < 0 || offset == 0)
        return true;
    const GmlTokenSpan t = token(index);
    const bool quoted = t.kind == GmlTokenKind::String || isComment(t.kind);
    if (!quoted)
        return true;
    // Strictly inside a string or comment is never code.
    if (offset < t.end)
        return false;
    // Just past the end of a line comment, or of a string or comment left open, typing still lands
    // inside it; just past a closed string such as "ab", it is code again.
    return t.kind != GmlTokenKind::LineComment && !(t.flags & TokenUnterminated);
}

QList<GmlStatementSpan> GmlSyntax::statements() const
{
    // One past the last byte, so the overlap test start < to holds for every statement and
    // chunkAt(to - 1) reaches the last chunk.
    return statementsIn(0, m_text.size() + 1);
}

QList<GmlStatementSpan> GmlSyntax::statementsIn(qsizetype from, qsizetype to) const
{
    QList<GmlStatementSpan> list;
    if (m_pages.empty())
        return list;
    // A chunk's statements lie within it, so only the chunks the range
    // touches are walked.
    const qsizetype last = chunkAt(std::max(from, to - 1));
    // Chunk indices run on across pages, so the loop crosses page ends without special cases.
    for (qsizetype chunk = chunkAt(from); chunk <= last; ++chunk) {
        for (const GmlNode &root : rootsOf(placeOfChunk(chunk))) {
            walk(root, 0, [&](const GmlNode &node, int depth) {
                // Nodes with no tokens have no span to report.
                if (!isStatement(node.kind()) || node.tokenCount() == 0)
                    return;
                const qsizetype start = node.start();
                const qsizetype end = node.end();
                // Half-open overlap: a statement ending exactly at `from` is left out.
                if (end > from && start < to)
                    list.append({ node.kind(), start, end, depth });
            });
        }
    }
    return list;
}

QList<GmlDeclaration> GmlSyntax::declarations() const
{
    QList<GmlDeclaration> list;
    auto add = [&list](GmlDeclaration::Kind kind, const GmlNode &name) {
        // A declaration whose name failed to parse has some other first child, or none, and adds
        // nothing.
        if (name.kind() == GmlNodeKind::Name)
            list.append({ kind, name.text(), name.start() });
    };
    for (const GmlNode &root : topLevelNodes()) {
        walk(root, 0, [&add](const GmlNode &node, int) {
            const QList<GmlNode> children = node.children();
            if (children.isEmpty())
                return;
            switch (node.kind()) {
            case GmlNodeKind::Define:
                add(GmlDeclaration::Script, children.first());
                break;
            case GmlNodeKind::VarDeclaration:
            case GmlNodeKind::GlobalVarDeclaration:
                // Each declarator's first child is its name, as parseDeclaration builds it; an
                // initializer may follow.
                for (const GmlNode &declarator : children)
                    add(node.kind() == GmlNodeKind::VarDeclaration ? GmlDeclaration::Variable
                                                                   : GmlDeclaration::GlobalVariable,
                        declarator.children().value(0));
                break;
            case GmlNodeKind::Enum:
                add(GmlDeclaration::Enum, children.first());
                break;
            // Members sit inside the Enum node, so the walk reaches them after the enum itself.
            case GmlNodeKind::EnumMember:
                add(GmlDeclaration::EnumMember, children.first());
                break;
            default:
                break;
            }
        });
    }
    return list;
}

QList<qsizetype> GmlSyntax::occurrences(QByteArrayView name) const
{
    QList<qsizetype> list;
    forEachToken([&](const GmlToken &t, qsizetype start) {
        // The length is compared first, so the byte comparison runs only on tokens of the same
        // length.
        if (t.kind == GmlTokenKind::Name && t.length == name.size()
            && QByteArrayView(m_text).sliced(start, t.length) == name)
            list.append(start);
    });
    return list;
}

QList<GmlFoldRange> GmlSyntax::foldRanges() const
{
    const GmlLineMap lines(m_text);
    QList<GmlFoldRange> list;
    auto add = [&](GmlFoldRange::Kind kind, qsizetype start, qsizetype end) {
        // end is exclusive, so end - 1 is the last byte; max covers a zero-length range. A block
        // that opens and closes on one line is not added.
        if (lines.lineIndexOf(start) < lines.lineIndexOf(std::max(start, end - 1)))
            list.append({ kind, start, end });
    };
    for (const GmlScript &script : scripts()) {
        // The part before the first "#define" has no name and never folds.
        if (!script.name.isEmpty())
            add(GmlFoldRange::Script, script.start, script.end);
    }
    for (const GmlNode &root : topLevelNodes()) {
        walk(root, 0, [&add](const GmlNode &node, int) {
            if (node.kind() == GmlNodeKind::Block || node.kind() == GmlNodeKind::Switch)
                add(GmlFoldRange::Block, node.start(), node.end());
        });
    }
    forEachToken([&add](const GmlToken &t, qsizetype start) {
        if (t.kind == GmlTokenKind::BlockComment)
            add(GmlFoldRange::Comment, start, start + t.length);
    });
    // Stable, so ranges with the same start stay in the order added: script, then block, then
    // comment.
    std::stable_sort(list.begin(), list.end(),
        [](const GmlFoldRange &a, const GmlFoldRange &b) { return a.start < b.start; });
    return list;
}

QList<int> GmlSyntax::lineDepths() const
{
    const GmlLineMap lines(m_text);
    // One counter per line, starting at 0; each deepen call adds one, so nesting builds up across
    // nodes.
    QList<int> depths(lines.lineCount(), 0);
    auto lineOf = [&lines](qsizetype offset) { return lines.lineIndexOf(offset); };
    auto deepen = [&depths](qsizetype firstLine, qsizetype lastLine) {
        // Inclusive, and does nothing when firstLine > lastLine.
        for (qsizetype line = firstLine; line <= lastLine; ++line)
            ++depths[line];
    };
    for (const GmlNode &root : topLevelNodes()) {
        walk(root, 0, [&](const GmlNode &node, int) {
            const QList<GmlNode> children = node.children();
            if (node.kind() == GmlNodeKind::Block || node.kind() == GmlNodeKind::Switch) {
                // The lines inside the braces; the closing one stays out.
                const GmlTokenSpan last = token(node.firstToken() + node.tokenCount() - 1);
                // A block or switch without its closing brace ran to the end of the text or to a
                // "#define".
                const bool closed
                    = last.kind == GmlTokenKind::RightBrace || last.kind == GmlTokenKind::End;
                // A switch's brace comes after its expression, so its inside starts after the
                // expression's end; a block's inside starts after its own opening token.
                const qsizetype open = node.kind() == GmlNodeKind::Block || children.isEmpty()
                    ? node.start()
                    : children.first().end();
                deepen(lineOf(open) + 1, closed ? lineOf(last.start) - 1 : lineOf(node.end()));
            } else if (isControl(node.kind())) {
                deepenBodies(node, children, lineOf, deepen);
            }
            // Statements under a label end up two levels inside the switch: one for the braces and
            // one for the label.
            if (node.kind() == GmlNodeKind::Switch)
                deepenUnderLabels(children, lineOf, deepen);
        });
    }
    return depths;
}

} // namespace zarvane
