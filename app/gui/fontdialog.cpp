#include "app/gui/fontdialog.h"

#include "actions/gui/dialogfonts.h"

#include <QFontDialog>

namespace zarvane {

FontDialog::FontDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FontDialog"));
}

std::optional<FontSpec> FontDialog::choose(QWidget *parent)
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, toQFont(m_confirmed), parent);
    if (!ok)
        return std::nullopt;
    m_confirmed = fromQFont(font, m_confirmed.color);
    return m_confirmed;
}

}  // namespace zarvane
