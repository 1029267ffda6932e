#include "language/core/builtinfunctions.h"

#include "completion/core/catalogue.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

// Functions that take any number of arguments although the catalogue shows
// two or one: they are used with as many as a game needs.
constexpr std::string_view kAnyCount[]
    = { "max", "min", "mean", "median", "choose", "execute_string", "execute_file" };

// Functions whose argument lists changed between Game Maker 5 and Studio:
// scripts for any of them are right, so the other count is accepted too.
struct OtherCount {
    std::string_view name;
    int count;
};
constexpr OtherCount kOtherCounts[] = {
    // The outline argument came with Game Maker 6.
    { "draw_circle", 4 },
    { "draw_ellipse", 5 },
    { "draw_rectangle", 5 },
    { "draw_roundrect", 5 },
    { "draw_triangle", 7 },
    // Game Maker 6 and later load resources with other options.
    { "sprite_add", 6 },
    { "sprite_replace", 7 },
    { "background_add", 3 },
    { "background_replace", 4 },
    { "sound_add", 3 },
    { "sound_replace", 4 },
};

// The catalogue row "name(a, b, ...)" as a name and its arity.
std::pair<std::string, GmlArity> arityOfRow(const QString &row)
{
    const QString item = row.trimmed();
    const qsizetype open = item.indexOf(u'(');
    const qsizetype close = item.lastIndexOf(u')');
    std::pair<std::string, GmlArity> entry { item.left(open).toStdString(), {} };
    int count = 0;
    if (open >= 0 && close > open) {
        for (const QString &param : item.mid(open + 1, close - open - 1).split(u',')) {
            if (param.trimmed().startsWith(u"..."_s))
                entry.second.anyCount = true;
            else if (!param.trimmed().isEmpty())
                ++count;
        }
    }
    entry.second.counts = 1u << count;
    return entry;
}

using ArityTable = std::unordered_map<std::string_view, GmlArity>;

const ArityTable &arityTable()
{
    static const std::vector<std::pair<std::string, GmlArity>> rows = [] {
        std::vector<std::pair<std::string, GmlArity>> list;
        for (const QString &row : ItemList())
            list.push_back(arityOfRow(row));
        return list;
    }();
    static const ArityTable table = [] {
        ArityTable byName;
        for (const auto &[name, arity] : rows)
            byName.emplace(name, arity);
        for (std::string_view name : kAnyCount)
            if (auto it = byName.find(name); it != byName.end())
                it->second.anyCount = true;
        for (const OtherCount &other : kOtherCounts)
            if (auto it = byName.find(other.name); it != byName.end())
                it->second.counts |= 1u << other.count;
        return byName;
    }();
    return table;
}

} // namespace

const GmlArity *builtinArity(QByteArrayView name)
{
    const ArityTable &table = arityTable();
    const auto it = table.find(std::string_view(name.data(), size_t(name.size())));
    return it == table.end() ? nullptr : &it->second;
}

QString describeArity(const GmlArity &arity)
{
    if (arity.anyCount)
        return u"any number of arguments"_s;
    QStringList counts;
    int last = 0;
    for (int n = 0; n < 32; ++n) {
        if (arity.accepts(n)) {
            counts << QString::number(n);
            last = n;
        }
    }
    if (counts == QStringList { u"0"_s })
        return u"no arguments"_s;
    return counts.join(u" or "_s) + (last == 1 ? u" argument"_s : u" arguments"_s);
}

} // namespace zarvane
