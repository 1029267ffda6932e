#pragma once

#include <QString>
#include <QStringList>

namespace zarvane {

// A standalone HTML5 document of a GML text, coloured like the editor, in
// UTF-8.
QByteArray exportHtml(const QString &text);

// The same document of a text already split into lines.
QByteArray exportHtmlOfLines(const QStringList &lines);

} // namespace zarvane
