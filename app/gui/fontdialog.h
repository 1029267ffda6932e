#pragma once

#include "common/fontchoice.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace zarvane {

// The main window's font dialog `FontDialog`: face, style, size, underline,
// strikeout and one of 16 named colours, with a sample. It opens with the
// font last confirmed in it (first Times New Roman, 10 pt, black, plain);
// the font action and the highscore dialog share the one instance.
class FontDialog : public QDialog {
    Q_OBJECT
public:
    explicit FontDialog(QWidget *parent = nullptr);

    FontSpec currentFont() const { return m_confirmed; }

    // Shows the dialog modally; nullopt when cancelled, and then nothing
    // changes.
    std::optional<FontSpec> choose(QWidget *parent);

    // The font the controls show now, or nullopt while the face is empty or
    // the size is not a whole number of points.
    std::optional<FontSpec> shownFont() const;

private:
    QWidget *buildChoiceColumns();
    QWidget *buildEffects();
    void showFontInControls(const FontSpec &font);
    void selectFace(const QString &face);
    void selectSize(const QString &size);
    void updateSample();

    FontSpec m_confirmed;
    QLineEdit *m_face = nullptr;
    QListWidget *m_faces = nullptr;
    QListWidget *m_styles = nullptr;
    QLineEdit *m_size = nullptr;
    QListWidget *m_sizes = nullptr;
    QCheckBox *m_underline = nullptr;
    QCheckBox *m_strikeout = nullptr;
    QComboBox *m_color = nullptr;
    QLabel *m_sample = nullptr;
    QLabel *m_problem = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};

} // namespace zarvane
