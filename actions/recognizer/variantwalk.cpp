#include "actions/recognizer/variantwalk.h"

#include "actions/core/dialogstate.h"
#include "actions/core/stagingtext.h"

#include <algorithm>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

// Probe texts are made of private-use characters, which no generator writes
// of its own accord, so that each can be found again in what an action
// wrote. A field's probe is twelve distinct characters, so that a piece of
// it that shows alone ("Alarm 3" writes its seventh character) is noticed
// and known by its place.
constexpr char16_t kProbeFirst = 0xE000;
constexpr char16_t kProbeLast = 0xEFFF;
constexpr int kProbeLength = 12;
constexpr char16_t kFieldProbeFirst = 0xE200; // 16 characters for each field

constexpr int kMaxFields = 64;

QString placeholder(int field)
{
    static const QList<QString> probes = [] {
        QList<QString> list;
        for (int f = 0; f < kMaxFields; ++f) {
            QString probe;
            for (int i = 0; i < kProbeLength; ++i)
                probe += QChar(char16_t(kFieldProbeFirst + f * 16 + i));
            list << probe;
        }
        return list;
    }();
    Q_ASSERT(field < kMaxFields);
    return probes[field];
}

QString fontFamilyProbe()
{
    return QString(QChar(kProbeFirst)) + QChar(kProbeLast);
}

// The piece of a field's probe that the output shows alone: the same piece
// in every place it shows. nullopt when none, or pieces that differ.
std::optional<QString> shownPart(const QString &out, const QString &probe)
{
    const char16_t low = probe.front().unicode();
    const char16_t high = probe.back().unicode();
    auto inProbe = [&](QChar c) { return c.unicode() >= low && c.unicode() <= high; };
    std::optional<QString> part;
    bool mixed = false;
    forEachRun(out, inProbe, [&](qsizetype start, qsizetype end) {
        const QString run = out.mid(start, end - start);
        mixed = mixed || !probe.contains(run) || (part && *part != run);
        part = run;
    });
    if (mixed)
        return std::nullopt;
    return part;
}

bool hasProbeCharacter(QStringView text)
{
    return std::any_of(text.begin(), text.end(),
        [](QChar c) { return c.unicode() >= kProbeFirst && c.unicode() <= kProbeLast; });
}

// Numbers that no generator writes of its own: a font size of six digits and
// colours whose numbers have eight, one for each colour edit.
QString pointsProbe()
{
    return u"917253"_s;
}

Rgb colourProbe(int index)
{
    return colourOfNumber(13421770u + quint32(index));
}

Capture captureOf(const QString &control, CaptureKind kind = CaptureKind::Text)
{
    Capture capture;
    capture.control = control;
    capture.kind = kind;
    return capture;
}

// One way to set a group of controls that offer fixed choices: a check box,
// a radio group, a direction button, a read-only menu field, a font's style.
struct ChoiceOption {
    QList<ControlValue> values; // empty: as on first use
    QString fontFlags; // the font edit's style, when this is the style choice
};
using Choice = QList<ChoiceOption>;

// A field that takes any typed text.
struct TextField {
    QString control;
    QString defaultText;
    QStringList menuTexts; // what its pop-up menu writes, if it has one
};

// A descriptor's controls sorted by how they are probed.
struct ActionShape {
    const ActionDescriptor *descriptor = nullptr;
    QList<Choice> choices;
    QList<TextField> fields;
    QStringList colours;
    QString font;
};

Choice onOff(const QString &control, const QString &other)
{
    return { ChoiceOption {}, ChoiceOption { { { control, other } }, {} } };
}

Choice fontStyles()
{
    Choice styles;
    for (int mask = 0; mask < 16; ++mask) {
        QString flags;
        if (mask & 1)
            flags += u",bold"_s;
        if (mask & 2)
            flags += u",italic"_s;
        if (mask & 4)
            flags += u",underline"_s;
        if (mask & 8)
            flags += u",strikeout"_s;
        styles << ChoiceOption { {}, flags };
    }
    return styles;
}

Choice menuChoice(const ControlSpec &spec)
{
    Choice choice;
    for (const MenuItem &item : spec.menu) {
        if (item.writes == spec.defaultText)
            choice << ChoiceOption {};
        else
            choice << ChoiceOption { { { spec.name, item.caption } }, {} };
    }
    return choice;
}

ActionShape shapeOf(const ActionDescriptor &d)
{
    ActionShape shape;
    shape.descriptor = &d;
    // A hidden "Applies to" box is never changed in the dialog, so no
    // reading needs to change it.
    if (d.appliesTo == AppliesToMode::Shown) {
        shape.choices << Choice { ChoiceOption {},
            ChoiceOption { { { u"rb_other"_s, u"on"_s } }, {} },
            ChoiceOption { { { u"rb_object"_s, u"on"_s } }, {} } };
        shape.fields << TextField { u"obj_edit"_s, u"self"_s, {} };
    }
    if (d.modeBox)
        shape.choices << onOff(d.modeBox->secondName, u"on"_s);
    for (const ControlSpec &spec : d.controls) {
        switch (spec.kind) {
        case ControlKind::Edit: {
            TextField field { spec.name, spec.defaultText, {} };
            for (const MenuItem &item : spec.menu)
                field.menuTexts << item.writes;
            shape.fields << field;
            break;
        }
        case ControlKind::ChoiceEdit:
            shape.choices << menuChoice(spec);
            break;
        case ControlKind::CheckBox:
            shape.choices << onOff(spec.name, spec.defaultOn ? u"off"_s : u"on"_s);
            break;
        case ControlKind::Toggle:
            shape.choices << onOff(spec.name, spec.defaultOn ? u"up"_s : u"down"_s);
            break;
        case ControlKind::ColorEdit:
            shape.colours << spec.name;
            break;
        case ControlKind::FontEdit:
            shape.font = spec.name;
            shape.choices << fontStyles();
            break;
        case ControlKind::StaticText:
            break;
        }
    }
    return shape;
}

// What a typed field is in one variant: open (its text is captured) or set
// to one fixed text.
struct FieldRole {
    QString text; // what the field is given: a probe, or the fixed text
    bool open = false;
    Capture capture;
    std::optional<QString> out; // the output with it, the later fields open
    QString shows; // open: what of the probe shows in the output
};

// Walks every variant of one action: every combination of its choices, and
// for each typed field the kinds of text that make the action write
// something different (an empty text, a leading "-" or "+", a menu text).
class VariantWalk {
public:
    VariantWalk(const ActionShape &shape, QList<ActionTemplate> &out, const ActionTemplate &head)
        : m_shape(shape)
        , m_first(*shape.descriptor)
        , m_out(out)
        , m_head(head)
        , m_options(shape.choices.size())
        , m_roles(shape.fields.size())
    {
    }

    void walkChoices(qsizetype c)
    {
        if (c == m_shape.choices.size()) {
            if (prepareChoices()) {
                for (qsizetype j = 0; j < m_roles.size(); ++j)
                    m_roles[j] = openRole(placeholder(int(j)));
                walkFields(0, run());
            }
            return;
        }
        for (const ChoiceOption &option : m_shape.choices[c]) {
            m_options[c] = option;
            walkChoices(c + 1);
        }
    }

private:
    QString fontFlags() const
    {
        QString flags;
        for (const ChoiceOption &option : m_options)
            flags += option.fontFlags;
        return flags;
    }

    // The dialog with this combination's choices made and the colour and
    // font probes given; false when a choice does not apply.
    bool prepareChoices()
    {
        m_choicesMade.emplace(m_first);
        DialogState &state = *m_choicesMade;
        auto set = [&state](const QString &control, const QString &value) {
            return state.assign(control, value).isEmpty();
        };
        for (const ChoiceOption &option : m_options)
            for (const ControlValue &v : option.values)
                if (!set(v.control, v.value))
                    return false;
        for (qsizetype i = 0; i < m_shape.colours.size(); ++i)
            if (!set(m_shape.colours[i], hexColour(colourProbe(int(i)))))
                return false;
        return m_shape.font.isEmpty()
            || set(m_shape.font, fontFamilyProbe() + u',' + pointsProbe() + fontFlags());
    }

    std::optional<QString> run() const
    {
        DialogState state = *m_choicesMade;
        for (qsizetype i = 0; i < m_roles.size(); ++i)
            if (!state.assign(m_shape.fields[i].control, m_roles[i].text).isEmpty())
                return std::nullopt;
        return state.accept();
    }

    std::optional<QString> runWith(qsizetype field, const QString &text)
    {
        const QString kept = m_roles[field].text;
        m_roles[field].text = text;
        std::optional<QString> out = run();
        m_roles[field].text = kept;
        return out;
    }

    // The roles a field can take when its text shows in the output.
    QList<FieldRole> openRoles(qsizetype k, const QString &base)
    {
        const TextField &field = m_shape.fields[k];
        const QString probe = placeholder(int(k));
        FieldRole plain = openRole(probe, captureOf(field.control), base);
        QList<FieldRole> others;
        for (QChar sign : { QChar(u'-'), QChar(u'+') }) {
            const QString text = sign + probe;
            const std::optional<QString> out = runWith(k, text);
            if (out == QString(base).replace(probe, text))
                continue;
            plain.capture.neverStartsWith += sign;
            if (out && out->contains(text)) {
                Capture signedCapture = captureOf(field.control);
                signedCapture.startsWith = sign;
                others << openRole(text, signedCapture, out);
            }
        }
        QStringList fixedTexts { QString() };
        fixedTexts += field.menuTexts;
        fixedTexts.removeDuplicates();
        for (const QString &text : fixedTexts) {
            const std::optional<QString> out = runWith(k, text);
            if (out == QString(base).replace(probe, text))
                continue;
            if (text.isEmpty())
                plain.capture.nonEmpty = true;
            else
                plain.capture.excluded << text;
            others << FieldRole { text, false, {}, out, {} };
        }
        return QList<FieldRole> { plain } + others;
    }

    // A field whose text does not show: one role per distinct output among
    // the texts a user would give it, its first-use text first.
    QList<FieldRole> hiddenRoles(qsizetype k)
    {
        const TextField &field = m_shape.fields[k];
        QStringList texts { field.defaultText };
        texts += field.menuTexts;
        texts << QString();
        texts.removeDuplicates();
        QList<FieldRole> roles;
        QList<QString> seen;
        for (const QString &text : texts) {
            const std::optional<QString> out = runWith(k, text);
            if (!out || seen.contains(*out))
                continue;
            seen << *out;
            roles << FieldRole { text, false, {}, out, {} };
        }
        return roles;
    }

    // A field of which a piece shows, at a fixed place of its text: read back
    // as its first-use text with that piece in its place.
    std::optional<FieldRole> excerptRole(qsizetype k, const std::optional<QString> &out)
    {
        const TextField &field = m_shape.fields[k];
        const QString probe = placeholder(int(k));
        const std::optional<QString> part = out ? shownPart(*out, probe) : std::nullopt;
        if (!part)
            return std::nullopt;
        Capture capture = captureOf(field.control);
        capture.excerptAt = int(probe.indexOf(*part));
        capture.excerptLength = int(part->size());
        capture.excerptOf = field.defaultText;
        if (capture.excerptAt + capture.excerptLength > field.defaultText.size())
            return std::nullopt;
        FieldRole role = openRole(probe, capture, out);
        role.shows = *part;
        return role;
    }

    static FieldRole openRole(
        const QString &probe, const Capture &capture = {}, const std::optional<QString> &out = {})
    {
        return FieldRole { probe, true, capture, out, probe };
    }

    // `base` is the output with the fields before k in their roles and the
    // others open.
    void walkFields(qsizetype k, const std::optional<QString> &base)
    {
        if (k == m_roles.size()) {
            leaf(base);
            return;
        }
        const QString probe = placeholder(int(k));
        QList<FieldRole> roles;
        if (base && base->contains(probe)) {
            roles = openRoles(k, *base);
        } else {
            roles = hiddenRoles(k);
            if (std::optional<FieldRole> part = excerptRole(k, base))
                roles << *part;
        }
        for (const FieldRole &role : roles) {
            m_roles[k] = role;
            walkFields(k + 1, role.out);
        }
        m_roles[k] = openRole(probe);
    }

    // The probes whose text may show in this variant's output, each with
    // the capture that stands for it.
    QList<std::pair<QString, Capture>> probes() const
    {
        QList<std::pair<QString, Capture>> list;
        for (const FieldRole &role : m_roles)
            if (role.open)
                list << std::pair { role.shows, role.capture };
        for (qsizetype i = 0; i < m_shape.colours.size(); ++i)
            list << std::pair { QString::number(colourNumber(colourProbe(int(i)))),
                captureOf(m_shape.colours[i], CaptureKind::ColourNumber) };
        if (!m_shape.font.isEmpty()) {
            Capture family = captureOf(m_shape.font, CaptureKind::FontFamily);
            family.fontFlags = fontFlags();
            list << std::pair { fontFamilyProbe(), family }
                 << std::pair { pointsProbe(), captureOf(m_shape.font, CaptureKind::FontPoints) };
        }
        // Longer probes first, so that "-" and a placeholder are taken together.
        std::stable_sort(list.begin(), list.end(),
            [](const auto &a, const auto &b) { return a.first.size() > b.first.size(); });
        return list;
    }

    QList<ControlValue> fixedValues() const
    {
        QList<ControlValue> values;
        for (const ChoiceOption &option : m_options)
            values += option.values;
        for (qsizetype i = 0; i < m_roles.size(); ++i)
            if (!m_roles[i].open && m_roles[i].text != m_shape.fields[i].defaultText)
                values << ControlValue { m_shape.fields[i].control, m_roles[i].text };
        return values;
    }

    void leaf(const std::optional<QString> &out);

    const ActionShape &m_shape;
    const DialogState m_first;
    std::optional<DialogState> m_choicesMade;
    QList<ActionTemplate> &m_out;
    const ActionTemplate &m_head;
    QList<ChoiceOption> m_options;
    QList<FieldRole> m_roles;
};

// Splits one generated line at the probes; nullopt when part of a probe
// shows without the rest of it, which no capture can stand for.
std::optional<LineTemplate> lineTemplate(QStringView line,
    const QList<std::pair<QString, Capture>> &probes, QList<Capture> &captures,
    QList<QString> &capturedProbes)
{
    LineTemplate result;
    qsizetype literalStart = 0;
    auto flush = [&](qsizetype end) {
        if (end > literalStart)
            result.pieces << Piece { line.sliced(literalStart, end - literalStart).toString(), -1 };
    };
    for (qsizetype i = 0; i < line.size();) {
        // Probes begin with a private-use character, a sign or a digit.
        const QChar c = line[i];
        const bool mayStart = c.unicode() >= kProbeFirst || c == u'-' || c == u'+' || c.isDigit();
        const auto probe = !mayStart
            ? probes.cend()
            : std::find_if(probes.cbegin(), probes.cend(),
                [&](const auto &p) { return hasPrefix(line.sliced(i), p.first); });
        if (probe == probes.cend()) {
            ++i;
            continue;
        }
        flush(i);
        qsizetype index = capturedProbes.indexOf(probe->first);
        if (index < 0) {
            index = captures.size();
            captures << probe->second;
            capturedProbes << probe->first;
        }
        result.pieces << Piece { {}, int(index) };
        i += probe->first.size();
        literalStart = i;
    }
    flush(line.size());
    for (const Piece &piece : result.pieces)
        if (hasProbeCharacter(piece.literal))
            return std::nullopt;
    if (!result.pieces.isEmpty() && result.pieces.first().capture < 0) {
        QString &first = result.pieces.first().literal;
        const qsizetype blanks = indentLength(first);
        result.indent = first.left(blanks);
        first.remove(0, blanks);
        if (first.isEmpty())
            result.pieces.removeFirst();
    }
    return result;
}

void VariantWalk::leaf(const std::optional<QString> &out)
{
    if (!out || out->isEmpty())
        return;
    const QStringList lines = linesOfActionText(*out);

    ActionTemplate t = m_head;
    QList<QString> capturedProbes;
    const auto probeList = probes();
    for (const QString &line : lines) {
        const std::optional<LineTemplate> parsed
            = lineTemplate(line, probeList, t.captures, capturedProbes);
        if (!parsed)
            return;
        t.lines << *parsed;
    }
    // An open field that does not show, or a font with only one of its face
    // and size showing, cannot be read back.
    for (const FieldRole &role : m_roles)
        if (role.open && !capturedProbes.contains(role.shows))
            return;
    if (!m_shape.font.isEmpty()) {
        const bool family = capturedProbes.contains(fontFamilyProbe());
        if (family != capturedProbes.contains(pointsProbe()) || (!family && !fontFlags().isEmpty()))
            return;
    }
    t.fixedValues = fixedValues();
    for (const LineTemplate &line : t.lines) {
        t.ownChars += int(line.indent.size());
        for (const Piece &piece : line.pieces)
            t.ownChars += int(piece.literal.size());
    }
    m_out << t;
}

} // namespace

QList<ActionTemplate> actionVariants(const ActionDescriptor &action, const ActionTemplate &head)
{
    QList<ActionTemplate> variants;
    const ActionShape shape = shapeOf(action);
    VariantWalk(shape, variants, head).walkChoices(0);
    return variants;
}

} // namespace zarvane
