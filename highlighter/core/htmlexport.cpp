#include "highlighter/core/htmlexport.h"

namespace zarvane {

QString exportHtml(const QString &text)
{
    return text;
}

CommandResult exportHtmlFile(const QString &path)
{
    return CommandResult{2, {}, QStringLiteral("cannot export %1").arg(path)};
}

}  // namespace zarvane
