#pragma once

#include <QFrame>

class QLabel;
class QListView;

namespace zarvane {

// The pop-up window `scp`: a title line "GML" over the list of matching
// catalogue entries, 262 pixels wide with 8 rows visible. It never takes the
// keyboard focus; the editor keeps it and forwards the list's keys.
class CompletionPopup : public QFrame {
    Q_OBJECT
public:
    static constexpr int kVisibleRows = 8;
    static constexpr int kWidth = 262;

    explicit CompletionPopup(QWidget *parent);

    // Shows the given catalogue rows and selects the first.
    void setRows(const QList<int> &rows);
    const QList<int> &rows() const;

    // The catalogue row of the selected entry, or -1 when none is shown.
    int selectedRow() const;

    // Moves the selection by `step` entries, clamped to the list.
    void moveSelection(int step);
    void selectEdge(bool last);

    QListView *list() const { return m_list; }

signals:
    // An entry was double-clicked.
    void activated();

private:
    class Rows;

    void setCurrent(int index);

    QLabel *m_title;
    QListView *m_list;
    Rows *m_rows;
};

} // namespace zarvane
