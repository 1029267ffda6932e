#include "actions/gui/palettewidget.h"

#include "actions/core/palette.h"
#include "resources/pictures/pictures.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QTabBar>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {
constexpr int kIconSize = 24;
constexpr int kGroupWidth = 73;

// A label is static text to screen readers; an icon is a button that can be
// pressed.
class PaletteIconAccessible : public QAccessibleWidget {
public:
    explicit PaletteIconAccessible(PaletteIconLabel *icon)
        : QAccessibleWidget(icon, QAccessible::Button)
    {
    }

    QStringList actionNames() const override { return { pressAction() }; }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            static_cast<PaletteIconLabel *>(widget())->press();
    }
};

QAccessibleInterface *paletteIconAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1StringView(PaletteIconLabel::staticMetaObject.className()))
        return new PaletteIconAccessible(static_cast<PaletteIconLabel *>(object));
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
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            m_sizes.clear();
        QTabBar::changeEvent(event);
    }

private:
    mutable QHash<QString, QSize> m_sizes;
};

} // namespace

PaletteIconLabel::PaletteIconLabel(const QString &name, const QString &hint, QWidget *parent)
    : QWidget(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(paletteIconAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setObjectName(name);
    setToolTip(hint);
    setAccessibleName(hint);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(kIconSize, kIconSize);
    setCursor(Qt::PointingHandCursor);
}

QSize PaletteIconLabel::sizeHint() const
{
    return { kIconSize, kIconSize };
}

void PaletteIconLabel::paintEvent(QPaintEvent *)
{
    // The picture is fetched when first painted, so start-up fetches only
    // the first page's.
    if (m_picture.isNull())
        m_picture = zarvane::picture(u"icons/"_s + objectName());
    QPainter(this).drawPixmap(0, 0, m_picture);
}

void PaletteIconLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        press();
    QWidget::mouseReleaseEvent(event);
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

    for (const PalettePage &page : palettePages()) {
        auto *sheet = new QWidget(this);
        sheet->setObjectName(page.name);
        addTab(sheet, page.caption);
    }
    m_built = QList<bool>(count(), false);
    // Tab from the editor lands on the page tabs (the icons stay unfocusable).
    tabBar()->setFocusPolicy(Qt::TabFocus);
    setCurrentIndex(0);
    buildPage(0);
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
    if (index < 0 || index >= m_built.size() || m_built[index])
        return;
    m_built[index] = true;
    QWidget *sheet = widget(index);
    const QString caption = palettePages().at(index).caption;
    for (const PaletteGroup &group : paletteGroups()) {
        if (group.page != caption)
            continue;
        auto *box = new QGroupBox(group.caption, sheet);
        box->setObjectName(group.name);
        box->setGeometry(0, group.top, kGroupWidth, group.height);
        for (const PaletteIcon &icon : paletteIcons()) {
            if (icon.page != caption || icon.group != group.caption)
                continue;
            auto *label = new PaletteIconLabel(icon.name, icon.hint, box);
            label->move(8 + 32 * icon.column, 16 + 32 * (icon.row - 1));
            connect(label, &PaletteIconLabel::clicked, this, &PaletteWidget::iconClicked);
        }
        // A box made on a page already on screen is not shown with it.
        box->show();
    }
}

} // namespace zarvane
