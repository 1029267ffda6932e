#pragma once

#include <QTextEdit>

#include <optional>

namespace zarvane {

// Whether action dialogs show their preview strip (View > "Preview in
// Dialogs"); on unless the user turned it off. Remembered.
bool previewInDialogs();
void setPreviewInDialogs(bool on);

// A read-only strip under an action dialog's buttons: the GML that OK would
// write for the values the dialog holds now, coloured like the editor. It
// never takes the focus, so the dialog's tab order is what it was.
class PreviewStrip : public QTextEdit {
    Q_OBJECT
public:
    explicit PreviewStrip(QWidget *parent = nullptr);

    // nullopt: OK would write nothing.
    void showText(const std::optional<QString> &text);

    // Its width follows the dialog's; only its height is its own.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

} // namespace zarvane
