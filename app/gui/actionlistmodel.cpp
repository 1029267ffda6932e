/*
 * A flat table model for the Actions panel over an ActionOutline, with a line-number column and an
 * action column. data reads each row from the outline when asked and splits it into action rows
 * (palette hint, icon, tooltip of control values) and code rows (the line's text from the LineText
 * callback, greyed and monospaced). Every change to the outline goes through change, which resets
 * the whole model so that views read it again; noteEdit only records edits in the outline and does
 * not reset.
 */
#include "app/gui/actionlistmodel.h"

#include "actions/core/palette.h"

#include <QColor>
#include <QFontDatabase>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

constexpr int kLongestShown = 200; // characters of a code row; the view elides the rest

} // namespace

QString lineNumbers(int firstLine, int lastLine)
{
    return firstLine == lastLine ? QString::number(firstLine + 1)
                                 : u"%1-%2"_s.arg(firstLine + 1).arg(lastLine + 1);
}

ActionListModel::ActionListModel(LineText lineText, QObject *parent)
    : QAbstractTableModel(parent)
    , m_lineText(std::move(lineText))
{
}

void ActionListModel::change(const std::function<void(ActionOutline &)> &edit)
{
    // The reset brackets the edit; changing the outline outside it would leave views with the old
    // row count.
    beginResetModel();
    edit(m_outline);
    endResetModel();
}

int ActionListModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent has no children.
    return parent.isValid() ? 0 : m_outline.rowCount();
}

int ActionListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ActionListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_outline.rowCount())
        return {};
    const OutlineRow row = m_outline.row(index.row());
    switch (role) {
    // The custom roles are answered for either column, before the split by column, so the panel
    // can read a row's first line from any index.
    case kFirstLineRole:
        return row.firstLine;
    case kIsActionRole:
        return row.isAction();
    default:
        break;
    }
    if (index.column() == LinesColumn) {
        if (role == Qt::DisplayRole)
            return lineNumbers(row.firstLine, row.lastLine);
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        if (role == Qt::ForegroundRole && !row.isAction())
            return QColor(Qt::gray);
        return {};
    }
    // row.reading is an index into the outline's readings.
    return row.isAction() ? actionData(m_outline.readings()[row.reading], index.column(), role)
                          : codeData(row.firstLine, index.column(), role);
}

QVariant ActionListModel::actionData(const ActionReading &reading, int, int role) const
{
    const PaletteIcon *icon = findPaletteIcon(reading.icon);
    switch (role) {
    case Qt::DisplayRole:
        // When the icon is not on the palette, the raw action name is shown instead of a hint.
        return icon ? icon->hint : reading.action;
    case Qt::DecorationRole:
        return iconOf(reading.icon);
    case Qt::ToolTipRole: {
        QString tip = reading.action;
        // Each control value adds one tooltip line of the form "control = value".
        for (const ControlValue &v : reading.values)
            tip += u'\n' + v.control + u" = "_s + v.value;
        return tip;
    }
    default:
        return {};
    }
}

QVariant ActionListModel::codeData(int line, int, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
        // The cut comes before tabs are expanded, so a row can grow past the limit: 200 characters
        // holding 10 tabs show as 230.
        return m_lineText(line).left(kLongestShown).replace(u'\t', u"    "_s);
    case Qt::ForegroundRole:
        return QColor(Qt::gray);
    case Qt::FontRole:
        return QFontDatabase::systemFont(QFontDatabase::FixedFont);
    default:
        return {};
    }
}

QVariant ActionListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == LinesColumn ? u"Line"_s : u"Action"_s;
}

QIcon ActionListModel::iconOf(const QString &icon) const
{
    // The cache is mutable because data is const; each icon file is loaded once and then reused.
    auto it = m_icons.find(icon);
    if (it == m_icons.end())
        it = m_icons.insert(icon, QIcon(u":/icons/%1.svg"_s.arg(icon)));
    return *it;
}

} // namespace zarvane
