#include "editor/gui/editnotices.h"

#include <Qsci/qsciscintillabase.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QByteArray>
#include <QList>
#include <QPointer>

#include <optional>

namespace zarvane {

namespace {

using Sci = QsciScintillaBase;

constexpr unsigned long kTextChanges = Sci::SC_MOD_INSERTTEXT | Sci::SC_MOD_DELETETEXT;
constexpr unsigned long kAnnouncements = Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE;
// Who performed an edit: kept from the announcement in the relayed notice.
constexpr int kPerformers
    = Sci::SC_PERFORMED_USER | Sci::SC_PERFORMED_UNDO | Sci::SC_PERFORMED_REDO;

// The editors that got the plain interface, so that it can be dropped once
// assistive technology becomes active.
QList<QPointer<QWidget>> &plainEditors()
{
    static QList<QPointer<QWidget>> editors;
    return editors;
}

// Asked before QScintilla's own factory (factories are asked newest first):
// while accessibility is inactive an editor gets the interface Qt gives any
// widget, which has no text to keep up to date.
QAccessibleInterface *plainEditorInterface(const QString &className, QObject *object)
{
    if (className != QLatin1StringView("QsciScintillaBase") || !object->isWidgetType()
        || QAccessible::isActive())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    plainEditors().removeAll(nullptr);
    plainEditors().append(widget);
    return new QAccessibleWidget(widget, QAccessible::EditableText);
}

// Drops an editor's cached interface unless it is the one accessibility
// should see now, so that the next request makes the right one.
void dropStaleInterface(QWidget *editor)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(editor);
    const bool full = iface && iface->textInterface();
    if (iface && full != QAccessible::isActive())
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

class ActivationWatch : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (!active)
            return;
        for (const QPointer<QWidget> &editor : std::as_const(plainEditors())) {
            if (editor)
                dropStaleInterface(editor);
        }
        plainEditors().clear();
    }
};

void installPlainInterfaces()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(plainEditorInterface);
    static ActivationWatch watch;
    QAccessible::installActivationObserver(&watch);
}

} // namespace

// Turns the announcements Scintilla makes before each insertion and deletion
// into the notices it would have made after them. Each announced edit is
// complete when the next one is announced, when a typed character is
// reported, or when a scope ends; at each of these moments the
// document is exactly as the edit left it, so listeners that look at the
// text see what they would have seen.
class EditNoticeRelay : public QObject {
public:
    explicit EditNoticeRelay(Sci &editor)
        : QObject(&editor)
        , m_editor(editor)
    {
        setObjectName(kName);
        connect(&editor, &Sci::SCN_MODIFIED, this,
            [this](int position, int type, const char *, int length, int, int, int, int, int, int) {
                onModified(position, type, length);
            });
        connect(&editor, &Sci::SCN_CHARADDED, this, &EditNoticeRelay::flush);
    }

    static EditNoticeRelay &of(Sci &editor)
    {
        // Found by name: the relay needs no meta-object of its own.
        QObject *relay = editor.findChild<QObject *>(kName, Qt::FindDirectChildrenOnly);
        return relay ? *static_cast<EditNoticeRelay *>(relay) : *new EditNoticeRelay(editor);
    }

    void begin()
    {
        if (m_depth++ > 0)
            return;
        m_savedMask = send(Sci::SCI_GETMODEVENTMASK);
        m_relayed = int(m_savedMask & kTextChanges);
        send(Sci::SCI_SETMODEVENTMASK, (m_savedMask & ~kTextChanges) | kAnnouncements);
    }

    // Whatever the scope did is complete, even inside an outer scope.
    void end()
    {
        flush();
        if (--m_depth == 0)
            send(Sci::SCI_SETMODEVENTMASK, m_savedMask);
    }

private:
    static constexpr QLatin1StringView kName { "zarvaneEditNoticeRelay" };

    struct Edit {
        int type = 0;
        int position = 0;
        int length = 0;
        QByteArray text;
        long linesBefore = 0;
    };

    long send(unsigned int message, unsigned long wParam = 0, long lParam = 0)
    {
        return m_editor.SendScintilla(message, wParam, lParam);
    }

    QByteArray textRange(int position, int length)
    {
        // Room for the zero that the range copy writes after the text.
        QByteArray text(length + 1, Qt::Uninitialized);
        m_editor.SendScintilla(
            Sci::SCI_GETTEXTRANGE, long(position), long(position) + length, text.data());
        text.chop(1);
        return text;
    }

    void onModified(int position, int type, int length)
    {
        if (m_depth == 0 || !(type & kAnnouncements))
            return;
        flush();
        const bool insert = type & Sci::SC_MOD_BEFOREINSERT;
        const int kind = insert ? Sci::SC_MOD_INSERTTEXT : Sci::SC_MOD_DELETETEXT;
        if (!(m_relayed & kind))
            return;
        Edit edit { kind | (type & kPerformers), position, length, {},
            send(Sci::SCI_GETLINECOUNT) };
        // The text to be deleted is there now; inserted text is read once it
        // is in (QScintilla passes no text with an announcement).
        if (!insert)
            edit.text = textRange(position, length);
        m_pending = std::move(edit);
    }

    void flush()
    {
        if (!m_pending)
            return;
        Edit edit = std::move(*m_pending);
        m_pending.reset();
        if (edit.type & Sci::SC_MOD_INSERTTEXT)
            edit.text = textRange(edit.position, edit.length);
        const int linesAdded = int(send(Sci::SCI_GETLINECOUNT) - edit.linesBefore);
        emit m_editor.SCN_MODIFIED(edit.position, edit.type, edit.text.constData(), edit.length,
            linesAdded, 0, 0, 0, 0, 0);
    }

    Sci &m_editor;
    int m_depth = 0;
    unsigned long m_savedMask = 0;
    int m_relayed = 0;
    std::optional<Edit> m_pending;
};

void limitEditorNotices(QsciScintillaBase &editor)
{
    editor.SendScintilla(Sci::SCI_SETMODEVENTMASK, kTextChanges);
    EditNoticeRelay::of(editor);
    installPlainInterfaces();
    // An interface asked for before the factory was there is replaced.
    dropStaleInterface(&editor);
}

QuietEditScope::QuietEditScope(QsciScintillaBase &editor)
{
    if (QAccessible::isActive())
        return;
    m_relay = &EditNoticeRelay::of(editor);
    m_relay->begin();
}

QuietEditScope::~QuietEditScope()
{
    if (m_relay)
        m_relay->end();
}

} // namespace zarvane
