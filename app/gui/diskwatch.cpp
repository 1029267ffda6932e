/*
 * Ties a DiskState to the main window and the file commands. Each fileSynced signal records that
 * path as in step with the disk. Each activation of the window defers a check, which reports an
 * unreported change or deletion once. Every save passes through allowSave first. The questions are
 * std::function members; the defaults here show modal boxes parented to the window. m_asking stops
 * a check deferred while a box's own event loop runs from opening a second box.
 */
#include "app/gui/diskwatch.h"

#include "app/gui/filecommands.h"
#include "app/gui/mainwindow.h"

#include <Qsci/qsciscintilla.h>

#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

const QString kCaption = u"Zarvane"_s;

// Enter and Esc both pick "Keep mine", so closing the box without a choice never reloads; only a
// click on Reload returns Reload.
ChangedAnswer askChanged(QWidget &parent, const QString &path)
{
    QMessageBox box(QMessageBox::Warning, kCaption,
        u"%1 has been changed by another program."_s.arg(path), QMessageBox::NoButton, &parent);
    box.setObjectName(u"FileChangedOnDisk"_s);
    box.setInformativeText(u"Reload it, or keep the text you have here?"_s);
    QPushButton *reload = box.addButton(u"Reload"_s, QMessageBox::AcceptRole);
    QPushButton *keep = box.addButton(u"Keep mine"_s, QMessageBox::RejectRole);
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    return box.clickedButton() == reload ? ChangedAnswer::Reload : ChangedAnswer::KeepMine;
}

void tellDeleted(QWidget &parent, const QString &path)
{
    QMessageBox box(QMessageBox::Warning, kCaption,
        u"%1 has been deleted by another program."_s.arg(path), QMessageBox::NoButton, &parent);
    box.setObjectName(u"FileDeletedOnDisk"_s);
    box.setInformativeText(u"Your text is kept; Save writes the file again."_s);
    // The single button is also the escape button; the box only informs, so the answer is not
    // read.
    box.setEscapeButton(box.addButton(u"Keep mine"_s, QMessageBox::AcceptRole));
    box.exec();
}

bool askSaveOver(QWidget &parent, const QString &path)
{
    QMessageBox box(QMessageBox::Warning, kCaption,
        u"%1 has been changed by another program since it was opened or saved here."_s.arg(path),
        QMessageBox::Save | QMessageBox::Cancel, &parent);
    box.setObjectName(u"SaveOverChanged"_s);
    box.setInformativeText(u"Save over it?"_s);
    // Cancel is the default, so Enter does not overwrite the file; only the Save button returns
    // true.
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Save;
}

} // namespace

DiskWatch::DiskWatch(MainWindow &window, FileCommands &files)
    : QObject(&files)
    , m_window(window)
    , m_files(files)
{
    m_questions.changed = [&window](const QString &path) { return askChanged(window, path); };
    m_questions.deleted = [&window](const QString &path) { tellDeleted(window, path); };
    m_questions.saveOverChanged
        = [&window](const QString &path) { return askSaveOver(window, path); };

    connect(&files, &FileCommands::fileSynced, this,
        [this](const QString &path) { m_state.synced(path); });
    // Every save FileCommands makes asks this guard first; false stops the save.
    files.setSaveGuard([this](const QString &path) { return allowSave(path); });
    window.installEventFilter(this);
}

bool DiskWatch::eventFilter(QObject *watched, QEvent *event)
{
    // Checked once the activation is through, so that a question never
    // opens in the middle of it.
    if (event->type() == QEvent::ActivationChange && m_window.isActiveWindow())
        QTimer::singleShot(0, this, &DiskWatch::check);
    return QObject::eventFilter(watched, event);
}

void DiskWatch::check()
{
    if (m_asking || !watchesCurrentFile())
        return;
    const DiskChange change = m_state.unreportedChange();
    if (change == DiskChange::None)
        return;
    m_asking = true;
    // Marked as noticed before asking, so this state of the file is not reported again, whatever
    // the answer.
    m_state.noticed();
    const QString path = m_state.path();
    // A deletion always keeps the text; for a change it ends true when the user keeps theirs or
    // when reload() returns false.
    bool keep = true;
    if (change == DiskChange::Deleted)
        m_questions.deleted(path);
    else
        keep = m_questions.changed(path) == ChangedAnswer::KeepMine || !m_files.reload();
    // The text on screen no longer matches the file, so closing asks first.
    if (keep)
        m_files.markUnsaved();
    m_asking = false;
}

bool DiskWatch::allowSave(const QString &path)
{
    // Saves to another path, or while nothing is watched, go through without a question.
    if (path != m_state.path() || !watchesCurrentFile())
        return true;
    // Only Modified asks; a deleted file is written again without a question.
    return m_state.change() != DiskChange::Modified || m_questions.saveOverChanged(path);
}

bool DiskWatch::watchesCurrentFile() const
{
    // An empty path means no file has been synced yet.
    return !m_state.path().isEmpty() && m_state.path() == m_files.currentFile();
}

} // namespace zarvane
