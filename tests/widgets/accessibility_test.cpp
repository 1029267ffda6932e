#include "actions/core/palette.h"
#include "actions/dialogs/registry.h"
#include "actions/gui/actiondialog.h"
#include "actions/gui/actionhost.h"
#include "actions/gui/palettewidget.h"
#include "app/gui/mainwindow.h"

#include <Qsci/qsciscintilla.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QStringList>

#include <gtest/gtest.h>

using namespace zarvane;
using namespace Qt::StringLiterals;

namespace {

// The roles of what a user operates: these need a name to be told apart.
bool isControl(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
        return true;
    default:
        return false;
    }
}

// Walks the accessibility tree below `root` and returns a line for each
// control without a name: its object name and role. The object names of
// the buttons met go to `buttons`.
QStringList unnamedControls(QObject *root, QStringList *buttons = nullptr)
{
    QStringList unnamed;
    QList<QAccessibleInterface *> pending { QAccessible::queryAccessibleInterface(root) };
    while (!pending.isEmpty()) {
        QAccessibleInterface *node = pending.takeLast();
        if (!node || !node->isValid())
            continue;
        if (buttons && node->role() == QAccessible::PushButton && node->object())
            *buttons << node->object()->objectName();
        if (isControl(node->role()) && node->text(QAccessible::Name).trimmed().isEmpty()) {
            const QObject *object = node->object();
            unnamed << (object ? object->objectName() : u"?"_s) + u" role "_s
                    + QString::number(node->role());
        }
        for (int i = 0; i < node->childCount(); ++i)
            pending << node->child(i);
    }
    return unnamed;
}

struct NoHost : ActionHost {
    std::optional<Rgb> chooseColor(QWidget *) override { return std::nullopt; }
    std::optional<FontSpec> chooseFont(QWidget *) override { return std::nullopt; }
};

} // namespace

// Every input of every action dialog has a name a screen reader can say: an
// edit its label's text, a button beside a field that field's label, a
// direction toggle its direction.
TEST(Accessibility, EveryDialogControlHasAName)
{
    NoHost host;
    for (const ActionDescriptor &action : actionDescriptors()) {
        if (action.usesSystemDialog)
            continue;
        SCOPED_TRACE(action.name.toStdString());
        ActionDialog dialog(action, host);
        const QStringList unnamed = unnamedControls(&dialog);
        EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(u", "_s).toStdString();
        for (const ControlSpec &spec : action.controls) {
            QWidget *field = dialog.findChild<QWidget *>(spec.name);
            if (field && (spec.kind == ControlKind::Edit || spec.kind == ControlKind::ChoiceEdit))
                EXPECT_EQ(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name),
                    spec.label)
                    << spec.name.toStdString();
        }
    }
}

// A palette icon is a button named by its hint whose press action does what
// a click does; nothing else in the main window is left unnamed.
TEST(Accessibility, PaletteIconsArePressableButtons)
{
    MainWindow window;
    window.show();
    window.palette()->buildAllPages();
    QStringList buttons;
    const QStringList unnamed = unnamedControls(&window, &buttons);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(u", "_s).toStdString();
    for (const PaletteIcon &icon : paletteIcons()) {
        // Reached by walking the tree from the window, as a screen reader does.
        EXPECT_TRUE(buttons.contains(icon.name)) << icon.name.toStdString();
        auto *label = window.findChild<PaletteIconLabel *>(icon.name);
        ASSERT_NE(label, nullptr) << icon.name.toStdString();
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(label);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->role(), QAccessible::PushButton) << icon.name.toStdString();
        EXPECT_EQ(node->text(QAccessible::Name), icon.hint);
        EXPECT_EQ(node->parent()->object(), label->groupBox());
        if (label->isVisible())
            EXPECT_EQ(
                node->rect().center(), label->groupBox()->mapToGlobal(label->geometry().center()));
        ASSERT_NE(node->actionInterface(), nullptr);
        EXPECT_TRUE(node->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }

    const PaletteIcon *fixed = findPaletteIcon(u"Image40"_s);
    ASSERT_EQ(fixed->action, PaletteAction::FixedText);
    window.editor()->setText(QString());
    QAccessible::queryAccessibleInterface(window.findChild<PaletteIconLabel *>(fixed->name))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(window.editor()->text(), fixed->target);
}
