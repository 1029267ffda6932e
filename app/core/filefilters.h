#pragma once

#include <QString>
#include <QStringList>

namespace zarvane {

// The name filters of the Open and Save As dialogs, GML scripts first, in
// the "Description (*.ext)" form that Qt's file dialogs use.
QStringList scriptNameFilters();

// The name filters of the Export as HTML dialog.
QStringList htmlNameFilters();

// The path Save As writes: ".gml" is added when the GML filter is chosen and
// the typed name has no extension (a leading dot does not make one); any
// other name is kept as typed.
QString withScriptExtension(const QString &path, const QString &chosenFilter);

} // namespace zarvane
