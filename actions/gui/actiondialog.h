#pragma once

#include "actions/core/dialogstate.h"

#include <QDialog>
#include <QHash>

#include <optional>

class QFrame;
class QGridLayout;
class QMenu;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace zarvane {

class ActionHost;
class PreviewStrip;

// Where the focus goes when an action dialog opens: where the action puts it
// (opened by a click on the palette), or into the first text field with its
// text selected, so that the keys typed next fill it (opened from the
// keyboard).
enum class OpeningFocus : quint8 { AsTheAction, FirstTextField };

// The one dialog class behind every action dialog: a view over a
// DialogState. It builds its controls from the descriptor, each control
// writing its changes into the state and showing what the state holds; the
// state outlives each opening (the dialog is hidden, never destroyed), and OK
// hands it to the descriptor's generator. The caller inserts the text.
class ActionDialog : public QDialog {
    Q_OBJECT
public:
    ActionDialog(const ActionDescriptor &action, ActionHost &host, QWidget *parent = nullptr);

    const ActionDescriptor &action() const { return m_action; }

    // The controls' current values, as OK reads them.
    const FieldValues &currentValues() const { return m_state.values(); }

    // Shows `values` (of this same action) in the controls, as if the user
    // had set them.
    void showValues(const FieldValues &values);

    PreviewStrip *preview() const { return m_preview; }

    // Opens the dialog modally with the values it kept from its last
    // opening; returns the text OK builds, or nothing when the user cancels
    // or the action writes nothing.
    std::optional<QString> run(OpeningFocus focus = OpeningFocus::AsTheAction);
    // The same with `values` (of this same action) shown; afterwards the
    // dialog shows again what it showed before, so that the values it keeps
    // for the palette are untouched.
    std::optional<QString> run(const FieldValues &values, OpeningFocus focus);

    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildTopRow();
    QGroupBox *buildModeBox(QWidget *parent);
    QGroupBox *buildAppliesBox(QWidget *parent);
    QRadioButton *addRadio(const QString &name, const QString &caption, QWidget *box);
    QFrame *buildPanel();
    QWidget *addLineEdit(const ControlSpec &spec, QGridLayout *grid, int row);
    QWidget *addCheckBox(const ControlSpec &spec, QGridLayout *grid, int row);
    QWidget *addStaticText(const ControlSpec &spec, QGridLayout *grid, int row);
    QWidget *buildDirectionGrid();
    void addMenuButton(const ControlSpec &spec, QWidget *field, QGridLayout *grid, int row);
    void addMenu(const ControlSpec &spec, QWidget *field);
    void chooseColor(const QString &control);
    void chooseFont(const QString &control);
    void showColor(const QString &control);
    void showFont(const QString &control);
    void popupMenu(const QString &control);
    void setTabOrder();
    QLineEdit *firstTextField() const;
    void updateObjectEdit();
    QSize outerSize() const;

    ActionDescriptor m_action;
    DialogState m_state; // refers to m_action
    ActionHost &m_host;
    bool m_shownBefore = false;
    OpeningFocus m_openingFocus = OpeningFocus::AsTheAction;
    std::optional<QString> m_accepted; // what OK built at this opening

    QGroupBox *m_appliesBox = nullptr;
    QRadioButton *m_object = nullptr;
    QLineEdit *m_objEdit = nullptr;
    QFrame *m_panel = nullptr;
    PreviewStrip *m_preview = nullptr;
    QList<QWidget *> m_tabChain; // the controls in tab order
    QHash<QString, QWidget *> m_fields; // control name -> widget
    QHash<QString, QMenu *> m_menus; // control name -> its pop-up menu
};

} // namespace zarvane
