#include "actions/core/controls.h"
#include "actions/core/stagingtext.h"
#include "actions/dialogs/families.h"

namespace zarvane {

using namespace Qt::StringLiterals;

// "Set the font for drawing text" has no dialog of its own: it asks the main
// window's font dialog. Its descriptor gives the command line the same two
// values the font dialog confirms, `font` and `color`.
QList<ActionDescriptor> fontAction()
{
    ActionDescriptor d;
    d.name = u"FontDialog"_s;
    d.appliesTo = AppliesToMode::None;
    d.usesSystemDialog = true;

    ControlSpec font = edit(u"font"_s, u"font:"_s);
    font.kind = ControlKind::FontEdit;
    d.controls << font << colorEdit(u"color"_s, u"color:"_s, rgb(0, 0, 0), {});

    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        const FontSpec f = v.font(u"font"_s);
        StagingText text(u"font_color="_s + QString::number(colourNumber(v.color(u"color"_s))));
        text.appendLine(u"font_size="_s + QString::number(f.pointSize));
        text.appendLine(u"font_style="_s + fontStyleWord(f));
        text.appendLine(u"font_name=\""_s + f.family + u'"');
        return text.text();
    };
    return { d };
}

} // namespace zarvane
