#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace zarvane {

// One palette action as "Find Action" offers it.
struct FindableAction {
    QString icon; // "Image29"
    QString hint; // "Set an alarm clock"
    QString page; // "main2"
    QStringList gmlNames; // the GML names the action writes ("alarm")
};

// Every palette action, in palette order.
const QList<FindableAction> &findableActions();

// The GML names an icon's action writes: the identifiers (outside string
// literals) of the text it writes with its first-use values, with each
// choice of each pop-up menu, and with each check box and mode turned the
// other way. Derived from the generators, so it never goes stale.
QStringList gmlNamesWrittenBy(const QString &iconName);

// The identifiers of a GML text outside its string literals, each once, in
// order of appearance.
QStringList gmlIdentifiers(QStringView text);

// The actions (indexes into findableActions()) that `query` finds, best
// first. Every word of the query must occur, letter case ignored, in the
// hint or in one of the GML names. The actions of `recentIcons` come first,
// most recent first; then those whose words the query matches exactly, then
// by a word's start, then anywhere; palette order within each. An empty
// query finds every action.
QList<int> findActions(QStringView query, const QStringList &recentIcons);

} // namespace zarvane
