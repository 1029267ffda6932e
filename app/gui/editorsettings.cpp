/*
 * Sets a 10-point Courier New font and switches the editor to UTF-8.
 */
#include "app/gui/editorsettings.h"

#include <Qsci/qsciscintilla.h>

namespace zarvane {

void configureEditor(QsciScintilla &script)
{
    QFont font(QStringLiteral("Courier New"));
    font.setPointSize(10);
    script.setFont(font);
    script.setUtf8(true);
}

}  // namespace zarvane
