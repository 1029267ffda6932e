/*
 * Finds which catalogue function call the caret stands in and splits that function's call tip
 * around the current parameter. callAtEnd scans the text before the caret once, skipping strings
 * and comments, and keeps a stack of open parentheses with their comma counts. It then takes the
 * innermost one whose preceding name is in the catalogue. callTipParts cuts the row's ItemList
 * text into parameters.
 */
#include "completion/core/calltip.h"

#include "completion/core/catalogue.h"
#include "completion/core/codecontext.h"

#include <QHash>
#include <QList>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

bool isNameChar(QChar c)
{
    return c == u'_' || (c.unicode() < 128 && c.isLetterOrNumber());
}

struct OpenParen {
    qsizetype offset;
    int commas;
};

QStringView nameBefore(QStringView text, qsizetype paren)
{
    qsizetype end = paren;
    // Blanks between the name and "(" are allowed, so "random (" still finds "random".
    while (end > 0 && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    qsizetype start = end;
    while (start > 0 && isNameChar(text[start - 1]))
        --start;
    return text.mid(start, end - start);
}

} // namespace

int catalogueRowOfName(QStringView name)
{
    // Built once on first use from the trimmed InsertList entries; when two rows share a name, the
    // later row wins because insert overwrites.
    static const QHash<QString, int> rows = [] {
        QHash<QString, int> byName;
        const QStringList &inserts = InsertList();
        for (int row = 0; row < inserts.size(); ++row)
            byName.insert(inserts[row].trimmed(), row);
        return byName;
    }();
    return rows.value(name.toString(), -1);
}

std::optional<CallContext> callAtEnd(QStringView text)
{
    QList<OpenParen> open;
    for (qsizetype i = 0; i < text.size();) {
        bool unclosed = false;
        if (skipStringOrComment(text, i, unclosed)) {
            if (unclosed)
                return std::nullopt; // the caret is inside a string or comment
            continue;
        }
        const QChar c = text[i];
        if (c == u'(')
            open.append({ i, 0 });
        else if (c == u')' && !open.isEmpty())
            open.removeLast();
        else if (c == u',' && !open.isEmpty())
            ++open.last().commas;
        ++i;
    }
    // A "(" with no catalogue name before it, such as a grouping parenthesis, is passed over; in
    // "random((a,b),c" the inner group is closed, and the outer call is found with one comma.
    for (qsizetype k = open.size() - 1; k >= 0; --k) {
        const int row = catalogueRowOfName(nameBefore(text, open[k].offset));
        if (row >= 0)
            return CallContext { row, open[k].commas, open[k].offset };
    }
    return std::nullopt;
}

CallTipParts callTipParts(int row, int argument)
{
    const QStringList &items = ItemList();
    if (row < 0 || row >= items.size())
        return {};
    const QString tip = items[row].trimmed();
    const qsizetype paren = tip.indexOf(u'(');
    const qsizetype close = tip.lastIndexOf(u')');
    // The parameters: the stretches between "(", the commas and ")", each
    // without its leading blanks.
    QList<std::pair<qsizetype, qsizetype>> params;
    for (qsizetype start = paren + 1; paren >= 0 && start <= close;) {
        qsizetype end = tip.indexOf(u',', start);
        if (end < 0 || end > close)
            end = close;
        qsizetype first = start;
        while (first < end && tip[first] == u' ')
            ++first;
        if (first < end)
            params.append({ first, end });
        start = end + 1;
    }
    // With a trailing "..." parameter, any further argument falls on it: for "max(a, ...)",
    // argument 4 highlights "...".
    int index = argument;
    if (!params.isEmpty() && index >= params.size()
        && QStringView(tip).sliced(params.last().first).startsWith(u"..."))
        index = int(params.size()) - 1;
    if (index < 0 || index >= params.size())
        return { tip, {}, {} };
    const auto [from, to] = params[index];
    return { tip.left(from), tip.mid(from, to - from), tip.mid(to) };
}

} // namespace zarvane
