/*
 * A pop-up "Find Action" list: a query field over a two-column tree of matching palette actions,
 * with both widgets made on first use. Each change of the query refills the list from findActions,
 * which also gets the recently used icon names. Choosing a row hides the frame, moves that icon to
 * the front of the recent list and emits actionChosen. An event filter on the query lets Esc,
 * Enter and the arrow and page keys act on the frame and the list while the focus stays in the
 * field.
 */
#include "app/gui/actionfinder.h"

#include "actions/dialogs/actionfinder.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {
// The icon name is stored on column 0 of each row, so chooseSelected and shownIcons read it back
// without looking the action up again.
constexpr int kIconRole = Qt::UserRole;
} // namespace

// Qt::Popup makes the frame a top-level pop-up window, which Qt closes when the user clicks
// outside it.
ActionFinder::ActionFinder(QWidget *parent)
    : QFrame(parent, Qt::Popup)
{
    setObjectName(u"ActionFinder"_s);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    resize(380, 320);
}

// Both accessors build first, so callers get real widgets even before the finder has been opened.
QLineEdit *ActionFinder::query()
{
    build();
    return m_query;
}

QTreeWidget *ActionFinder::list()
{
    build();
    return m_list;
}

void ActionFinder::build()
{
    // A set m_query means everything below has already run; running it again would make a second
    // field and list and connect the signals twice.
    if (m_query)
        return;
    m_query = new QLineEdit(this);
    m_list = new QTreeWidget(this);
    m_query->setObjectName(u"actionQuery"_s);
    m_query->setPlaceholderText(u"Find an action by name or by the GML it writes"_s);
    m_query->setAccessibleName(u"Find Action"_s);
    m_list->setObjectName(u"actionList"_s);
    m_list->setColumnCount(2);
    m_list->setHeaderHidden(true);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setIconSize(QSize(24, 24));
    // The list never takes the focus, so typing always reaches the query; the event filter
    // forwards the navigation keys to it.
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(m_query);
    layout->addWidget(m_list);

    connect(m_query, &QLineEdit::textChanged, this, &ActionFinder::refill);
    connect(m_list, &QTreeWidget::itemActivated, this, &ActionFinder::chooseSelected);
    // A single click chooses too, not only activation by double click or Enter.
    connect(m_list, &QTreeWidget::itemClicked, this, &ActionFinder::chooseSelected);
    m_query->installEventFilter(this);
}

void ActionFinder::open(QWidget *window)
{
    build();
    m_query->clear();
    // clear() emits textChanged only if the text was not already empty, so the explicit refill
    // covers an empty query.
    refill();
    // Centred near the top of the window, like a command palette.
    const QRect frame = window->geometry();
    // Example: with the window at x 100 and 1000 wide, and the finder 380 wide, x is 100 + (1000 -
    // 380) / 2 = 410.
    move(frame.x() + (frame.width() - width()) / 2, frame.y() + 24);
    show();
    raise();
    activateWindow();
    m_query->setFocus(Qt::PopupFocusReason);
}

void ActionFinder::noteUsed(const QString &iconName)
{
    // Removing the name first keeps each name in the list at most once; the loop below then drops
    // the oldest, so with kRecentCount 5 a sixth distinct name pushes out the fifth.
    m_recent.removeAll(iconName);
    m_recent.prepend(iconName);
    while (m_recent.size() > kRecentCount)
        m_recent.removeLast();
}

QStringList ActionFinder::shownIcons() const
{
    QStringList icons;
    // Before build there is no list, and the result is empty.
    for (int i = 0; m_list && i < m_list->topLevelItemCount(); ++i)
        icons.append(m_list->topLevelItem(i)->data(0, kIconRole).toString());
    return icons;
}

void ActionFinder::refill()
{
    m_list->clear();
    const QList<FindableAction> &actions = findableActions();
    // findActions returns indexes into findableActions(), in the order the rows are shown.
    for (int index : findActions(m_query->text(), m_recent)) {
        const FindableAction &action = actions.at(index);
        auto *item = new QTreeWidgetItem(m_list, { action.hint, action.page });
        item->setIcon(0, QIcon(u":/icons/%1.svg"_s.arg(action.icon)));
        item->setData(0, kIconRole, action.icon);
        item->setToolTip(0, action.gmlNames.join(u", "_s));
        item->setForeground(1, palette().brush(QPalette::Disabled, QPalette::Text));
    }
    // The first match is made current, so Enter chooses it without any arrow key.
    if (m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
}

void ActionFinder::chooseSelected()
{
    const QTreeWidgetItem *item = m_list->currentItem();
    // With an empty list, Enter or a click does nothing.
    if (!item)
        return;
    const QString icon = item->data(0, kIconRole).toString();
    // The list goes first, so that the action's dialog or message opens
    // over the main window.
    hide();
    noteUsed(icon);
    emit actionChosen(icon);
}

bool ActionFinder::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_query || event->type() != QEvent::KeyPress)
        return QFrame::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    switch (key->key()) {
    case Qt::Key_Escape:
        hide();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        chooseSelected();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // The list moves its selection while the query keeps the focus.
        QCoreApplication::sendEvent(m_list, event);
        return true;
    default:
        return QFrame::eventFilter(watched, event);
    }
}

} // namespace zarvane
