/*
 * Implements the --list-actions, --action and --export-html commands as functions that return a
 * CommandResult rather than writing anything themselves. runAction first looks the name up among
 * the palette icons. A fixed-text or message icon answers at once, and a dialog or font icon is
 * replaced by its target dialog. It then fills a DialogState with the CONTROL=VALUE pairs in order
 * and returns the text that accepting it gives.
 */
#include "cli/commandline.h"

#include "actions/core/dialogstate.h"
#include "actions/core/palette.h"
#include "actions/dialogs/registry.h"
#include "editor/filestore.h"
#include "editor/scriptfile.h"
#include "highlighter/core/htmlexport.h"

namespace zarvane {

namespace {

CommandResult failure(const QString &message)
{
    // Exit code 2 and no output; the message becomes the single error line.
    return CommandResult { 2, {}, message };
}

} // namespace

CommandResult listActions()
{
    CommandResult result;
    for (const PaletteIcon &icon : paletteIcons()) {
        const QString dialog
            = icon.action == PaletteAction::Dialog ? icon.target : QStringLiteral("-");
        const QStringList fields { icon.name, icon.page, icon.group, icon.hint, dialog };
        result.out += fields.join(u'\t').toUtf8() + '\n';
    }
    return result;
}

CommandResult runAction(const QStringList &arguments)
{
    if (arguments.isEmpty())
        return failure(QStringLiteral("--action needs an action name (a dialog or icon name)"));

    QString name = arguments.first();
    const QStringList assignments = arguments.mid(1);

    // An icon name is tried before a dialog name; for a Dialog or Font icon the name becomes its
    // target, so the lookup below finds the dialog the icon opens.
    if (const PaletteIcon *icon = findPaletteIcon(name)) {
        switch (icon->action) {
        case PaletteAction::FixedText:
        case PaletteAction::Message:
            if (!assignments.isEmpty())
                return failure(
                    QStringLiteral("%1 (\"%2\") has no controls").arg(icon->name, icon->hint));
            return CommandResult { 0, icon->target.toUtf8(), {} };
        case PaletteAction::Dialog:
        case PaletteAction::Font:
            name = icon->target;
            break;
        }
    }

    const ActionDescriptor *action = findAction(name);
    if (!action)
        return failure(QStringLiteral("unknown action %1 (see --list-actions)").arg(name));

    DialogState state(*action);
    for (const QString &assignment : assignments) {
        const qsizetype eq = assignment.indexOf(u'=');
        // Rejects both a missing "=" (index -1) and an empty control name ("=5" gives 0); "speed="
        // passes with an empty value.
        if (eq <= 0)
            return failure(QStringLiteral("expected CONTROL=VALUE, got \"%1\"").arg(assignment));
        const QString error = state.assign(assignment.left(eq), assignment.mid(eq + 1));
        if (!error.isEmpty())
            return failure(error);
    }
    // When accept gives nullopt, the result is still exit code 0, with empty output.
    const std::optional<QString> text = state.accept();
    return CommandResult { 0, text ? text->toUtf8() : QByteArray(), {} };
}

CommandResult exportHtmlFile(const QString &path)
{
    using namespace Qt::StringLiterals;
    QString reason;
    const std::optional<QByteArray> bytes = readWholeFile(path, &reason);
    if (!bytes)
        return { 2, {}, u"Cannot open file %1. %2"_s.arg(path, reason) };
    return { 0, exportHtmlOfLines(readScriptFile(*bytes).lines), {} };
}

} // namespace zarvane
