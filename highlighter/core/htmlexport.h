#pragma once

#include "actions/core/commandline.h"

#include <QString>

namespace zarvane {

// A standalone HTML5 document of a GML text, coloured like the editor, in
// UTF-8.
QByteArray exportHtml(const QString &text);

// --export-html FILE
CommandResult exportHtmlFile(const QString &path);

} // namespace zarvane
