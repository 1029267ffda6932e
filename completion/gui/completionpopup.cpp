#include "completion/gui/completionpopup.h"

#include "completion/core/catalogue.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

QFont popupFont(bool bold)
{
    QFont font(u"MS Sans Serif"_s);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    font.setBold(bold);
    return font;
}

} // namespace

CompletionPopup::CompletionPopup(QWidget *parent)
    : QFrame(parent, Qt::ToolTip | Qt::FramelessWindowHint)
    , m_title(new QLabel(u"GML"_s, this))
    , m_list(new QListWidget(this))
{
    setObjectName(u"scp"_s);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);

    // Title line: left-aligned, bold, button text on button face.
    m_title->setObjectName(u"title"_s);
    m_title->setFont(popupFont(true));
    m_title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_title->setAutoFillBackground(true);
    QPalette titlePalette = m_title->palette();
    titlePalette.setColor(QPalette::Window, palette().color(QPalette::Button));
    titlePalette.setColor(QPalette::WindowText, palette().color(QPalette::ButtonText));
    m_title->setPalette(titlePalette);

    // Entries: plain window text on the window colour, the selection in the
    // highlight colours (the list's defaults).
    m_list->setObjectName(u"list"_s);
    m_list->setFont(popupFont(false));
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setUniformItemSizes(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &CompletionPopup::activated);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(m_title);
    layout->addWidget(m_list);

    m_list->addItem(u"Mg"_s);
    const int rowHeight = m_list->sizeHintForRow(0);
    m_list->clear();
    m_list->setFixedHeight(kVisibleRows * rowHeight + 2 * m_list->frameWidth());
    setFixedWidth(kWidth);
    adjustSize();
}

void CompletionPopup::setRows(const QList<int> &rows)
{
    m_rows = rows;
    m_list->clear();
    const QStringList &items = ItemList();
    for (int row : rows)
        m_list->addItem(items[row]);
    if (!rows.isEmpty())
        m_list->setCurrentRow(0);
}

int CompletionPopup::selectedRow() const
{
    const int index = m_list->currentRow();
    return (index >= 0 && index < m_rows.size()) ? m_rows[index] : -1;
}

void CompletionPopup::moveSelection(int step)
{
    if (m_rows.isEmpty())
        return;
    m_list->setCurrentRow(std::clamp(m_list->currentRow() + step, 0, int(m_rows.size()) - 1));
}

void CompletionPopup::selectEdge(bool last)
{
    if (!m_rows.isEmpty())
        m_list->setCurrentRow(last ? int(m_rows.size()) - 1 : 0);
}

} // namespace zarvane
