#include "completion/gui/completionpopup.h"

#include "completion/core/catalogue.h"

#include <QAbstractListModel>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QStaticText>
#include <QStyleFactory>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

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

// Draws an entry as the standard item delegate does (text in the text
// colour, the current entry in the highlight colours, a text too wide for
// the list cut short with "…"), but keeps each catalogue row's laid-out text,
// so that the list, redrawn on every key typed, lays out no text again.
class EntryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (!m_size.isValid())
            m_size = QStyledItemDelegate::sizeHint(option, index);
        return m_size;
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override
    {
        const bool current = option.state & QStyle::State_Selected;
        if (current)
            painter->fillRect(option.rect, option.palette.brush(QPalette::Highlight));
        painter->setPen(option.palette.color(current ? QPalette::HighlightedText : QPalette::Text));
        const QStaticText &text = textOf(index.data(Qt::UserRole).toInt(), option);
        const int top
            = option.rect.top() + (option.rect.height() - option.fontMetrics.height()) / 2;
        painter->drawStaticText(option.rect.left() + kTextMargin, top, text);
    }

private:
    static constexpr int kTextMargin = 3;

    const QStaticText &textOf(int row, const QStyleOptionViewItem &option) const
    {
        if (m_texts.empty())
            m_texts.resize(size_t(ItemList().size()));
        QStaticText &text = m_texts[size_t(row)];
        if (text.text().isEmpty()) {
            const int room = option.rect.width() - 2 * kTextMargin;
            text.setText(option.fontMetrics.elidedText(ItemList().at(row), Qt::ElideRight, room));
            text.setTextFormat(Qt::PlainText);
            text.prepare(QTransform(), option.font);
        }
        return text;
    }

    mutable QSize m_size;
    mutable std::vector<QStaticText> m_texts;
};

} // namespace

// The catalogue rows on show: the list's items are the fixed catalogue's
// texts, picked by row number, so a new word only swaps the row numbers.
class CompletionPopup::Rows : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_rows.size())
            return {};
        if (role == Qt::UserRole)
            return m_rows[index.row()];
        return role == Qt::DisplayRole ? ItemList().at(m_rows[index.row()]) : QVariant();
    }

    void setRows(const QList<int> &rows)
    {
        if (rows == m_rows)
            return;
        beginResetModel();
        m_rows = rows;
        endResetModel();
    }

    const QList<int> &rows() const { return m_rows; }

private:
    QList<int> m_rows;
};

CompletionPopup::CompletionPopup(QWidget *parent)
    : QFrame(parent, Qt::ToolTip | Qt::FramelessWindowHint)
    , m_title(new QLabel(u"GML"_s, this))
    , m_list(new QListView(this))
    , m_rows(new Rows(this))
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
    m_list->setModel(m_rows);
    m_list->setItemDelegate(new EntryDelegate(m_list));
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setFont(popupFont(false));
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setUniformItemSizes(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The scroll bar changes with every key typed; the classic look draws it
    // without gradients, several times faster than the default style.
    if (QStyle *classic = QStyleFactory::create(u"Windows"_s)) {
        classic->setParent(m_list);
        m_list->verticalScrollBar()->setStyle(classic);
    }
    connect(m_list, &QListView::doubleClicked, this, &CompletionPopup::activated);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(m_title);
    layout->addWidget(m_list);

    m_rows->setRows({ 0 });
    const int rowHeight = m_list->sizeHintForRow(0);
    m_rows->setRows({});
    m_list->setFixedHeight(kVisibleRows * rowHeight + 2 * m_list->frameWidth());
    setFixedWidth(kWidth);
    adjustSize();
}

void CompletionPopup::setRows(const QList<int> &rows)
{
    m_rows->setRows(rows);
    if (!rows.isEmpty())
        setCurrent(0);
}

const QList<int> &CompletionPopup::rows() const
{
    return m_rows->rows();
}

int CompletionPopup::selectedRow() const
{
    const int index = m_list->currentIndex().row();
    const QList<int> &shown = rows();
    return (index >= 0 && index < shown.size()) ? shown[index] : -1;
}

void CompletionPopup::moveSelection(int step)
{
    if (rows().isEmpty())
        return;
    setCurrent(std::clamp(m_list->currentIndex().row() + step, 0, int(rows().size()) - 1));
}

void CompletionPopup::selectEdge(bool last)
{
    if (!rows().isEmpty())
        setCurrent(last ? int(rows().size()) - 1 : 0);
}

void CompletionPopup::setCurrent(int index)
{
    m_list->setCurrentIndex(m_rows->index(index));
}

} // namespace zarvane
