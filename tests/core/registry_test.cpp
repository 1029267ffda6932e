#include "actions/core/dialogstate.h"
#include "actions/dialogs/registry.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace zarvane;
using namespace Qt::StringLiterals;

namespace {

// The changes a user can make to one control, each tried on its own: both
// states of a box, each menu item, a negative number (the relative prefix
// looks at the sign) and the literals some generators compare with.
QList<QPair<QString, QString>> changesOf(const ActionDescriptor &action)
{
    QList<QPair<QString, QString>> changes;
    if (action.hasAppliesTo())
        for (const QString &radio : { kRbSelf, kRbOther, kRbObject })
            changes.append({ radio, u"on"_s });
    if (action.modeBox)
        changes.append({ action.modeBox->secondName, u"on"_s });
    for (const ControlSpec &spec : action.controls) {
        switch (spec.kind) {
        case ControlKind::CheckBox:
            changes.append({ spec.name, u"on"_s });
            changes.append({ spec.name, u"off"_s });
            break;
        case ControlKind::Toggle:
            changes.append({ spec.name, u"down"_s });
            break;
        case ControlKind::ChoiceEdit:
            for (const MenuItem &item : spec.menu)
                changes.append({ spec.name, item.caption });
            break;
        case ControlKind::Edit:
            for (const MenuItem &item : spec.menu)
                changes.append({ spec.name, item.writes });
            for (const QString &text : { u"-1"_s, u""_s, u"true"_s })
                changes.append({ spec.name, text });
            break;
        case ControlKind::ColorEdit:
        case ControlKind::FontEdit:
        case ControlKind::StaticText:
            break;
        }
    }
    return changes;
}

} // namespace

// A generator that reads a misspelt control name gets "" and writes wrong
// GML without any error. Every key a generator reads, on the first-use
// values and after each single change, must be a control its dialog declares.
TEST(Registry, GeneratorsReadOnlyDeclaredControls)
{
    for (const ActionDescriptor &action : actionDescriptors()) {
        SCOPED_TRACE(action.name.toStdString());
        QSet<QString> reads;
        auto generate = [&](const DialogState &state) {
            FieldValues values = state.values();
            values.recordReadsInto(&reads);
            acceptAction(action, values);
        };
        generate(DialogState(action));
        for (const auto &[control, value] : changesOf(action)) {
            DialogState state(action);
            ASSERT_EQ(state.assign(control, value), QString()) << control.toStdString();
            generate(state);
        }
        EXPECT_FALSE(reads.isEmpty());
        for (const QString &key : std::as_const(reads))
            EXPECT_TRUE(action.declares(key)) << "reads undeclared " << key.toStdString();
    }
}
