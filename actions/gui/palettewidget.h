#pragma once

#include <QList>
#include <QPixmap>
#include <QTabWidget>
#include <QWidget>

namespace zarvane {

// One palette icon: a 24x24 picture with the action's hint. It never takes
// the keyboard focus, so a click leaves the editor's caret where it was.
// Screen readers see it as a button named by its hint, with a press action.
// It paints its picture itself: a palette page has a score of them, and a
// label's text and layout machinery is most of their cost at start-up.
class PaletteIconLabel : public QWidget {
    Q_OBJECT
public:
    PaletteIconLabel(const QString &name, const QString &hint, QWidget *parent);

    // What a click does; also the press action offered to screen readers.
    void press() { emit clicked(objectName()); }

    QSize sizeHint() const override;

signals:
    void clicked(const QString &name);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPixmap m_picture;
};

// The action palette `PageControl1`: seven pages of group boxes of icons,
// tabs on the right side. A page's boxes and icons are made when the page is
// first shown, so that start-up builds only the first page's.
class PaletteWidget : public QTabWidget {
    Q_OBJECT
public:
    explicit PaletteWidget(QWidget *parent = nullptr);

    // Makes the boxes and icons of the pages not shown yet, for whoever
    // looks for icons on every page.
    void buildAllPages();

signals:
    void iconClicked(const QString &name);

private:
    void buildPage(int index);

    QList<bool> m_built;
};

} // namespace zarvane
