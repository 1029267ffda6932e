/*
 * Builds the list of templates the recognizer reads lines with. It makes one template per palette
 * icon that writes fixed text. For each descriptor that has a generator, it adds the variants that
 * actionVariants finds, with repeats of that descriptor folded together. capturedValues works the
 * other way: it turns the texts matched for each capture back into values for the dialog's
 * controls.
 */
#include "actions/recognizer/actiontemplate.h"

#include "actions/core/palette.h"
#include "actions/dialogs/registry.h"
#include "actions/recognizer/variantwalk.h"

#include <QHash>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

// A key that two variants share when they read the same lines the same way.
QString templateKey(const ActionTemplate &t)
{
    QString key;
    for (const LineTemplate &line : t.lines) {
        // Each part is closed by its own control character, and a capture is written as \x02 and
        // its index rather than its text, so a literal and a capture do not run together into the
        // same key.
        key += line.indent + u'\x01';
        for (const Piece &piece : line.pieces)
            key += piece.capture < 0 ? piece.literal : u'\x02' + QString::number(piece.capture);
        key += u'\x03';
    }
    // Action, icon, palette index and fixed values stay out of the key, so two variants that
    // differ only in the choices they fix count as repeats.
    for (const Capture &c : t.captures) {
        key += c.control + u'\x04' + QString::number(int(c.kind)) + c.startsWith + c.neverStartsWith
            + (c.nonEmpty ? u"!"_s : QString()) + c.excluded.join(u'\x05') + c.fontFlags + u'\x05'
            + QString::number(c.excerptAt) + u'\x05' + QString::number(c.excerptLength) + u'\x05'
            + c.excerptOf + u'\x06';
    }
    return key;
}

// Keeps one variant of each reading: the one with the fewest choices made.
QList<ActionTemplate> withoutRepeats(const QList<ActionTemplate> &variants)
{
    QList<ActionTemplate> kept;
    QHash<QString, qsizetype> where;
    for (const ActionTemplate &t : variants) {
        const QString key = templateKey(t);
        const auto found = where.constFind(key);
        // The first variant seen keeps its slot, so the order of appearance is kept. A later
        // repeat replaces it only with strictly fewer fixed values, and on a tie the earlier one
        // stays.
        if (found == where.cend()) {
            where.insert(key, kept.size());
            kept << t;
        } else if (t.fixedValues.size() < kept[*found].fixedValues.size()) {
            kept[*found] = t;
        }
    }
    return kept;
}

// When no icon has the name, the result is the palette's size, which sorts after every real icon.
int paletteIndexOf(const QString &iconName)
{
    const QList<PaletteIcon> &icons = paletteIcons();
    for (qsizetype i = 0; i < icons.size(); ++i)
        if (icons[i].name == iconName)
            return int(i);
    return int(icons.size());
}

QList<ActionTemplate> fixedTextTemplates()
{
    QList<ActionTemplate> list;
    const QList<PaletteIcon> &icons = paletteIcons();
    for (qsizetype i = 0; i < icons.size(); ++i) {
        if (icons[i].action != PaletteAction::FixedText)
            continue;
        ActionTemplate t;
        t.action = icons[i].name;
        t.icon = icons[i].name;
        t.paletteIndex = int(i);
        // The target's leading blanks go to the indent and the rest becomes one literal piece;
        // capture -1 marks a piece as literal.
        const qsizetype blanks = indentLength(icons[i].target);
        t.lines << LineTemplate { icons[i].target.left(blanks),
            { Piece { icons[i].target.mid(blanks), -1 } } };
        // ownChars counts the indent as well, the same way generated variants count indent plus
        // literals.
        t.ownChars = int(icons[i].target.size());
        list << t;
    }
    return list;
}

} // namespace

QList<ActionTemplate> deriveActionTemplates()
{
    QList<ActionTemplate> all = fixedTextTemplates();
    for (const ActionDescriptor &d : actionDescriptors()) {
        const PaletteIcon *icon = findPaletteIcon(d.icon);
        // Descriptors without a known icon or without a generator give no templates.
        if (!icon || !d.generate)
            continue;
        ActionTemplate head;
        // A dialog action is named after its descriptor, and any other action after its icon.
        head.action = icon->action == PaletteAction::Dialog ? d.name : icon->name;
        head.icon = icon->name;
        head.paletteIndex = paletteIndexOf(icon->name);
        head.descriptor = &d;
        all += withoutRepeats(actionVariants(d, head));
    }
    return all;
}

// texts[i] is the text matched by capture i, so texts must hold at least as many entries as
// t.captures.
QList<ControlValue> capturedValues(const ActionTemplate &t, std::span<const QStringView> texts)
{
    QList<ControlValue> values;
    for (qsizetype i = 0; i < t.captures.size(); ++i) {
        const Capture &c = t.captures[i];
        switch (c.kind) {
        case CaptureKind::Text:
            // Puts the matched piece back into the first-use text at its place. For example,
            // excerptOf "Alarm 1" with excerptAt 6, length 1 and matched "3" gives "Alarm " + "3"
            // + "" = "Alarm 3".
            if (c.excerptAt >= 0)
                values << ControlValue { c.control,
                    c.excerptOf.left(c.excerptAt) + texts[i].toString()
                        + c.excerptOf.mid(c.excerptAt + c.excerptLength) };
            else
                values << ControlValue { c.control, texts[i].toString() };
            break;
        case CaptureKind::ColourNumber:
            // The captured decimal number is turned back into a colour and written in hex.
            values << ControlValue { c.control, hexColour(colourOfNumber(texts[i].toUInt())) };
            break;
        case CaptureKind::FontFamily:
            // A family capture is paired with each points capture of the same control, giving
            // "family,points" plus the style flags. With no points capture, no font value is
            // written.
            for (qsizetype j = 0; j < t.captures.size(); ++j)
                if (t.captures[j].kind == CaptureKind::FontPoints
                    && t.captures[j].control == c.control)
                    values << ControlValue { c.control,
                        texts[i].toString() + u',' + texts[j].toString() + c.fontFlags };
            break;
        // Points are written only through the family pairing above.
        case CaptureKind::FontPoints:
            break;
        }
    }
    return values;
}

} // namespace zarvane
