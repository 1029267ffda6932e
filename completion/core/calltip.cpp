#include "completion/core/calltip.h"

#include "completion/core/catalogue.h"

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

// Skips a string or comment that starts at `i`; returns false (leaving `i`)
// when none starts there, and sets `open` when it is still open at the end.
bool skipQuoted(QStringView text, qsizetype &i, bool &open)
{
    const QChar c = text[i];
    const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
    qsizetype end = -1;
    if (c == u'"' || c == u'\'') {
        // A string ends at its closing quote or, unclosed, at the line's end.
        end = i + 1;
        while (end < text.size() && text[end] != c && text[end] != u'\n')
            ++end;
        open = end == text.size();
        if (end < text.size() && text[end] == c)
            ++end;
    } else if (c == u'/' && next == u'/') {
        end = text.indexOf(u'\n', i);
        open = end < 0;
    } else if (c == u'/' && next == u'*') {
        end = text.indexOf(u"*/"_s, i + 2);
        open = end < 0;
        if (end >= 0)
            end += 2;
    } else {
        return false;
    }
    i = end < 0 ? text.size() : end;
    return true;
}

QStringView nameBefore(QStringView text, qsizetype paren)
{
    qsizetype end = paren;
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
        if (skipQuoted(text, i, unclosed)) {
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
