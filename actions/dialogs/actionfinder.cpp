#include "actions/dialogs/actionfinder.h"

#include "actions/core/dialogstate.h"
#include "actions/core/palette.h"
#include "actions/dialogs/registry.h"

#include <QRegularExpression>

#include <algorithm>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

// The texts a dialog action can write: first use, then one change at a time.
// Edits that start empty get a number, since some actions write nothing
// without, say, an object name, and a number adds no name of its own.
QStringList variantTexts(const ActionDescriptor &action)
{
    QStringList texts;
    const auto tryState = [&](const QString &control, const QString &value) {
        DialogState state(action);
        for (const ControlSpec &spec : action.controls) {
            if (spec.kind == ControlKind::Edit && spec.defaultText.isEmpty() && !spec.hidden)
                state.assign(spec.name, u"0"_s);
        }
        if (!control.isEmpty() && !state.assign(control, value).isEmpty())
            return;
        if (const std::optional<QString> text = state.accept())
            texts.append(*text);
    };
    tryState({}, {});
    for (const ControlSpec &spec : action.controls) {
        if (spec.kind == ControlKind::CheckBox)
            tryState(spec.name, spec.defaultOn ? u"off"_s : u"on"_s);
        for (const MenuItem &item : spec.menu)
            tryState(spec.name, spec.kind == ControlKind::ChoiceEdit ? item.caption : item.writes);
    }
    if (action.modeBox)
        tryState(action.modeBox->secondName, u"on"_s);
    return texts;
}

// How well one query word matches one name: 0 the whole name, 1 its start
// or the start of one of its words, 2 anywhere, 3 not at all.
int wordScore(QStringView word, QStringView name)
{
    const qsizetype at = name.indexOf(word, 0, Qt::CaseInsensitive);
    if (at < 0)
        return 3;
    if (at == 0 && word.size() == name.size())
        return 0;
    return (at == 0 || !name[at - 1].isLetterOrNumber()) ? 1 : 2;
}

// The best score of a query word over an action's hint words and GML names.
int bestScore(QStringView word, const FindableAction &action)
{
    int best = 3;
    for (const QString &name : action.gmlNames)
        best = std::min(best, wordScore(word, name));
    for (QStringView hintWord : QStringView(action.hint).split(u' ', Qt::SkipEmptyParts))
        best = std::min(best, wordScore(word, hintWord));
    if (best == 3 && action.hint.contains(word, Qt::CaseInsensitive))
        best = 2; // across words of the hint ("an alarm")
    return best;
}

} // namespace

QStringList gmlIdentifiers(QStringView text)
{
    static const QRegularExpression token(u"\"[^\"]*\"?|'[^']*'?|[A-Za-z_][A-Za-z0-9_]*"_s);
    QStringList names;
    QRegularExpressionMatchIterator it = token.globalMatch(text);
    while (it.hasNext()) {
        const QString word = it.next().captured();
        if (word.front() != u'"' && word.front() != u'\'' && !names.contains(word))
            names.append(word);
    }
    return names;
}

QStringList gmlNamesWrittenBy(const QString &iconName)
{
    const PaletteIcon *icon = findPaletteIcon(iconName);
    if (!icon)
        return {};
    QStringList texts;
    switch (icon->action) {
    case PaletteAction::FixedText:
        texts.append(icon->target);
        break;
    case PaletteAction::Dialog:
    case PaletteAction::Font:
        if (const ActionDescriptor *action = findAction(icon->target))
            texts = variantTexts(*action);
        break;
    case PaletteAction::Message:
        break;
    }
    QStringList names;
    for (const QString &text : std::as_const(texts)) {
        for (const QString &name : gmlIdentifiers(text)) {
            if (!names.contains(name))
                names.append(name);
        }
    }
    return names;
}

const QList<FindableAction> &findableActions()
{
    static const QList<FindableAction> actions = [] {
        QList<FindableAction> list;
        for (const PaletteIcon &icon : paletteIcons())
            list.append({ icon.name, icon.hint, icon.page, gmlNamesWrittenBy(icon.name) });
        return list;
    }();
    return actions;
}

QList<int> findActions(QStringView query, const QStringList &recentIcons)
{
    const QList<QStringView> words = query.split(u' ', Qt::SkipEmptyParts);
    const QList<FindableAction> &actions = findableActions();
    struct Found {
        int index;
        int recent; // place in the recent list, or its size when not there
        int score; // the worst of the query words' best scores
    };
    QList<Found> found;
    for (int i = 0; i < actions.size(); ++i) {
        int score = 0;
        for (QStringView word : words)
            score = std::max(score, bestScore(word, actions[i]));
        if (score == 3)
            continue;
        const qsizetype recent = recentIcons.indexOf(actions[i].icon);
        found.append({ i, int(recent < 0 ? recentIcons.size() : recent), score });
    }
    std::stable_sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
        return std::tie(a.recent, a.score) < std::tie(b.recent, b.score);
    });
    QList<int> indexes;
    for (const Found &f : found)
        indexes.append(f.index);
    return indexes;
}

} // namespace zarvane
