#pragma once

#include <QLabel>
#include <QTabWidget>

namespace zarvane {

// One palette icon: a 24x24 picture with the action's hint. It never takes
// the keyboard focus, so a click leaves the editor's caret where it was.
// Screen readers see it as a button named by its hint, with a press action.
class PaletteIconLabel : public QLabel {
    Q_OBJECT
public:
    PaletteIconLabel(const QString &name, const QString &hint, QWidget *parent);

    // What a click does; also the press action offered to screen readers.
    void press() { emit clicked(objectName()); }

signals:
    void clicked(const QString &name);

protected:
    void showEvent(QShowEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// The action palette `PageControl1`: seven pages of group boxes of icons,
// tabs on the right side.
class PaletteWidget : public QTabWidget {
    Q_OBJECT
public:
    explicit PaletteWidget(QWidget *parent = nullptr);

signals:
    void iconClicked(const QString &name);
};

} // namespace zarvane
