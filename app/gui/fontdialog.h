#pragma once

#include "actions/core/fontspec.h"

#include <QDialog>
#include <optional>

namespace zarvane {

// The main window's font dialog `FontDialog`: face, style, size, underline,
// strikeout and one of 16 named colours. It opens with the font last
// confirmed in it (first Times New Roman, 10 pt, black, plain).
class FontDialog : public QDialog {
    Q_OBJECT
public:
    explicit FontDialog(QWidget *parent = nullptr);

    FontSpec currentFont() const { return m_confirmed; }

    // Shows the dialog modally; nullopt when cancelled.
    std::optional<FontSpec> choose(QWidget *parent);

private:
    FontSpec m_confirmed;
};

}  // namespace zarvane
