#pragma once

#include "actions/core/descriptor.h"

#include <QDialog>
#include <QHash>

class QFrame;
class QGridLayout;
class QMenu;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace zarvane {

class ActionHost;

// The one dialog class behind every action dialog: it builds its controls
// from a descriptor, keeps their values from one opening to the next (it is
// hidden, never destroyed), and on OK hands the values to the descriptor's
// generator and the generated text to the host.
class ActionDialog : public QDialog {
    Q_OBJECT
public:
    ActionDialog(const ActionDescriptor &action, ActionHost &host, QWidget *parent = nullptr);

    const ActionDescriptor &action() const { return m_action; }

    // The controls' current values, as OK would read them.
    FieldValues currentValues() const;

    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildTopRow();
    QFrame *buildPanel();
    void addMenuButton(const ControlSpec &spec, QWidget *field, QGridLayout *grid, int row);
    QWidget *buildDirectionGrid();
    void chooseColor(const QString &control);
    void chooseFont(const QString &control);
    void showColor(const QString &control);
    void showFont(const QString &control);
    void popupMenu(const QString &control);
    void setTabOrder();
    void updateObjectEdit();
    QSize outerSize() const;

    ActionDescriptor m_action;
    ActionHost &m_host;
    bool m_shownBefore = false;

    QGroupBox *m_appliesBox = nullptr;
    QRadioButton *m_object = nullptr;
    QLineEdit *m_objEdit = nullptr;
    QFrame *m_panel = nullptr;
    QList<QWidget *> m_tabChain; // the controls in tab order
    QHash<QString, QWidget *> m_fields; // control name -> widget
    QHash<QString, QMenu *> m_menus; // control name -> its pop-up menu
    QHash<QString, int> m_numbers; // number keys set by menu items
    QHash<QString, Rgb> m_colors;
    QHash<QString, FontSpec> m_fonts;
};

} // namespace zarvane
