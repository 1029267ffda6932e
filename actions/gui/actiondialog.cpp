/*
 * Builds a modal action dialog from an ActionDescriptor. The top row holds the action's picture
 * and then a mode box, an "Applies to" box or an empty stretch. Below it come a framed panel of
 * fields, OK and Cancel, and a preview strip. Each control starts from the value DialogState holds
 * under its name, is registered in m_fields by that name, and writes the user's changes back to
 * the state: through its own signals, through its menu, or through ActionHost's colour and font
 * dialogs. OK stores what the state's accept builds, and run hands that back once exec ends.
 * showEvent places the dialog when it is first shown and chooses where focus goes for the opening
 * mode.
 */
#include "actions/gui/actiondialog.h"

#include "actions/core/dialogstate.h"
#include "actions/gui/actionhost.h"
#include "actions/gui/dialogfonts.h"
#include "actions/gui/previewstrip.h"
#include "resources/pictures/pictures.h"

#include <QCheckBox>
#include <QCursor>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <utility>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

// Width of a panel line edit whose spec gives an editWidth of 0 or less.
constexpr int kEditWidth = 169;
// Side of the square picture label, the menu buttons and the direction toggles.
constexpr int kButtonSize = 24;

// Null when the widget is null or is not a QLineEdit, so showColor and showFont do nothing for
// names that are missing or belong to other kinds of control.
QLineEdit *lineEdit(QWidget *widget)
{
    return qobject_cast<QLineEdit *>(widget);
}

// What a direction toggle stands for, by its place on the numeric keypad.
QString directionName(int gridIndex)
{
    // Index 1 maps to names[0], so the order runs from bottom left to top right as on the keypad.
    // For example, gridIndex 8 gives names[7], "up". An index outside 1..9 gives an empty name.
    static const char *const names[] = { "down left", "down", "down right", "left", "stop", "right",
        "up left", "up", "up right" };
    return gridIndex >= 1 && gridIndex <= 9 ? QString::fromLatin1(names[gridIndex - 1]) : QString();
}

// Hides a control kept from a base dialog, and its label with it.
void hideKept(const ControlSpec &spec, QWidget *field, QWidget *label = nullptr)
{
    // Controls not marked hidden are left alone, so callers can pass every control through here. A
    // hidden control is also disabled, and firstTextField skips disabled and hidden edits.
    if (!spec.hidden)
        return;
    field->setEnabled(false);
    field->setVisible(false);
    if (label)
        label->setVisible(false);
}

} // namespace

// m_state is built from the member m_action, not from the argument; the header declares m_action
// first, so it is constructed before the state that refers to it.
ActionDialog::ActionDialog(const ActionDescriptor &action, ActionHost &host, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_action(action)
    , m_state(m_action)
    , m_host(host)
{
    setObjectName(action.name);
    setWindowTitle(action.caption);
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 6);
    layout->setSpacing(7);
    // With a fixed-size constraint the dialog always takes its layout's size hint, so showing or
    // hiding the panel or the preview resizes the dialog.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(buildTopRow());
    // The mode box's lambda reads m_panel only when its second radio is toggled. That radio's
    // initial check is set in addRadio before that connection exists, so m_panel is assigned here
    // before the lambda can run.
    layout->addWidget(m_panel = buildPanel());

    auto *buttons = new QHBoxLayout;
    auto *ok = new QPushButton(sharedStandardIcon(QStyle::SP_DialogOkButton), u"OK"_s, this);
    // setTabOrder finds the two buttons again through these object names.
    ok->setObjectName(u"BitBtn1"_s);
    ok->setDefault(true);
    auto *cancel
        = new QPushButton(sharedStandardIcon(QStyle::SP_DialogCancelButton), u"Cancel"_s, this);
    cancel->setObjectName(u"BitBtn2"_s);
    // With auto-default off, Cancel never becomes the default button when it has focus, so Enter
    // still presses OK.
    cancel->setAutoDefault(false);
    ok->setMinimumWidth(75);
    cancel->setMinimumWidth(73);
    buttons->addWidget(ok);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // accept is overridden, so OK goes through ActionDialog::accept, which stores the built text
    // before closing.
    connect(ok, &QPushButton::clicked, this, &ActionDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &ActionDialog::reject);
    layout->addWidget(m_preview = new PreviewStrip(this));
    // Each change to the state rebuilds the text with the state's accept and shows it; m_preview
    // is created on the line above, before this callback can run.
    m_state.onChange([this] { m_preview->showText(m_state.accept()); });

    // The panel is at least as wide as the design size allows.
    m_panel->setMinimumWidth(action.designSize.width() - 16);

    // addLineEdit gives colour and font fields neither a background nor the chosen font. This pass
    // applies them once every field is registered in m_fields, where showColor and showFont look
    // them up.
    for (const ControlSpec &spec : action.controls) {
        if (spec.kind == ControlKind::ColorEdit)
            showColor(spec.name);
        else if (spec.kind == ControlKind::FontEdit)
            showFont(spec.name);
    }
    // Runs last because it looks every control up by name in m_fields.
    setTabOrder();
}

QWidget *ActionDialog::buildTopRow()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);

    auto *image = new QLabel(row);
    image->setObjectName(u"Image1"_s);
    image->setFixedSize(kButtonSize, kButtonSize);
    // The picture is loaded under "icons/" plus the action's icon name.
    image->setPixmap(picture(u"icons/"_s + m_action.icon));
    layout->addWidget(image, 0, Qt::AlignTop);

    // A mode box takes precedence over the "Applies to" box. The picture keeps its fixed size and
    // the box takes the stretch.
    if (m_action.modeBox)
        layout->addWidget(buildModeBox(row), 1);
    else if (m_action.hasAppliesTo())
        layout->addWidget(buildAppliesBox(row), 1);
    else
        layout->addStretch(1);
    return row;
}

// The initial check is set before the toggled connection, so building writes nothing to the state.
// Radios sharing a parent are auto-exclusive, so one click toggles two radios, and both write
// their new state through this lambda.
QRadioButton *ActionDialog::addRadio(const QString &name, const QString &caption, QWidget *box)
{
    auto *radio = new QRadioButton(caption, box);
    radio->setObjectName(name);
    radio->setChecked(m_state.values().isOn(name));
    connect(
        radio, &QRadioButton::toggled, this, [this, name](bool on) { m_state.setOn(name, on); });
    m_fields.insert(name, radio);
    return radio;
}

// A box of the dialog's own whose second choice shows the field panel.
QGroupBox *ActionDialog::buildModeBox(QWidget *parent)
{
    // Only called when m_action.modeBox is set, as buildTopRow checks.
    const ModeBox &mode = *m_action.modeBox;
    auto *box = new QGroupBox(mode.caption, parent);
    box->setObjectName(u"GroupBox1"_s);
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(addRadio(mode.firstName, mode.firstCaption, box));
    QRadioButton *second = addRadio(mode.secondName, mode.secondCaption, box);
    boxLayout->addWidget(second);
    // The field panel is visible exactly while the second choice is on.
    connect(second, &QRadioButton::toggled, this, [this](bool on) { m_panel->setVisible(on); });
    return box;
}

QGroupBox *ActionDialog::buildAppliesBox(QWidget *parent)
{
    // A non-null m_appliesBox is what makes setTabOrder use the order that starts with OK and
    // Cancel.
    m_appliesBox = new QGroupBox(u"Applies to"_s, parent);
    m_appliesBox->setObjectName(u"GroupBox1"_s);
    auto *grid = new QGridLayout(m_appliesBox);
    grid->setVerticalSpacing(0);
    // The radios go in column 0 and the object edit goes beside "Object:" in column 1. Column 2
    // takes the stretch, so both stay packed to the left.
    grid->addWidget(addRadio(kRbSelf, u"Self"_s, m_appliesBox), 0, 0);
    grid->addWidget(addRadio(kRbOther, u"Other"_s, m_appliesBox), 1, 0);
    m_object = addRadio(kRbObject, u"Object:"_s, m_appliesBox);
    grid->addWidget(m_object, 2, 0);
    m_objEdit = new QLineEdit(m_state.values().text(kObjEdit), m_appliesBox);
    m_objEdit->setObjectName(kObjEdit);
    // The edit has no label of its own, so it takes the radio's caption as its accessible name.
    m_objEdit->setAccessibleName(m_object->text());
    m_objEdit->setFont(dialogEditFont(EditFont::CourierNew13px));
    m_objEdit->setFixedWidth(145);
    connect(m_objEdit, &QLineEdit::textChanged, this,
        [this](const QString &text) { m_state.setText(kObjEdit, text); });
    m_fields.insert(kObjEdit, m_objEdit);
    // Keep the row's height while the edit is hidden.
    QSizePolicy keep = m_objEdit->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_objEdit->setSizePolicy(keep);
    grid->addWidget(m_objEdit, 2, 1);
    grid->setColumnStretch(2, 1);
    // The edit is shown only while "Object:" is checked; the call below applies the initial state.
    connect(m_object, &QRadioButton::toggled, this, &ActionDialog::updateObjectEdit);
    updateObjectEdit();
    // Even when hidden, the box is still built, so its radios and edit stay in m_fields and in the
    // tab chain, disabled and invisible.
    if (m_action.appliesTo == AppliesToMode::Hidden) {
        m_appliesBox->setEnabled(false);
        m_appliesBox->setVisible(false);
    }
    return m_appliesBox;
}

void ActionDialog::updateObjectEdit()
{
    // Needs both m_object and m_objEdit, which only buildAppliesBox creates, and only
    // buildAppliesBox connects this.
    m_objEdit->setVisible(m_object->isChecked());
}

// Lays controls out in a four-column grid: labels in column 0, fields in column 1, menu buttons in
// column 2. Column 3 takes the stretch, so the rest stays packed to the left.
QFrame *ActionDialog::buildPanel()
{
    auto *panel = new QFrame(this);
    panel->setObjectName(u"Panel1"_s);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(2);
    grid->setColumnStretch(3, 1);

    // row moves down once for each row a control fills. A static text goes into column 0 without
    // advancing it, so the next control is placed on the same row.
    int row = 0;
    bool gridPlaced = false;
    for (const ControlSpec &spec : m_action.controls) {
        if (spec.spaceBefore)
            grid->setRowMinimumHeight(row++, 8);
        QWidget *field = nullptr;
        switch (spec.kind) {
        case ControlKind::Edit:
        case ControlKind::ChoiceEdit:
        case ControlKind::ColorEdit:
        case ControlKind::FontEdit:
            field = addLineEdit(spec, grid, row++);
            break;
        case ControlKind::CheckBox:
            field = addCheckBox(spec, grid, row++);
            break;
        case ControlKind::StaticText:
            field = addStaticText(spec, grid, row);
            break;
        case ControlKind::Toggle:
            // The first Toggle builds the whole direction grid as one row in column 1.
            // buildDirectionGrid places and registers every toggle itself, so later Toggle specs
            // add nothing and leave field null.
            if (!gridPlaced)
                grid->addWidget(buildDirectionGrid(), row++, 1, Qt::AlignLeft);
            gridPlaced = true;
            break;
        }
        if (field) {
            // The object name is the control name; eventFilter uses it to find the field's menu.
            field->setObjectName(spec.name);
            m_fields.insert(spec.name, field);
        }
    }
    // Stretching the row after the last control keeps all rows packed at the top.
    grid->setRowStretch(row, 1);
    // With a mode box, the panel starts hidden and appears only when the second choice is toggled
    // on.
    if (m_action.modeBox)
        panel->setVisible(false);
    return panel;
}

QWidget *ActionDialog::addLineEdit(const ControlSpec &spec, QGridLayout *grid, int row)
{
    QWidget *panel = grid->parentWidget();
    auto *field = new QLineEdit(panel);
    // A colour field shows no text; showColor paints its background instead.
    if (spec.kind != ControlKind::ColorEdit)
        field->setText(m_state.values().text(spec.name));
    // A per-control font takes precedence over the action's edit font.
    field->setFont(dialogEditFont(spec.font.value_or(m_action.editFont)));
    field->setFixedWidth(spec.editWidth > 0 ? spec.editWidth : kEditWidth);
    // Choice and colour fields cannot be typed into: their value comes from the menu or from the
    // colour button.
    field->setReadOnly(spec.kind == ControlKind::ChoiceEdit || spec.kind == ControlKind::ColorEdit);
    if (!spec.hint.isEmpty())
        field->setToolTip(spec.hint);
    // Only Edit and FontEdit write typed text to the state. A ChoiceEdit is written through
    // m_state.choose in addMenu, and a ColorEdit through chooseColor.
    if (spec.kind == ControlKind::Edit || spec.kind == ControlKind::FontEdit) {
        const QString name = spec.name;
        connect(field, &QLineEdit::textChanged, this,
            [this, name](const QString &text) { m_state.setText(name, text); });
    }
    field->setAccessibleName(spec.label);
    auto *label = new QLabel(spec.label, panel);
    // The buddy makes the label's mnemonic move focus to the field.
    label->setBuddy(field);
    grid->addWidget(label, row, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(field, row, 1);
    if (!spec.buttonName.isEmpty())
        addMenuButton(spec, field, grid, row);
    hideKept(spec, field, label);
    return field;
}

QWidget *ActionDialog::addCheckBox(const ControlSpec &spec, QGridLayout *grid, int row)
{
    auto *box = new QCheckBox(spec.label, grid->parentWidget());
    box->setChecked(m_state.values().isOn(spec.name));
    const QString name = spec.name;
    connect(box, &QCheckBox::toggled, this, [this, name](bool on) { m_state.setOn(name, on); });
    // A check box has no label in column 0; its own caption spans columns 1 and 2.
    grid->addWidget(box, row, 1, 1, 2, Qt::AlignLeft);
    hideKept(spec, box);
    return box;
}

QWidget *ActionDialog::addStaticText(const ControlSpec &spec, QGridLayout *grid, int row)
{
    auto *text = new QLabel(spec.label, grid->parentWidget());
    grid->addWidget(text, row, 0, Qt::AlignRight | Qt::AlignVCenter);
    hideKept(spec, text);
    return text;
}

QWidget *ActionDialog::buildDirectionGrid()
{
    // Three rows of three touching toggles; SpeedButton7..9 on top,
    // SpeedButton1..3 at the bottom, as on a numeric keypad.
    auto *holder = new QWidget(this);
    auto *grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);
    // Zero spacing makes the toggles touch.
    grid->setSpacing(0);
    for (const ControlSpec &spec : m_action.controls) {
        if (spec.kind != ControlKind::Toggle)
            continue;
        auto *button = new QToolButton(holder);
        button->setObjectName(spec.name);
        button->setAccessibleName(directionName(spec.gridIndex));
        button->setCheckable(true);
        // The initial state is set before the connection, so building writes nothing to the state.
        button->setChecked(m_state.values().isOn(spec.name));
        const QString name = spec.name;
        connect(button, &QToolButton::toggled, this,
            [this, name](bool down) { m_state.setOn(name, down); });
        button->setFixedSize(kButtonSize, kButtonSize);
        button->setIcon(pictureIcon(u"art/dir"_s + QString::number(spec.gridIndex)));
        button->setIconSize(QSize(16, 16));
        button->setFocusPolicy(Qt::NoFocus);
        // Maps the keypad index to a grid cell. gridIndex 7 gives index 6, so row 2-2=0, column 0.
        // gridIndex 3 gives index 2, so row 2, column 2. gridIndex 5 lands in the centre, row 1,
        // column 1.
        const int index = spec.gridIndex - 1;
        grid->addWidget(button, 2 - index / 3, index % 3);
        m_fields.insert(spec.name, button);
    }
    return holder;
}

void ActionDialog::addMenuButton(
    const ControlSpec &spec, QWidget *field, QGridLayout *grid, int row)
{
    // The button goes in column 2 of its field's row. Colour and font kinds take precedence over a
    // menu; only other kinds get a QMenu.
    auto *button = new QToolButton(field->parentWidget());
    button->setObjectName(spec.buttonName);
    // Named like its field, so that a screen reader says which field it fills.
    button->setAccessibleName(spec.label);
    button->setFixedSize(kButtonSize, kButtonSize);
    button->setAutoRaise(spec.flatButton);
    button->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(button, row, 2, Qt::AlignLeft);
    const QString control = spec.name;

    // Colour and font buttons return before addMenu, so spec.menu is never built for them.
    if (spec.kind == ControlKind::ColorEdit) {
        button->setIcon(pictureIcon(u"art/colorbutton"_s));
        button->setAccessibleDescription(u"Chooses the colour"_s);
        connect(button, &QToolButton::clicked, this, [this, control] { chooseColor(control); });
        return;
    }
    if (spec.kind == ControlKind::FontEdit) {
        button->setIcon(pictureIcon(u"art/fontbutton"_s));
        button->setAccessibleDescription(u"Chooses the font"_s);
        connect(button, &QToolButton::clicked, this, [this, control] { chooseFont(control); });
        return;
    }

    button->setIcon(pictureIcon(u"art/menubutton"_s));
    button->setAccessibleDescription(u"Shows the choices"_s);
    // Only addLineEdit calls this, so field is always a QLineEdit, and addMenu's lineEdit(field)
    // finds it.
    addMenu(spec, field);
    connect(button, &QToolButton::clicked, this, [this, control] { popupMenu(control); });
}

void ActionDialog::addMenu(const ControlSpec &spec, QWidget *field)
{
    // The menu is parented to the dialog, so it lives as long as the dialog, and is kept in
    // m_menus under the control's name.
    auto *menu = new QMenu(this);
    menu->setObjectName(spec.menuName);
    for (const MenuItem &menuItem : spec.menu) {
        QAction *action = menu->addAction(menuItem.caption);
        action->setObjectName(menuItem.name);
        // The spec and the item are captured by value. The field then shows the text the state
        // holds after choose, which need not be the item's caption.
        connect(action, &QAction::triggered, this, [this, spec, menuItem, field] {
            m_state.choose(spec, menuItem);
            lineEdit(field)->setText(m_state.values().text(spec.name));
        });
    }
    const QString control = spec.name;
    m_menus.insert(control, menu);
    // The dialog filters the field's events, and eventFilter opens this menu on a left press.
    if (spec.menuOnFieldClick)
        field->installEventFilter(this);
    if (spec.menuAsContextMenu) {
        // A right click on the field opens the same menu at the cursor.
        field->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(field, &QWidget::customContextMenuRequested, this,
            [this, control] { popupMenu(control); });
    }
}

void ActionDialog::popupMenu(const QString &control)
{
    // A name with no menu does nothing. popup returns at once and does not block.
    if (QMenu *menu = m_menus.value(control))
        menu->popup(QCursor::pos());
}

bool ActionDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Only fields with menuOnFieldClick have this filter installed. The watched field's object
    // name is its control name, which finds its menu. Returning true consumes the left press, so
    // the field does not act on it. Other buttons and other events go to QDialog.
    if (event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            popupMenu(watched->objectName());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ActionDialog::chooseColor(const QString &control)
{
    // On cancel the host returns nothing, so the state and the field stay unchanged.
    if (const auto colour = m_host.chooseColor(this)) {
        m_state.setColor(control, *colour);
        showColor(control);
    }
}

void ActionDialog::chooseFont(const QString &control)
{
    // The chosen FontSpec is stored in the state, and then the field's font is changed to match.
    if (const auto font = m_host.chooseFont(this)) {
        m_state.setFont(control, *font);
        showFont(control);
    }
}

void ActionDialog::showColor(const QString &control)
{
    QLineEdit *field = lineEdit(m_fields.value(control));
    if (!field)
        return;
    // The colour becomes the palette's Base role, the edit's background. Auto-fill makes the
    // widget paint that background itself.
    const Rgb c = m_state.values().color(control);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, QColor::fromRgb(c));
    field->setPalette(palette);
    field->setAutoFillBackground(true);
}

void ActionDialog::showFont(const QString &control)
{
    QLineEdit *field = lineEdit(m_fields.value(control));
    // Replaces the edit font set in addLineEdit with the state's font, converted through toQFont.
    if (field)
        field->setFont(toQFont(m_state.values().font(control)));
}

void ActionDialog::setTabOrder()
{
    // Frame with "Applies to": OK, Cancel, the fields, the box.
    // Frame without it: the fields, OK, Cancel.
    QList<QWidget *> chain;
    QList<QWidget *> fields;
    // A non-empty tabOrder lists control names, and names missing from m_fields are skipped.
    // Otherwise the descriptor's order is used, leaving out static texts.
    const QStringList order = m_action.tabOrder.isEmpty() ? QStringList() : m_action.tabOrder;
    if (!order.isEmpty()) {
        for (const QString &name : order)
            if (QWidget *w = m_fields.value(name))
                fields << w;
    } else {
        for (const ControlSpec &spec : m_action.controls)
            if (QWidget *w = m_fields.value(spec.name); w && spec.kind != ControlKind::StaticText)
                fields << w;
    }
    // Found through the object names given in the constructor.
    auto *ok = findChild<QWidget *>(u"BitBtn1"_s);
    auto *cancel = findChild<QWidget *>(u"BitBtn2"_s);
    if (m_appliesBox) {
        chain << ok << cancel << fields << m_fields.value(kRbSelf) << m_fields.value(kRbOther)
              << m_object << m_objEdit;
    } else {
        chain << fields << ok << cancel;
    }
    // Links each control to the next. For a chain a, b, c this calls setTabOrder(a, b) and then
    // setTabOrder(b, c); a chain of 0 or 1 makes no call.
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    // Kept for firstTextField and for the fallback focus in showEvent.
    m_tabChain = chain;
}

QSize ActionDialog::outerSize() const
{
    // Before its first showing the dialog's window frame is not known yet;
    // the main window's frame is the best guess for the title bar and borders.
    const QSize outer = frameGeometry().size();
    // Once the frame differs from the client size, the window frame is known and is used as it is;
    // with no parent there is nothing to estimate from.
    if (outer != size() || !parentWidget())
        return outer;
    const QWindow *owner = parentWidget()->window()->windowHandle();
    // For example, a 300x200 dialog and margins of 8, 31, 8 and 8 give 316x239.
    return owner ? size().grownBy(owner->frameMargins()) : outer;
}

void ActionDialog::accept()
{
    // The state's accept is stored first; the dialog then closes as accepted even when that result
    // is empty.
    m_accepted = m_state.accept();
    QDialog::accept();
}

std::optional<QString> ActionDialog::run(OpeningFocus focus)
{
    // The opening focus holds only for this exec. Resetting it afterwards means showings not
    // started by run use the action's own focus. m_accepted is cleared, so text from an earlier
    // opening cannot be returned.
    m_openingFocus = focus;
    m_accepted.reset();
    const int result = exec();
    m_openingFocus = OpeningFocus::AsTheAction;
    // std::exchange hands out the stored text and leaves m_accepted empty.
    return result == QDialog::Accepted ? std::exchange(m_accepted, std::nullopt) : std::nullopt;
}

std::optional<QString> ActionDialog::run(const FieldValues &values, OpeningFocus focus)
{
    // The current values are copied, so they can be shown again whether the user accepts or
    // cancels.
    const FieldValues kept = currentValues();
    showValues(values);
    std::optional<QString> text = run(focus);
    showValues(kept);
    return text;
}

// The first field of the tab order that takes typing.
QLineEdit *ActionDialog::firstTextField() const
{
    // Read-only choice and colour edits are skipped, as are disabled or hidden ones, such as the
    // object edit while "Object:" is unchecked.
    for (QWidget *control : m_tabChain) {
        QLineEdit *edit = lineEdit(control);
        if (edit && !edit->isReadOnly() && edit->isEnabled() && !edit->isHidden())
            return edit;
    }
    return nullptr;
}

void ActionDialog::showEvent(QShowEvent *event)
{
    const bool firstShow = !m_shownBefore;
    // The preview's visibility is read again at each showing, so a change of previewInDialogs
    // takes effect at the next opening.
    m_preview->setVisible(previewInDialogs());
    // Refreshes the preview for the values shown at this opening, such as those set by showValues.
    m_preview->showText(m_state.accept());
    // Recomputes the fixed size now, so the dialog already fits with or without the preview before
    // it is placed.
    layout()->activate(); // the fixed size with or without the preview
    if (firstShow) {
        // Centred once on the primary screen; later openings keep the place
        // the user left the dialog at.
        m_shownBefore = true;
        // Resizes to the final fixed size before outerSize measures it.
        adjustSize();
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            const QSize outer = outerSize();
            const QRect area = screen->geometry();
            // For example, a 1920x1080 screen at 0,0 and an outer size of 316x239 give 960-158=802
            // and 540-119=421.
            move(area.x() + area.width() / 2 - outer.width() / 2,
                area.y() + area.height() / 2 - outer.height() / 2);
        }
    }
    // Focus is set after the base showEvent has run.
    QDialog::showEvent(event);
    // The order of precedence is: the first text field for a keyboard opening, if there is one;
    // then the action's focusField; then the first control of the tab chain, at the first showing
    // only.
    if (QLineEdit *first
        = m_openingFocus == OpeningFocus::FirstTextField ? firstTextField() : nullptr) {
        first->setFocus(Qt::ActiveWindowFocusReason);
        first->selectAll();
    } else if (QWidget *field = m_fields.value(m_action.focusField)) {
        // The focus field on every activation, its text selected so that
        // typing replaces it.
        field->setFocus(Qt::ActiveWindowFocusReason);
        if (QLineEdit *edit = lineEdit(field))
            edit->selectAll();
    } else if (firstShow && !m_tabChain.isEmpty()) {
        // Otherwise the first control of the tab order at first; later the
        // focus stays where the user left it.
        m_tabChain.first()->setFocus(Qt::ActiveWindowFocusReason);
    }
}

} // namespace zarvane
