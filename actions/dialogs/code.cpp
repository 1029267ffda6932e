/*
 * Builds the descriptors of the code family: comment, variable, script, and the if-variable and
 * draw-variable dialogs. Each descriptor lists its controls and sets a generate lambda that turns
 * the field values into GML text, or into no text when required input is missing. ifVarValueForm
 * and drawVariableForm set no generator here, so other families can copy their controls; the local
 * WithText wrappers copy them and add the generators used by this family.
 */
#include "actions/dialogs/code.h"

#include "actions/core/controls.h"
#include "actions/core/gmlrules.h"
#include "actions/dialogs/families.h"

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

ActionDescriptor scriptForm()
{
    ActionDescriptor d;
    d.name = u"ScriptForm"_s;
    d.designSize = { 302, 447 };
    d.controls << edit(u"script_name"_s, u"script:"_s);
    // Ten argument edits, arg0 to arg9, labelled argument0: to argument9:.
    for (int i = 0; i < 10; ++i)
        d.controls << edit(u"arg%1"_s.arg(i), u"argument%1:"_s.arg(i));
    ControlSpec result = edit(u"return"_s, u"Return value:"_s);
    result.hint = u"Save return value of script in variable"_s;
    result.spaceBefore = true;
    d.controls << result;

    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        const QString name = v.text(u"script_name"_s);
        // Without a script name the dialog writes nothing.
        if (name.isEmpty())
            return std::nullopt;
        // The argument list stops at the first empty field.
        QString args;
        for (int i = 0; i < 10; ++i) {
            const QString arg = v.text(u"arg%1"_s.arg(i));
            if (arg.isEmpty())
                break;
            if (i > 0)
                args += u',';
            args += arg;
        }
        // Example: script_name "foo", arg0 "a", arg1 empty, arg2 "c" and return "r" give the
        // prefix, then "r=foo(a);"; "c" is dropped.
        const QString result = v.text(u"return"_s);
        QString text = v.withPrefix();
        if (!result.isEmpty())
            text += result + u'=';
        return text + name + u'(' + args + u");"_s;
    };
    return d;
}

ActionDescriptor variableForm()
{
    ActionDescriptor d;
    d.name = u"VariableForm"_s;
    d.controls << edit(u"v_edit"_s, u"variable:"_s) << edit(u"nv_edit"_s, u"new value:"_s)
               << relativeBox(u"CheckBox"_s);
    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        const QString target = v.objPrefix() + v.text(u"v_edit"_s);
        const QString value = v.text(u"nv_edit"_s);
        // Unchecked relative box: a plain assignment, e.g. "a=5;" when objPrefix() is empty,
        // v_edit is "a" and nv_edit is "5".
        if (!v.isOn(u"CheckBox"_s))
            return target + u'=' + value + u';';
        // Checked: whatever relativePrefix returns for this target and value goes between '=' and
        // the value.
        return target + u'=' + relativePrefix(true, target, value) + value + u';';
    };
    return d;
}

ActionDescriptor drawVariableFormWithText()
{
    // Keeps the base's controls and only replaces its generator.
    ActionDescriptor d = drawVariableForm();
    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        return v.withPrefix() + u"draw_text("_s + relativeField(v, u"eX"_s, u"x"_s) + u','
            + relativeField(v, u"eY"_s, u"y"_s) + u',' + v.text(u"eVariable"_s) + u')';
    };
    return d;
}

ActionDescriptor ifVarValueFormWithText()
{
    ActionDescriptor d = ifVarValueForm();
    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        // Without NOT there are two blanks between "if" and "(".
        return v.withPrefix() + u"if "_s + (v.isOn(u"_not"_s) ? u"not"_s : QString()) + u" ("_s
            + v.text(u"eVariable"_s) + comparisonFor(v.text(u"eOperation"_s)) + v.text(u"eValue"_s)
            + u") "_s;
    };
    return d;
}

ActionDescriptor commentForm()
{
    ActionDescriptor d;
    d.name = u"CommentForm"_s;
    // AppliesToMode::None, and the generator below never calls withPrefix.
    d.appliesTo = AppliesToMode::None;
    d.controls << edit(u"eComment"_s, u"comment:"_s);
    d.focusField = u"eComment"_s;
    d.generate = [](const FieldValues &v) -> std::optional<QString> {
        // An empty comment still writes "// ".
        return u"// "_s + v.text(u"eComment"_s);
    };
    return d;
}

} // namespace

ActionDescriptor ifVarValueForm()
{
    ActionDescriptor d;
    d.name = u"IfVarValueForm"_s;
    d.editFont = EditFont::Arial11px;
    // The value edit starts at "0" and the operation at "equal to", one of its three menu items.
    d.controls << edit(u"eVariable"_s, u"variable:"_s) << edit(u"eValue"_s, u"value:"_s, u"0"_s)
               << choice(u"eOperation"_s, u"operation:"_s, u"equal to"_s, u"button"_s,
                      u"PopupMenu"_s,
                      { item(u"equalto1"_s, u"equal to"_s),
                          item(u"smallerthan1"_s, u"smaller than"_s),
                          item(u"largerthan1"_s, u"larger than"_s) })
               << notBox();
    return d;
}

ActionDescriptor drawVariableForm()
{
    ActionDescriptor d;
    d.name = u"DrawVariableForm"_s;
    d.editFont = EditFont::Arial11px;
    d.controls << edit(u"eVariable"_s, u"variable:"_s) << edit(u"eX"_s, u"x:"_s, u"0"_s)
               << edit(u"eY"_s, u"y:"_s, u"0"_s) << relativeBox();
    return d;
}

QList<ActionDescriptor> codeActions()
{
    // The five descriptors in the order listed.
    return { commentForm(), variableForm(), scriptForm(), ifVarValueFormWithText(),
        drawVariableFormWithText() };
}

} // namespace zarvane
