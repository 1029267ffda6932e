/*
 * Provides the palette: a tab widget with its tabs on the east side, whose pages are built lazily
 * from palettePages, paletteGroups and paletteIcons. Each group is a PaletteGroupBox. Its icons
 * are PaletteIconLabel QObjects with a name, a hint and a place, and the box draws them and
 * handles hit testing, tooltips, the pointing cursor and press-and-release clicks on them. An
 * accessibility factory, installed with the first box, presents each box as a group whose children
 * are its icons, each shown as a button that can be pressed. A page is built when it is first
 * selected, or all pages are built at once when accessibility is active.
 */
#include "actions/gui/palettewidget.h"

#include "actions/core/palette.h"
#include "resources/pictures/pictures.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QHash>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTabBar>
#include <QToolTip>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {
// Side of each icon's square, used both for hit testing and for painting.
constexpr int kIconSize = 24;
// Width given to every group box on a page.
constexpr int kGroupWidth = 73;

// A palette icon to screen readers: a button named by its hint, which can
// be pressed, placed where its group box draws it.
class PaletteIconAccessible : public QAccessibleObject, public QAccessibleActionInterface {
public:
    // Holds only the icon and reads everything from it on each call, so names and places stay
    // current.
    explicit PaletteIconAccessible(PaletteIconLabel *icon)
        : QAccessibleObject(icon)
    {
    }

    QAccessibleInterface *parent() const override
    {
        // The parent is the box's interface, whose children are these icons.
        return QAccessible::queryAccessibleInterface(icon()->groupBox());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        // An icon has no visibility of its own; it follows its box.
        state.invisible = !icon()->isVisible();
        return state;
    }
    QString text(QAccessible::Text t) const override
    {
        // Only the name is answered, and it is the icon's tooltip; every other text is empty.
        return t == QAccessible::Name ? icon()->toolTip() : QString();
    }
    QRect rect() const override
    {
        // The icon's place is in box coordinates, so it is mapped to global coordinates for the
        // screen reader.
        const QRect place = icon()->geometry();
        return { icon()->groupBox()->mapToGlobal(place.topLeft()), place.size() };
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Hands out the action interface, so that doAction reaches the icon's press.
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return QAccessibleObject::interface_cast(type);
    }

    QStringList actionNames() const override { return { pressAction() }; }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            icon()->press();
    }

private:
    // object() is the icon passed to the constructor.
    PaletteIconLabel *icon() const { return static_cast<PaletteIconLabel *>(object()); }
};

// A palette group box to screen readers: a group named by its title whose
// children are its icons.
class PaletteGroupAccessible : public QAccessibleWidget {
public:
    explicit PaletteGroupAccessible(PaletteGroupBox *box)
        : QAccessibleWidget(box, QAccessible::Grouping)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? box()->title() : QAccessibleWidget::text(t);
    }
    // The children are the box's icons in list order; indexOfChild gives an icon's position, or -1
    // when the child is null or not in the list.
    int childCount() const override { return int(box()->icons().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const auto &icons = box()->icons();
        return index >= 0 && index < icons.size()
            ? QAccessible::queryAccessibleInterface(icons.at(index))
            : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(box()->icons().indexOf(child->object())) : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // The global point is mapped into the box. Where no icon is hit, the query gets null and
        // returns no interface.
        return QAccessible::queryAccessibleInterface(
            box()->iconAt(box()->mapFromGlobal(QPoint(x, y))));
    }

private:
    PaletteGroupBox *box() const { return static_cast<PaletteGroupBox *>(widget()); }
};

QAccessibleInterface *paletteAccessible(const QString &className, QObject *object)
{
    // Only the two palette classes get custom interfaces. Returning null for others lets Qt fall
    // back to its own interfaces.
    if (className == QLatin1StringView(PaletteIconLabel::staticMetaObject.className()))
        return new PaletteIconAccessible(static_cast<PaletteIconLabel *>(object));
    if (className == QLatin1StringView(PaletteGroupBox::staticMetaObject.className()))
        return new PaletteGroupAccessible(static_cast<PaletteGroupBox *>(object));
    return nullptr;
}

// The page tabs. Adding a tab lays out all the tabs again, measuring each
// caption; with seven pages that is 28 measurements at start-up. The tabs
// never change captions, so each caption's size is measured once, until the
// font or the style changes.
class PaletteTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    // Sizes are cached under the caption text, so tabs with the same caption share one
    // measurement. The cache is mutable because tabSizeHint is const.
    QSize tabSizeHint(int index) const override
    {
        const QString caption = tabText(index);
        auto found = m_sizes.constFind(caption);
        if (found == m_sizes.cend())
            found = m_sizes.insert(caption, QTabBar::tabSizeHint(index));
        return *found;
    }

    void changeEvent(QEvent *event) override
    {
        // Cached sizes depend on the font and the style, so they are dropped and measured again on
        // the next hint.
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            m_sizes.clear();
        QTabBar::changeEvent(event);
    }

private:
    mutable QHash<QString, QSize> m_sizes;
};

} // namespace

// The box owns the icon as its QObject parent. The icon appends itself to the box's list, and that
// order is the order of painting, of hit testing and of accessible children.
PaletteIconLabel::PaletteIconLabel(
    const QString &name, const QString &hint, QPoint place, PaletteGroupBox &box)
    : QObject(&box)
    , m_hint(hint)
    , m_place(place)
{
    setObjectName(name);
    box.m_icons.append(this);
}

QRect PaletteIconLabel::geometry() const
{
    return { m_place, QSize(kIconSize, kIconSize) };
}

PaletteGroupBox *PaletteIconLabel::groupBox() const
{
    return static_cast<PaletteGroupBox *>(parent());
}

bool PaletteIconLabel::isVisible() const
{
    return groupBox()->isVisible();
}

// The image is loaded on first paint and kept. A load that yields a null image is tried again at
// the next paint.
const QImage &PaletteIconLabel::picture()
{
    if (m_picture.isNull())
        m_picture = pictureImage(u"icons/"_s + objectName());
    return m_picture;
}

PaletteGroupBox::PaletteGroupBox(const QString &title, QWidget *parent)
    : QGroupBox(title, parent)
{
    // A function-local static runs its initialiser once per process, so the factory is installed
    // at the first box only.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(paletteAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setFocusPolicy(Qt::NoFocus);
    // Moves over the box set the pointing hand over its icons.
    setMouseTracking(true);
}

PaletteIconLabel *PaletteGroupBox::iconAt(QPoint position) const
{
    // The first icon whose rectangle contains the point wins; null when none does.
    for (PaletteIconLabel *icon : m_icons)
        if (icon->geometry().contains(position))
            return icon;
    return nullptr;
}

bool PaletteGroupBox::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        // The icon's rectangle is passed along, so the tip hides when the pointer leaves that
        // icon. The event is consumed either way, so no tooltip of the box itself appears.
        if (PaletteIconLabel *icon = iconAt(help->pos()))
            QToolTip::showText(help->globalPos(), icon->toolTip(), this, icon->geometry());
        else
            QToolTip::hideText();
        return true;
    }
    return QGroupBox::event(event);
}

void PaletteGroupBox::paintEvent(QPaintEvent *event)
{
    QGroupBox::paintEvent(event);
    QPainter painter(this);
    // Only icons meeting the repainted area are drawn, after the base paint so they sit on top of
    // the frame.
    for (PaletteIconLabel *icon : std::as_const(m_icons))
        if (event->rect().intersects(icon->geometry()))
            painter.drawImage(icon->geometry().topLeft(), icon->picture());
}

void PaletteGroupBox::mousePressEvent(QMouseEvent *event)
{
    // A press with another button, or one that misses every icon, leaves m_pressed null and goes
    // to QGroupBox.
    m_pressed = event->button() == Qt::LeftButton ? iconAt(event->position().toPoint()) : nullptr;
    if (m_pressed)
        event->accept();
    else
        QGroupBox::mousePressEvent(event);
}

void PaletteGroupBox::mouseMoveEvent(QMouseEvent *event)
{
    pointAt(iconAt(event->position().toPoint()));
    QGroupBox::mouseMoveEvent(event);
}

// A click is a press and a release on the same icon.
void PaletteGroupBox::mouseReleaseEvent(QMouseEvent *event)
{
    // Pressing on one icon and releasing on another clears the press without a click. m_pressed is
    // cleared before press() runs.
    if (event->button() == Qt::LeftButton && m_pressed) {
        PaletteIconLabel *pressed = m_pressed;
        m_pressed = nullptr;
        event->accept();
        if (iconAt(event->position().toPoint()) == pressed)
            pressed->press();
        return;
    }
    QGroupBox::mouseReleaseEvent(event);
}

void PaletteGroupBox::leaveEvent(QEvent *event)
{
    pointAt(nullptr);
    QGroupBox::leaveEvent(event);
}

void PaletteGroupBox::pointAt(PaletteIconLabel *icon)
{
    const bool pointing = icon != nullptr;
    // The cursor is changed only when the pointing state flips, not on every move.
    if (pointing == m_pointing)
        return;
    m_pointing = pointing;
    if (pointing)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

PaletteWidget::PaletteWidget(QWidget *parent)
    : QTabWidget(parent)
{
    setObjectName(u"PageControl1"_s);
    setTabBar(new PaletteTabBar(this));
    setTabPosition(QTabWidget::East);
    setFocusPolicy(Qt::NoFocus);
    setFixedWidth(102);
    setDocumentMode(true);

    // Each tab added lays out all the tabs before it again, eliding and
    // measuring their captions; the captions are given once all the tabs
    // stand, so that this is done for empty ones.
    const auto &pages = palettePages();
    for (const PalettePage &page : pages) {
        auto *sheet = new QWidget(this);
        sheet->setObjectName(page.name);
        addTab(sheet, QString());
    }
    for (int index = 0; index < count(); ++index)
        setTabText(index, pages.at(index).caption);
    // One flag per tab. It is filled before buildPage(0), which reads it.
    m_built = QList<bool>(count(), false);
    // Tab from the editor lands on the page tabs (the icons stay unfocusable).
    tabBar()->setFocusPolicy(Qt::TabFocus);
    setCurrentIndex(0);
    // Page 0 is built directly, because the currentChanged connection is made only afterwards.
    buildPage(0);
    // Every later selection builds its page on demand.
    connect(this, &QTabWidget::currentChanged, this, &PaletteWidget::buildPage);
    // A screen reader walks every page, shown or not.
    if (QAccessible::isActive())
        buildAllPages();
}

void PaletteWidget::buildAllPages()
{
    for (int index = 0; index < count(); ++index)
        buildPage(index);
}

void PaletteWidget::buildPage(int index)
{
    // Out-of-range and already-built pages return at once, so repeated selections and
    // buildAllPages build each page once.
    if (index < 0 || index >= m_built.size() || m_built[index])
        return;
    m_built[index] = true;
    QWidget *sheet = widget(index);
    const QString caption = palettePages().at(index).caption;
    // Groups belong to a page by its caption, and icons by both the page caption and the group
    // caption.
    for (const PaletteGroup &group : paletteGroups()) {
        if (group.page != caption)
            continue;
        auto *box = new PaletteGroupBox(group.caption, sheet);
        box->setObjectName(group.name);
        box->setGeometry(0, group.top, kGroupWidth, group.height);
        for (const PaletteIcon &icon : paletteIcons()) {
            if (icon.page != caption || icon.group != group.caption)
                continue;
            auto *label = new PaletteIconLabel(
                icon.name, icon.hint, QPoint(8 + 32 * icon.column, 16 + 32 * (icon.row - 1)), *box);
            connect(label, &PaletteIconLabel::clicked, this, &PaletteWidget::iconClicked);
        }
        // A box made on a page already on screen is not shown with it.
        box->show();
    }
}

} // namespace zarvane
