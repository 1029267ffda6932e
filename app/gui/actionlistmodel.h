#pragma once

#include "actions/readback/actionoutline.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>

#include <functional>

namespace zarvane {

// The Actions panel's rows: each recognised action with its palette icon,
// its hint text and its line numbers ("12" or "12-15"), and each line
// between actions as a greyed code row. Rows are read from the outline on
// demand, so a long script costs nothing per row.
class ActionListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { LinesColumn, ActionColumn, ColumnCount };
    static constexpr int kFirstLineRole = Qt::UserRole; // 0-based
    static constexpr int kIsActionRole = Qt::UserRole + 1;

    using LineText = std::function<QString(int line)>;
    explicit ActionListModel(LineText lineText, QObject *parent = nullptr);

    const ActionOutline &outline() const { return m_outline; }
    // Changes the outline; views see the rows anew.
    void change(const std::function<void(ActionOutline &)> &edit);
    // Notes an edit of the script; the rows change when it is read.
    void noteEdit(int first, int oldLast, int newLast)
    {
        m_outline.noteEdit(first, oldLast, newLast);
    }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QVariant actionData(const ActionReading &reading, int column, int role) const;
    QVariant codeData(int line, int column, int role) const;
    QIcon iconOf(const QString &icon) const;

    LineText m_lineText;
    ActionOutline m_outline;
    mutable QHash<QString, QIcon> m_icons;
};

// "12" or "12-15": 1-based, as the editor numbers lines.
QString lineNumbers(int firstLine, int lastLine);

} // namespace zarvane
