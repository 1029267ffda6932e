#pragma once

#include <QGroupBox>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QTabWidget>

namespace zarvane {

class PaletteGroupBox;

// One palette icon: a 24x24 picture with the action's hint, at its place in
// its group box. It is not a widget of its own: its group box draws it and
// takes its clicks, tool tip and cursor, since a page has a score of icons
// and widgets of their own were most of the palette's cost at start-up.
// Screen readers see it as a button named by its hint, with a press
// action. Like a widget, it is found by its object name.
class PaletteIconLabel : public QObject {
    Q_OBJECT
public:
    PaletteIconLabel(const QString &name, const QString &hint, QPoint place, PaletteGroupBox &box);

    QString toolTip() const { return m_hint; }
    // Where it is drawn in its group box.
    QRect geometry() const;
    PaletteGroupBox *groupBox() const;
    // Whether it is on screen, which is whether its group box is.
    bool isVisible() const;
    // Its picture, fetched when first drawn, so that start-up fetches only
    // the first page's.
    const QImage &picture();

    // What a click does; also the press action offered to screen readers.
    void press() { emit clicked(objectName()); }

signals:
    void clicked(const QString &name);

private:
    QString m_hint;
    QPoint m_place;
    QImage m_picture;
};

// A group box of the palette, which draws its icons and handles the mouse
// for them. It never takes the keyboard focus, so a click leaves the
// editor's caret where it was.
class PaletteGroupBox : public QGroupBox {
    Q_OBJECT
public:
    PaletteGroupBox(const QString &title, QWidget *parent);

    const QList<PaletteIconLabel *> &icons() const { return m_icons; }
    PaletteIconLabel *iconAt(QPoint position) const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    friend class PaletteIconLabel;
    void pointAt(PaletteIconLabel *icon);

    QList<PaletteIconLabel *> m_icons;
    QPointer<PaletteIconLabel> m_pressed;
    bool m_pointing = false;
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
