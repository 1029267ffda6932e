#pragma once

#include <QFrame>
#include <QStringList>

class QLineEdit;
class QTreeWidget;

namespace zarvane {

// "Find Action": a pop-up list of the palette's actions, each with its
// icon, hint and page, filtered by the words typed (hint words and the GML
// names the action writes). Enter chooses the selected action, Esc closes
// the list. The actions used last come first.
class ActionFinder : public QFrame {
    Q_OBJECT
public:
    static constexpr int kRecentCount = 5;

    explicit ActionFinder(QWidget *parent);

    // Shows the list over `window`, with an empty query.
    void open(QWidget *window);
    // An action was used (from here or the palette): it moves to the front.
    void noteUsed(const QString &iconName);

    QLineEdit *query();
    QTreeWidget *list();
    // The icon names shown, top to bottom.
    QStringList shownIcons() const;

signals:
    void actionChosen(const QString &iconName);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The field and the list are made when first needed, not at start-up.
    void build();
    void refill();
    void chooseSelected();

    QLineEdit *m_query = nullptr;
    QTreeWidget *m_list = nullptr;
    QStringList m_recent;
};

} // namespace zarvane
