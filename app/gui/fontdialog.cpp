/*
 * Builds a modal font dialog from three choice columns (face, style, size), an effects box with
 * underline, strikeout and a colour combo, a sample label and a problem line above OK and Cancel.
 * Lists and edits stay in step through signal connections: picking a list entry writes its text
 * into the edit, while typing in an edit only moves the list selection, under a QSignalBlocker.
 * Every change ends in updateSample, which asks shownFont for the font the controls describe and
 * enables OK only when there is one. choose loads m_confirmed into the controls, runs the dialog,
 * and writes the shown font back to m_confirmed only on acceptance.
 */
#include "app/gui/fontdialog.h"

#include "actions/gui/dialogfonts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

// Pairs a display name with its colour; the value also becomes the combo item's data, which is
// what findData searches when a font is shown.
struct NamedColour {
    const char16_t *name;
    Rgb value;
};

// The sixteen colours of the common font dialogs, black to white.
constexpr NamedColour kColours[] = {
    { u"Black", rgb(0, 0, 0) },
    { u"Maroon", rgb(128, 0, 0) },
    { u"Green", rgb(0, 128, 0) },
    { u"Olive", rgb(128, 128, 0) },
    { u"Navy", rgb(0, 0, 128) },
    { u"Purple", rgb(128, 0, 128) },
    { u"Teal", rgb(0, 128, 128) },
    { u"Gray", rgb(128, 128, 128) },
    { u"Silver", rgb(192, 192, 192) },
    { u"Red", rgb(255, 0, 0) },
    { u"Lime", rgb(0, 255, 0) },
    { u"Yellow", rgb(255, 255, 0) },
    { u"Blue", rgb(0, 0, 255) },
    { u"Fuchsia", rgb(255, 0, 255) },
    { u"Aqua", rgb(0, 255, 255) },
    { u"White", rgb(255, 255, 255) },
};

// The row index doubles as a two-bit code, bit 0 bold and bit 1 italic, so row 3 "Bold Italic"
// sets both; showFontInControls and shownFont both rely on this order.
const QStringList kStyles { u"Regular"_s, u"Bold"_s, u"Italic"_s, u"Bold Italic"_s };
// Preset entries for the size list; any other whole number of points may still be typed into the
// size edit.
constexpr int kSizes[] = { 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72 };

// A 16 by 12 pixmap filled with the colour, shown as the icon beside each colour name.
QIcon swatch(Rgb colour)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(QColor::fromRgb(colour));
    return QIcon(pixmap);
}

// Each column gets a fixed width (170 for faces, 110 for styles, 60 for sizes as called below) and
// a 110 pixel minimum height.
QListWidget *choiceList(QWidget *parent, const QString &name, int width)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(name);
    list->setFixedWidth(width);
    list->setMinimumHeight(110);
    return list;
}

} // namespace

FontDialog::FontDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"FontDialog"_s);
    setWindowTitle(u"Font"_s);
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildChoiceColumns());
    layout->addWidget(buildEffects());

    // Shown in dark red; it is cleared whenever the controls describe a valid font.
    m_problem = new QLabel(this);
    m_problem->setObjectName(u"problem"_s);
    QPalette warn = m_problem->palette();
    warn.setColor(QPalette::WindowText, Qt::darkRed);
    m_problem->setPalette(warn);
    layout->addWidget(m_problem);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Runs only after m_buttons and m_problem exist, because updateSample, reached from here, uses
    // both.
    showFontInControls(m_confirmed);
}

// Row 0 holds the labels, row 1 the face and size edits (style has no edit), row 2 the three
// lists; the face list offers every family the font database reports.
QWidget *FontDialog::buildChoiceColumns()
{
    auto *columns = new QWidget(this);
    auto *grid = new QGridLayout(columns);
    grid->setContentsMargins(0, 0, 0, 0);

    m_face = new QLineEdit(columns);
    m_face->setObjectName(u"fontName"_s);
    m_faces = choiceList(columns, u"fontList"_s, 170);
    m_faces->addItems(QFontDatabase::families());

    m_styles = choiceList(columns, u"styleList"_s, 110);
    m_styles->addItems(kStyles);

    m_size = new QLineEdit(columns);
    m_size->setObjectName(u"sizeEdit"_s);
    m_sizes = choiceList(columns, u"sizeList"_s, 60);
    for (int size : kSizes)
        m_sizes->addItem(QString::number(size));

    auto *faceLabel = new QLabel(u"&Font:"_s, columns);
    faceLabel->setBuddy(m_face);
    auto *styleLabel = new QLabel(u"Font st&yle:"_s, columns);
    styleLabel->setBuddy(m_styles);
    auto *sizeLabel = new QLabel(u"&Size:"_s, columns);
    sizeLabel->setBuddy(m_size);
    grid->addWidget(faceLabel, 0, 0);
    grid->addWidget(styleLabel, 0, 1);
    grid->addWidget(sizeLabel, 0, 2);
    grid->addWidget(m_face, 1, 0);
    grid->addWidget(m_size, 1, 2);
    grid->addWidget(m_faces, 2, 0);
    grid->addWidget(m_styles, 2, 1);
    grid->addWidget(m_sizes, 2, 2);

    // A list choice fills its edit; typing in an edit selects the matching
    // list entry when there is one, and any face or size may be typed.
    connect(m_faces, &QListWidget::currentTextChanged, this, [this](const QString &face) {
        // The empty check ignores the list losing its current item, which would otherwise blank
        // the field; the equality check skips a redundant setText.
        if (!face.isEmpty() && face != m_face->text())
            m_face->setText(face);
    });
    // textEdited fires only for typing, not for setText, so a list pick that fills the edit does
    // not re-run selectFace; textChanged fires for both, so the sample follows either way.
    connect(m_face, &QLineEdit::textEdited, this, &FontDialog::selectFace);
    connect(m_face, &QLineEdit::textChanged, this, &FontDialog::updateSample);
    connect(m_sizes, &QListWidget::currentTextChanged, this, [this](const QString &size) {
        if (!size.isEmpty() && size != m_size->text())
            m_size->setText(size);
    });
    connect(m_size, &QLineEdit::textEdited, this, &FontDialog::selectSize);
    connect(m_size, &QLineEdit::textChanged, this, &FontDialog::updateSample);
    connect(m_styles, &QListWidget::currentRowChanged, this, &FontDialog::updateSample);
    return columns;
}

QWidget *FontDialog::buildEffects()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *effects = new QGroupBox(u"Effects"_s, row);
    auto *effectsLayout = new QVBoxLayout(effects);
    m_strikeout = new QCheckBox(u"Stri&keout"_s, effects);
    m_strikeout->setObjectName(u"strikeout"_s);
    m_underline = new QCheckBox(u"&Underline"_s, effects);
    m_underline->setObjectName(u"underline"_s);
    m_color = new QComboBox(effects);
    m_color->setObjectName(u"colorBox"_s);
    for (const NamedColour &colour : kColours)
        m_color->addItem(swatch(colour.value), QString::fromUtf16(colour.name), colour.value);
    auto *colorLabel = new QLabel(u"&Color:"_s, effects);
    colorLabel->setBuddy(m_color);
    effectsLayout->addWidget(m_strikeout);
    effectsLayout->addWidget(m_underline);
    effectsLayout->addWidget(colorLabel);
    effectsLayout->addWidget(m_color);

    auto *sampleBox = new QGroupBox(u"Sample"_s, row);
    auto *sampleLayout = new QVBoxLayout(sampleBox);
    m_sample = new QLabel(u"AaBbYyZz"_s, sampleBox);
    m_sample->setObjectName(u"sample"_s);
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setMinimumSize(180, 60);
    sampleLayout->addWidget(m_sample);

    layout->addWidget(effects);
    layout->addWidget(sampleBox, 1);

    connect(m_underline, &QCheckBox::toggled, this, &FontDialog::updateSample);
    connect(m_strikeout, &QCheckBox::toggled, this, &FontDialog::updateSample);
    // Connected only after the colours are added: adding the first item makes index 0 current, and
    // updateSample would then run before m_buttons exists.
    connect(m_color, &QComboBox::currentIndexChanged, this, &FontDialog::updateSample);
    return row;
}

// The setters below reach updateSample through the connections; the call at the end covers a font
// identical to what is already shown, where no signal fires.
void FontDialog::showFontInControls(const FontSpec &font)
{
    m_face->setText(font.family);
    selectFace(font.family);
    // Example: bold only gives row 1 "Bold"; bold and italic give 1 + 2 = 3 "Bold Italic".
    m_styles->setCurrentRow((font.bold ? 1 : 0) + (font.italic ? 2 : 0));
    m_size->setText(QString::number(font.pointSize));
    // setText does not emit textEdited, so the list selections are moved here by hand, as for the
    // face above.
    selectSize(m_size->text());
    m_underline->setChecked(font.underline);
    m_strikeout->setChecked(font.strikeout);
    int colourIndex = m_color->findData(font.color);
    if (colourIndex < 0) {
        // Not one of the sixteen (set from outside): offer it as it is.
        m_color->addItem(swatch(font.color), hexColour(font.color), font.color);
        // The added entry stays in the combo, so the next time this colour is shown findData finds
        // it and no duplicate is added.
        colourIndex = m_color->count() - 1;
    }
    m_color->setCurrentIndex(colourIndex);
    updateSample();
}

// MatchFixedString is a case-insensitive whole-string match, so "arial" selects "Arial"; the
// blocker keeps setCurrentItem from firing currentTextChanged, which would overwrite the typed
// text with the list's spelling.
void FontDialog::selectFace(const QString &face)
{
    const QList<QListWidgetItem *> found = m_faces->findItems(face, Qt::MatchFixedString);
    const QSignalBlocker block(m_faces);
    if (found.isEmpty())
        m_faces->clearSelection();
    else
        m_faces->setCurrentItem(found.first());
}

void FontDialog::selectSize(const QString &size)
{
    // The text is trimmed and must match exactly: " 12 " selects 12, while "13" clears the
    // selection and stays in the field as typed.
    const QList<QListWidgetItem *> found = m_sizes->findItems(size.trimmed(), Qt::MatchExactly);
    const QSignalBlocker block(m_sizes);
    if (found.isEmpty())
        m_sizes->clearSelection();
    else
        m_sizes->setCurrentItem(found.first());
}

std::optional<FontSpec> FontDialog::shownFont() const
{
    bool ok = false;
    // toInt fails on "12.5" or "abc", and "0" or "-3" fail the check below; each of these gives
    // nullopt.
    const int points = m_size->text().trimmed().toInt(&ok);
    const QString face = m_face->text().trimmed();
    if (face.isEmpty() || !ok || points <= 0)
        return std::nullopt;
    FontSpec font;
    font.family = face;
    font.pointSize = points;
    // No current style row (-1) counts as Regular.
    const int style = qMax(0, m_styles->currentRow());
    font.bold = style & 1;
    font.italic = style & 2;
    font.underline = m_underline->isChecked();
    font.strikeout = m_strikeout->isChecked();
    // Reads back the Rgb stored as item data in buildEffects or showFontInControls.
    font.color = m_color->currentData().value<Rgb>();
    return font;
}

void FontDialog::updateSample()
{
    // A face or size that cannot make a font keeps OK disabled and says why;
    // what was typed stays in the field to be corrected.
    const std::optional<FontSpec> font = shownFont();
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(font.has_value());
    if (!font) {
        // When both the face and the size are wrong, only the face message is shown.
        m_problem->setText(m_face->text().trimmed().isEmpty()
                ? u"Enter a font name."_s
                : u"Enter the size as a whole number of points above 0."_s);
        return;
    }
    m_problem->clear();
    // The sample shows the face, size and effects through its font, and the colour through its
    // palette.
    m_sample->setFont(toQFont(*font));
    QPalette palette = m_sample->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(font->color));
    m_sample->setPalette(palette);
}

std::optional<FontSpec> FontDialog::choose(QWidget *parent)
{
    // Shown over whichever dialog asked, then given back to its owner.
    QWidget *owner = parentWidget();
    // Reparented so that the modal dialog appears over the caller; passing windowFlags keeps it a
    // dialog window, since setParent alone would reset the flags and make it a child widget.
    if (parent && owner != parent)
        setParent(parent, windowFlags());
    // Reloading the confirmed font discards whatever a cancelled earlier session left in the
    // controls.
    showFontInControls(m_confirmed);
    const bool accepted = exec() == QDialog::Accepted;
    if (owner && parentWidget() != owner)
        setParent(owner, windowFlags());
    const std::optional<FontSpec> font = shownFont();
    if (!accepted || !font)
        return std::nullopt;
    // m_confirmed changes only here, so a cancel leaves currentFont as it was.
    m_confirmed = *font;
    return m_confirmed;
}

} // namespace zarvane
