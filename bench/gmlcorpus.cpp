/*
 * Builds a GML script from a seeded Mersenne Twister, so the same options always give the same
 * bytes. Small helpers draw indices, percentages and inclusive ranges, and build numbers,
 * operands, expressions, field texts, fonts and control values from the catalogue's function,
 * variable and constant words plus fixed names and phrases. randomAction draws palette icons until
 * one writes text, sending each value through a DialogState. CorpusWriter owns the single
 * generator and writes one line, or one group of lines, per roll while it tracks block depth. It
 * then closes the blocks still open while the line limit allows.
 */
#include "bench/gmlcorpus.h"

#include "actions/core/dialogstate.h"
#include "actions/core/palette.h"
#include "actions/core/stagingtext.h"
#include "actions/dialogs/registry.h"
#include "highlighter/core/catalogue.h"

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

using Random = std::mt19937;

// Plain modulo reduction, so count must be positive: a count of zero would divide by zero.
qsizetype pick(Random &random, qsizetype count)
{
    return qsizetype(random() % quint32(count));
}

bool chance(Random &random, int percent)
{
    return int(random() % 100) < percent;
}

int between(Random &random, int low, int high)
{
    // Both ends are included and high must not be below low, e.g. between(-100, 100) adds random()
    // % 201 to -100.
    return low + int(random() % quint32(high - low + 1));
}

template <typename List> auto oneOf(Random &random, const List &list)
{
    // std::size lets the same helper take C arrays such as kUserNames as well as QStringLists.
    return list[pick(random, qsizetype(std::size(list)))];
}

// Words of the GML catalogue by kind, for names that read like real code.
struct Vocabulary {
    QStringList functions, variables, constants;

    Vocabulary()
    {
        for (const CatalogueList &list : catalogueLists()) {
            // Lists of any other kind map to nullptr and are skipped.
            QStringList *into = list.kind == TGMLTokenKind::FUNCTIONS ? &functions
                : list.kind == TGMLTokenKind::VARIABLES               ? &variables
                : list.kind == TGMLTokenKind::CONST                   ? &constants
                                                                      : nullptr;
            if (into)
                for (const char *word : list.words)
                    *into << QString::fromLatin1(word);
        }
    }
};

const Vocabulary &vocabulary()
{
    // Built once, on the first call, from the catalogue lists; later calls share it.
    static const Vocabulary words;
    return words;
}

const char *const kUserNames[] = { "obj_player", "obj_enemy", "obj_wall", "obj_bullet",
    "spr_player_run", "spr_coin", "snd_jump", "snd_music", "rm_level2", "bg_sky", "path_patrol",
    "tl_intro", "my_counter", "target_x", "enemy_count", "global.difficulty", "state", "i", "j" };

const char *const kPhrases[] = { "Game over", "Play again?", "Score: ", "Press space to start",
    "You found the key!", "Level complete", "Lives left", "héllo wörld", "say \"hi\"", "a,b" };

QString userName(Random &random)
{
    return QString::fromUtf8(oneOf(random, kUserNames));
}

QString number(Random &random)
{
    switch (random() % 4) {
    case 0:
        return QString::number(between(random, -100, 100));
    case 1:
        return QString::number(between(random, 0, 1024));
    case 2:
        // Quarter steps: a draw of -7 gives "-1.75", a draw of 8 gives "2".
        return QString::number(between(random, -40, 40) / 4.0);
    default:
        // toUpper covers the whole text, so a draw of 255 gives "$FF".
        return u"$%1"_s.arg(between(random, 0, 0xFFFFFF), 0, 16).toUpper();
    }
}

QString operand(Random &random)
{
    const Vocabulary &v = vocabulary();
    switch (random() % 5) {
    case 0:
        return number(random);
    case 1:
        return oneOf(random, v.variables);
    case 2:
        return oneOf(random, v.constants);
    case 3:
        return oneOf(random, v.functions) + u'(' + number(random) + u')';
    default:
        return userName(random);
    }
}

QString expression(Random &random)
{
    static const char *const operators[] = { "+", "-", "*", "/", " + ", " - ", " * ", " div " };
    QString e = operand(random);
    // Zero to three more operators, so an expression has one to four operands, with or without
    // blanks around the operator.
    for (int n = between(random, 0, 3); n > 0; --n)
        e += QString::fromLatin1(oneOf(random, operators)) + operand(random);
    return e;
}

// A text a user might type into an action's field.
QString fieldText(Random &random)
{
    switch (random() % 8) {
    case 0:
        return QString();
    case 1:
    case 2:
        return number(random);
    case 3:
        return userName(random);
    case 4:
        return QString::fromUtf8(oneOf(random, kPhrases));
    case 5:
        return expression(random);
    case 6:
        return oneOf(random, vocabulary().variables);
    default:
        // Strips any minus and prefixes one, so exactly one leading minus remains: "-3.5" stays
        // "-3.5" and "$1A" becomes "-$1A".
        return u'-' + number(random).remove(u'-');
    }
}

QString fontValue(Random &random)
{
    static const char *const faces[]
        = { "Arial", "Courier New", "Comic Sans MS", "Times New Roman", "Lucida Console" };
    QString value = QString::fromLatin1(oneOf(random, faces)) + u','
        + QString::number(between(random, 6, 48));
    // Each flag is added independently with a 25% chance, always in this order, e.g.
    // "Arial,12,bold,underline".
    for (const char *flag : { ",bold", ",italic", ",underline", ",strikeout" })
        if (chance(random, 25))
            value += QString::fromLatin1(flag);
    return value;
}

QString controlValue(Random &random, const ControlSpec &spec)
{
    switch (spec.kind) {
    case ControlKind::Edit:
        // An edit that has a menu takes one of the menu's written values half the time, and free
        // text otherwise.
        if (!spec.menu.isEmpty() && chance(random, 50))
            return oneOf(random, spec.menu).writes;
        return fieldText(random);
    case ControlKind::ChoiceEdit:
        // A choice edit always takes a menu caption, so its menu must not be empty for pick.
        return oneOf(random, spec.menu).caption;
    case ControlKind::CheckBox:
        return chance(random, 50) ? u"on"_s : u"off"_s;
    case ControlKind::Toggle:
        return chance(random, 50) ? u"down"_s : u"up"_s;
    case ControlKind::ColorEdit:
        return hexColour(
            rgb(between(random, 0, 255), between(random, 0, 255), between(random, 0, 255)));
    case ControlKind::FontEdit:
        return fontValue(random);
    case ControlKind::StaticText:
        // Static text takes no value. randomAction never asks for one.
        break;
    }
    return QString();
}

} // namespace

RandomAction randomAction(std::mt19937 &random)
{
    const QList<PaletteIcon> &icons = paletteIcons();
    // Repeats until an icon yields non-empty text. Each failed try still advances the generator,
    // so the result stays determined by the seed.
    for (;;) {
        const PaletteIcon &icon = oneOf(random, icons);
        // Fixed-text icons carry their text in target and have no controls to set.
        if (icon.action == PaletteAction::FixedText)
            return RandomAction { icon.name, {}, icon.target };
        const ActionDescriptor *d = findAction(icon.target);
        if (!d)
            continue; // the message action writes nothing
        // Dialog icons are named by the descriptor's name, other icons by their own name.
        RandomAction a { icon.action == PaletteAction::Dialog ? d->name : icon.name, {}, {} };
        DialogState state(*d);
        auto set = [&](const QString &control, const QString &value) {
            // Only assignments that DialogState accepts, shown by an empty return, are recorded,
            // so the list can be replayed in the same order.
            if (state.assign(control, value).isEmpty())
                a.assignments << control + u'=' + value;
        };
        // Half the time an applies-to choice is made. Of those, half pick an object and also name
        // one.
        if (d->appliesTo != AppliesToMode::None && chance(random, 50)) {
            const bool object = chance(random, 50);
            set(object ? u"rb_object"_s : u"rb_other"_s, u"on"_s);
            if (object)
                set(u"obj_edit"_s, userName(random));
        }
        if (d->modeBox && chance(random, 50))
            set(d->modeBox->secondName, u"on"_s);
        // Each control that takes a value gets one with a 60% chance.
        for (const ControlSpec &spec : d->controls)
            if (spec.kind != ControlKind::StaticText && chance(random, 60))
                set(spec.name, controlValue(random, spec));
        if (const std::optional<QString> text = state.accept(); text && !text->isEmpty()) {
            a.text = *text;
            return a;
        }
    }
}

namespace {

// Writes the script line by line, keeping the blocks it opens balanced.
class CorpusWriter {
public:
    // Members start in declaration order, so m_random is seeded before the tab choice draws from
    // it.
    explicit CorpusWriter(const GmlCorpusOptions &options)
        : m_options(options)
        , m_random(options.seed)
        , m_tab(chance(m_random, 50) ? "\t" : "    ")
    {
    }

    QByteArray write()
    {
        while (!full())
            next();
        // Blocks left open are closed while lines remain, then the text is returned.
        while (m_depth > 0 && m_lines < m_options.maxLines)
            close();
        return m_text;
    }

private:
    bool full() const
    {
        // Reserves one line per open block for its closing brace: with maxLines 100 and depth 3,
        // generation stops at 97 lines. The byte limit is checked only between items, so the last
        // item can pass maxBytes.
        return m_lines >= m_options.maxLines - m_depth || m_text.size() >= m_options.maxBytes;
    }

    void line(const QString &text, int depth)
    {
        for (int i = 0; i < depth; ++i)
            m_text += m_tab;
        m_text += text.toUtf8();
        m_text += '\n';
        ++m_lines;
    }

    void close()
    {
        --m_depth;
        line(u"}"_s, m_depth);
    }

    void next()
    {
        // Cumulative thresholds. A disabled or impossible branch passes its roll on to the next
        // one: with block comments off, a roll of 2 gives a long line.
        const int roll = between(m_random, 0, 99);
        if (roll < 4 && m_options.blockComments)
            blockComment();
        else if (roll < 7 && m_options.longLines)
            line(longLine(), m_depth);
        else if (roll < 30 && m_options.actionTexts)
            actionText();
        else if (roll < 38 && m_depth < 5)
            open();
        else if (roll < 46 && m_depth > 0)
            close();
        else if (roll < 50)
            line(u"// "_s + QString::fromUtf8(oneOf(m_random, kPhrases)), m_depth);
        else if (roll < 53)
            line(QString(), 0);
        else
            line(statement(), m_depth);
    }

    void open()
    {
        static const char *const heads[]
            = { "if (%1 > %2) {", "while (%1 < %2) {", "with (%1) {", "repeat (%2) {",
                  "for (i = 0; i < %2; i += 1) {", "if (!%1) {", "switch (%1) {", "else {" };
        QString head = QString::fromLatin1(oneOf(m_random, heads));
        // C++17 sequences the first replace, with its operand draw, before number is drawn, so the
        // draw order is fixed. Both draws happen even for heads without placeholders.
        head.replace(u"%1"_s, operand(m_random)).replace(u"%2"_s, number(m_random));
        line(head, m_depth);
        ++m_depth;
    }

    QString statement()
    {
        const Vocabulary &v = vocabulary();
        QString s;
        switch (m_random() % 6) {
        case 0:
            s = userName(m_random) + u" = "_s + expression(m_random) + u';';
            break;
        case 1:
            s = oneOf(m_random, v.variables) + u" += "_s + expression(m_random) + u';';
            break;
        case 2:
            s = oneOf(m_random, v.functions) + u'(' + expression(m_random) + u", "_s
                + operand(m_random) + u");"_s;
            break;
        case 3:
            s = u"draw_text(x, y, \""_s + QString::fromUtf8(oneOf(m_random, kPhrases))
                + u"\" + string("_s + oneOf(m_random, v.variables) + u"));"_s;
            break;
        case 4:
            s = u"var "_s + userName(m_random) + u", "_s + userName(m_random) + u';';
            break;
        default:
            s = u"if (place_free(x + "_s + number(m_random) + u", y)) "_s + userName(m_random)
                + u" = 'text';"_s;
            break;
        }
        // A trailing line comment is added 15% of the time.
        if (chance(m_random, 15))
            s += u" // "_s + QString::fromUtf8(oneOf(m_random, kPhrases));
        return s;
    }

    QString longLine()
    {
        QString s = u"data = \""_s;
        const int length = between(m_random, 1000, 4000);
        // Grows by whole expressions, so the line ends up to one expression plus ", " past length,
        // before the closing quote.
        while (s.size() < length)
            s += expression(m_random) + u", "_s;
        return s + u"\";"_s;
    }

    void blockComment()
    {
        // With a count of one, the opener and closer share a single line.
        const int count = between(m_random, 1, 6);
        for (int i = 0; i < count; ++i) {
            QString text = i == 0 ? u"/* "_s : u"   "_s;
            text
                += QString::fromUtf8(oneOf(m_random, kPhrases)) + u" and "_s + expression(m_random);
            if (i == count - 1)
                text += u" */"_s;
            line(text, m_depth);
        }
    }

    // An action's text, on lines of its own, at the block's depth or with
    // some extra blanks, as users indent what they insert.
    void actionText()
    {
        const RandomAction a = randomAction(m_random);
        // One action in five is indented one level deeper than the block.
        const int depth = chance(m_random, 20) ? m_depth + 1 : m_depth;
        // Each part of the action's text becomes a line of its own at the chosen depth.
        for (const QString &part : linesOfActionText(a.text))
            line(part, depth);
    }

    const GmlCorpusOptions m_options;
    Random m_random;
    const QByteArray m_tab;
    QByteArray m_text;
    // Counts the newline-terminated lines written so far, compared with maxLines.
    qsizetype m_lines = 0;
    // Open blocks: each open() raises it and each close() lowers it, capped at 5 by next().
    int m_depth = 0;
};

} // namespace

QByteArray gmlCorpus(const GmlCorpusOptions &options)
{
    // A fresh writer on every call, so each call starts again from the seed.
    return CorpusWriter(options).write();
}

} // namespace zarvane
