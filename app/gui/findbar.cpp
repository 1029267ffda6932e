/*
 * The find and replace bar over the script editor: it builds a find row and a replace row that can
 * be hidden, keeps the match-case, whole-word and regex options in settings, and hands each
 * pattern to an EditorSearch that finds, counts and replaces in the editor's document. Every
 * action first rebuilds the pattern from the field and options through updatePattern, so it always
 * uses what the field shows; a pattern with an error turns the field red, shows the error and
 * stops the action. The match count is kept live only while the document is small, and is
 * recounted once after edits on a zero-delay timer.
 */
#include "app/gui/findbar.h"

#include "app/gui/editorsearch.h"
#include "editor/gui/scripteditor.h"

#include <Qsci/qsciscintilla.h>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

// Above this size a search runs only when asked for (Enter, F3), not on
// every key typed into the field, so typing stays quick in a huge script.
constexpr long kLiveSearchLimit = 1 << 20;

// Settings keys for the three options; the constructor reads them and saveOptions writes all three
// on each toggle.
constexpr auto kMatchCaseKey = "find/matchCase";
constexpr auto kWholeWordKey = "find/wholeWord";
constexpr auto kRegexKey = "find/regex";

// The button never takes focus, so clicking it leaves the keyboard in the find or replace field;
// the tip also serves as its accessible name.
QToolButton *toolButton(QWidget *parent, const QString &name, const QString &text,
    const QString &tip, bool checkable = false)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setCheckable(checkable);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// Like the tool buttons, never focused and not auto-default, so Return in a field is left to the
// event filter rather than pressing a button.
QPushButton *pushButton(QWidget *parent, const QString &name, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    return button;
}

QLineEdit *field(QWidget *parent, const QString &name, const QString &placeholder)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setPlaceholderText(placeholder);
    edit->setAccessibleName(placeholder);
    edit->setClearButtonEnabled(true);
    // The clear button is a tool button of the field's own; name it for
    // screen readers.
    for (QToolButton *clear : edit->findChildren<QToolButton *>())
        clear->setAccessibleName(u"Clear"_s);
    edit->setMinimumWidth(120);
    return edit;
}

bool isEnter(const QKeyEvent &event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

} // namespace

FindBar::FindBar(QsciScintilla &script, QWidget *parent)
    : QWidget(parent)
    , m_script(script)
    , m_search(new EditorSearch(ScriptEditor::of(script)))
    , m_findField(field(this, u"findField"_s, u"Find"_s))
    , m_replaceField(field(this, u"replaceField"_s, u"Replace"_s))
    , m_replaceRow(new QWidget(this))
    , m_matchCase(toolButton(this, u"matchCase"_s, u"Aa"_s, u"Match case"_s, true))
    , m_wholeWord(toolButton(this, u"wholeWord"_s, u"W"_s, u"Whole word"_s, true))
    , m_regex(toolButton(this, u"regex"_s, u".*"_s, u"Regular expression"_s, true))
    , m_count(new QLabel(this))
    , m_message(new QLabel(this))
{
    setObjectName(u"FindBar"_s);
    m_replaceRow->setObjectName(u"replaceRow"_s);
    m_count->setObjectName(u"findCount"_s);
    m_message->setObjectName(u"findMessage"_s);
    // A long message (a regular expression's error) wraps within the room
    // the row leaves it rather than being cut.
    m_message->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_message->setWordWrap(true);

    auto *previous = toolButton(this, u"findPrevious"_s, {}, u"Find Previous (Shift+F3)"_s);
    previous->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    auto *next = toolButton(this, u"findNext"_s, {}, u"Find Next (F3)"_s);
    next->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    auto *close = toolButton(this, u"closeFind"_s, u"\u00d7"_s, u"Close (Esc)"_s);

    auto *findRow = new QHBoxLayout;
    findRow->setSpacing(2);
    // Stretch factors: the find field takes two parts of the spare width, the message one, and
    // every other widget keeps its size hint.
    for (QWidget *w : std::initializer_list<QWidget *> { m_findField, m_matchCase, m_wholeWord,
             m_regex, previous, next, m_count, m_message, close })
        findRow->addWidget(w, w == m_findField ? 2 : w == m_message ? 1 : 0);

    auto *replaceOne = pushButton(m_replaceRow, u"replaceOne"_s, u"&Replace"_s);
    auto *replaceEvery = pushButton(m_replaceRow, u"replaceAll"_s, u"Replace &All"_s);
    auto *replaceRow = new QHBoxLayout(m_replaceRow);
    replaceRow->setContentsMargins(0, 0, 0, 0);
    replaceRow->setSpacing(2);
    replaceRow->addWidget(m_replaceField, 1);
    replaceRow->addWidget(replaceOne);
    replaceRow->addWidget(replaceEvery);

    auto *rows = new QVBoxLayout(this);
    rows->setContentsMargins(2, 2, 2, 2);
    rows->setSpacing(2);
    rows->addLayout(findRow);
    rows->addWidget(m_replaceRow);

    // A default-constructed QSettings uses the application's own settings; each option starts off
    // when no value was saved.
    const QSettings settings;
    m_matchCase->setChecked(settings.value(kMatchCaseKey, false).toBool());
    m_wholeWord->setChecked(settings.value(kWholeWordKey, false).toBool());
    m_regex->setChecked(settings.value(kRegexKey, false).toBool());

    connect(m_findField, &QLineEdit::textChanged, this, &FindBar::updatePattern);
    // Toggling any option saves all three and searches again with the new set, so the count and
    // error text follow at once.
    for (QToolButton *option : { m_matchCase, m_wholeWord, m_regex }) {
        connect(option, &QToolButton::toggled, this, [this] {
            saveOptions();
            updatePattern();
        });
    }
    connect(previous, &QToolButton::clicked, this, &FindBar::findPrevious);
    connect(next, &QToolButton::clicked, this, &FindBar::findNext);
    connect(close, &QToolButton::clicked, this, &FindBar::close);
    connect(replaceOne, &QPushButton::clicked, this, &FindBar::replace);
    connect(replaceEvery, &QPushButton::clicked, this, &FindBar::replaceAll);
    // A count shown before an edit would no longer be true after it: it
    // is counted again once the edit is done, or cleared in a huge script.
    connect(&m_script, &QsciScintilla::textChanged, this, [this] {
        m_count->clear();
        // Replace All says how many it replaced; a count of what is left
        // beside it would read as if nothing had been found.
        if (!m_replacingAll && !m_recountPending && isVisible() && isSmallDocument()) {
            m_recountPending = true;
            QTimer::singleShot(0, this, [this] {
                m_recountPending = false;
                showCurrentCount();
            });
        }
    });
    setTabOrder(m_findField, m_replaceField);
    m_findField->installEventFilter(this);
    m_replaceField->installEventFilter(this);
    hide();
}

void FindBar::openFind()
{
    open(false);
}

void FindBar::openReplace()
{
    open(true);
}

void FindBar::open(bool withReplace)
{
    // Seeding comes before updatePattern, so the count shown on opening is for the seeded text.
    seedFromEditor();
    m_replaceRow->setVisible(withReplace);
    show();
    // Matches are marked in the editor only while the bar is open; close turns marking off again.
    m_search->setMarking(true);
    m_findField->setFocus(Qt::ShortcutFocusReason);
    m_findField->selectAll();
    updatePattern();
}

void FindBar::seedFromEditor()
{
    // The selection, when it lies on one line; else the word at the caret.
    QString seed;
    // A selection spanning several lines gives no seed, and the field keeps its earlier text.
    int lineFrom = 0, indexFrom = 0, lineTo = 0, indexTo = 0;
    m_script.getSelection(&lineFrom, &indexFrom, &lineTo, &indexTo);
    if (m_script.hasSelectedText()) {
        if (lineFrom == lineTo)
            seed = m_script.selectedText();
    } else {
        const Document &document = ScriptEditor::of(m_script).document();
        const long pos = ScriptEditor::of(m_script).view().caret();
        // When the caret is not in a word the range is empty, the seed is empty and the field is
        // left as it was.
        const long start = document.wordStart(pos);
        const long end = document.wordEnd(pos);
        seed = document.text(start, end);
    }
    if (seed.isEmpty())
        return;
    // In regex mode the seed is escaped so it matches literally: "a.b" becomes "a\.b".
    m_findField->setText(m_regex->isChecked() ? QRegularExpression::escape(seed) : seed);
}

void FindBar::close()
{
    hide();
    m_search->setMarking(false);
    m_script.setFocus(Qt::OtherFocusReason);
}

void FindBar::findNext()
{
    find(true);
}

void FindBar::findPrevious()
{
    find(false);
}

void FindBar::find(bool forward)
{
    // With nothing to search for, F3 opens the bar instead, which seeds the field from the editor.
    if (m_findField->text().isEmpty()) {
        openFind();
        return;
    }
    updatePattern();
    if (!m_search->pattern().canMatch())
        return; // the bar already says why
    // index is the found match's place among count matches; wrapped says the search ran past the
    // end of the document and began again at the other end.
    const EditorSearch::Position at = m_search->find(forward);
    showCount(at.index, at.count);
    if (at.count == 0)
        showMessage(u"Not found"_s, true);
    else if (at.wrapped)
        showMessage(forward ? u"Continued from the top"_s : u"Continued from the bottom"_s);
    else
        showMessage({});
}

void FindBar::replace()
{
    updatePattern();
    if (!m_search->pattern().canMatch())
        return;
    // The replacement is applied to the current match, and the returned position is the match the
    // search moves on to, shown as the new count.
    const EditorSearch::Position at = m_search->replace(m_replaceField->text());
    showCount(at.index, at.count);
    showMessage(at.wrapped ? u"Continued from the top"_s : QString());
}

void FindBar::replaceAll()
{
    updatePattern();
    if (!m_search->pattern().canMatch())
        return;
    // While this flag is set the textChanged handler schedules no recount; the count is then
    // cleared so only the number replaced is shown.
    m_replacingAll = true;
    const qsizetype replaced = m_search->replaceAll(m_replaceField->text());
    m_replacingAll = false;
    m_count->clear();
    // Replacing nothing is shown as a problem, in red.
    showMessage(replaced == 1 ? u"Replaced 1 match"_s : u"Replaced %1 matches"_s.arg(replaced),
        replaced == 0);
}

void FindBar::updatePattern()
{
    const SearchPattern pattern(m_findField->text(),
        { m_matchCase->isChecked(), m_wholeWord->isChecked(), m_regex->isChecked() });
    m_search->setPattern(pattern);
    const QString error = pattern.errorText();
    // The "invalid" property lets style sheets select the field; the inline style gives it its red
    // background meanwhile.
    m_findField->setProperty("invalid", !error.isEmpty());
    m_findField->setStyleSheet(error.isEmpty() ? QString() : u"background: #ffd0d0;"_s);
    if (!error.isEmpty()) {
        m_count->clear();
        showMessage(error, true);
        return;
    }
    showMessage({});
    showCurrentCount();
}

bool FindBar::isSmallDocument() const
{
    return ScriptEditor::of(m_script).document().length() <= kLiveSearchLimit;
}

void FindBar::showCurrentCount()
{
    // A huge document or a pattern that cannot match gets no count, so typing never starts a full
    // count of a large script.
    if (!isSmallDocument() || !m_search->pattern().canMatch()) {
        m_count->clear();
        return;
    }
    const EditorSearch::Position at = m_search->current();
    showCount(at.index, at.count);
}

// A negative index means the caret is on no match, so only the total is shown: count 3 gives "3
// matches"; index 1 with count 3 gives "2 of 3".
void FindBar::showCount(qsizetype index, qsizetype count)
{
    if (count == 0)
        m_count->setText(u"No matches"_s);
    else if (index < 0)
        m_count->setText(count == 1 ? u"1 match"_s : u"%1 matches"_s.arg(count));
    else
        m_count->setText(u"%1 of %2"_s.arg(index + 1).arg(count));
}

void FindBar::showMessage(const QString &message, bool problem)
{
    m_message->setText(message);
    m_message->setToolTip(message);
    m_message->setStyleSheet(problem ? u"color: #c00000;"_s : QString());
}

QString FindBar::countText() const
{
    return m_count->text();
}

QString FindBar::messageText() const
{
    return m_message->text();
}

void FindBar::saveOptions()
{
    QSettings settings;
    settings.setValue(kMatchCaseKey, m_matchCase->isChecked());
    settings.setValue(kWholeWordKey, m_wholeWord->isChecked());
    settings.setValue(kRegexKey, m_regex->isChecked());
}

// Both fields send their keys here: Escape closes the bar from either, Return or Enter in the find
// field searches forward (with Shift, backward), and in the replace field it replaces; handled
// keys are consumed so the field never sees them.
bool FindBar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto &key = static_cast<const QKeyEvent &>(*event);
    if (key.key() == Qt::Key_Escape) {
        close();
        return true;
    }
    if (isEnter(key) && watched == m_findField) {
        find(!(key.modifiers() & Qt::ShiftModifier));
        return true;
    }
    if (isEnter(key) && watched == m_replaceField) {
        replace();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zarvane
