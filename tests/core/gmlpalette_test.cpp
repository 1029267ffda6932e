#include "actions/core/dialogstate.h"
#include "actions/dialogs/registry.h"
#include "language/core/gmlsyntax.h"

#include <gtest/gtest.h>

using namespace zarvane;
using namespace Qt::StringLiterals;

namespace {

// What the palette writes with its fields filled in must check clean: a
// game author who inserts an action and types a name into each field (or
// picks its menu's first item) gets no false alarm. Fields left at their
// first-use texts such as "No sprite" are the author's to fill, and are
// reported.
TEST(GmlPalette, ActionsWithFilledFieldsGiveNoProblem)
{
    int checked = 0;
    for (const ActionDescriptor &action : actionDescriptors()) {
        DialogState state(action);
        for (const ControlSpec &spec : action.controls) {
            if (spec.kind == ControlKind::Edit && !spec.hidden)
                state.assign(spec.name, spec.menu.isEmpty() ? u"a"_s : spec.menu.first().writes);
        }
        const std::optional<QString> text = state.accept();
        if (!text || text->isEmpty())
            continue;
        // A question writes only its "if (...)": the statement follows.
        const QByteArray code = text->toUtf8() + "\r\nx = 1";
        const GmlSyntax syntax(code);
        for (const GmlDiagnostic &d : syntax.diagnostics())
            ADD_FAILURE() << action.name.toStdString() << ": " << d.message.toStdString() << "\n"
                          << code.toStdString();
        ++checked;
    }
    EXPECT_GT(checked, 60);
}

} // namespace
