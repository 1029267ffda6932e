#include "app/gui/filequestions.h"

#include "app/core/filefilters.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

const QString kCaption = u"Zarvane"_s;

// The chosen name is used as entered (only Save As may add ".gml", see
// runSaveDialog). The dialogs never ask about replacing a file themselves:
// the file commands ask, except for the script's own file.
QFileDialog *makeDialog(QWidget &parent, const QString &name, QFileDialog::AcceptMode mode)
{
    auto *dialog = new QFileDialog(&parent);
    dialog->setObjectName(name);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(QFileDialog::AnyFile);
    return dialog;
}

// `start` is the name last chosen, or a folder to start in.
std::optional<QString> runDialog(QFileDialog *dialog, const QString &start)
{
    if (QFileInfo(start).isDir()) {
        dialog->setDirectory(start);
        dialog->selectFile(QString());
    } else if (!start.isEmpty()) {
        dialog->selectFile(start);
    }
    const int result = dialog->exec();
    // A name typed and confirmed with Return can leave the name field's
    // completion list standing over the main window once the dialog is gone.
    for (QCompleter *completer : dialog->findChildren<QCompleter *>())
        completer->popup()->hide();
    if (result != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    return dialog->selectedFiles().constFirst();
}

bool confirmReplace(QWidget &parent, const QString &path)
{
    QMessageBox box(QMessageBox::Warning, kCaption,
        u"%1 already exists. Replace it?"_s.arg(QFileInfo(path).fileName()),
        QMessageBox::Yes | QMessageBox::No, &parent);
    box.setObjectName(u"ConfirmReplace"_s);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

// Save As: a name typed without extension under the GML filter gets
// ".gml". Whether an existing file may be replaced is asked by the caller,
// which knows the script's own file.
std::optional<QString> runSaveDialog(QFileDialog *dialog, const QString &start)
{
    const std::optional<QString> typed = runDialog(dialog, start);
    if (!typed)
        return std::nullopt;
    return withScriptExtension(*typed, dialog->selectedNameFilter());
}

using PathQuestion = std::function<std::optional<QString>(const QString &)>;

// The dialog is made on its first use and kept for the next.
PathQuestion pathQuestion(QWidget &parent, std::function<QFileDialog *(QWidget &)> make,
    std::function<std::optional<QString>(QFileDialog *, const QString &)> run = runDialog)
{
    auto dialog = std::make_shared<QPointer<QFileDialog>>();
    return [&parent, make = std::move(make), run = std::move(run), dialog](const QString &start) {
        if (!*dialog)
            *dialog = make(parent);
        return run(*dialog, start);
    };
}

UnsavedAnswer askUnsaved(QWidget &parent, const QString &documentName)
{
    QMessageBox box(QMessageBox::Warning, kCaption, u"Save changes to %1?"_s.arg(documentName),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &parent);
    box.setObjectName(u"UnsavedChanges"_s);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return UnsavedAnswer::Save;
    case QMessageBox::Discard:
        return UnsavedAnswer::Discard;
    default:
        return UnsavedAnswer::Cancel;
    }
}

void showErrorBox(QWidget &parent, const QString &message, const QString &reason)
{
    QMessageBox box(QMessageBox::Critical, kCaption, message, QMessageBox::Ok, &parent);
    box.setObjectName(u"FileError"_s);
    box.setInformativeText(reason);
    box.exec();
}

} // namespace

FileQuestions dialogQuestions(QWidget &parent)
{
    FileQuestions questions;
    questions.openPath = pathQuestion(parent, [](QWidget &owner) {
        QFileDialog *dialog = makeDialog(owner, u"OpenDialog"_s, QFileDialog::AcceptOpen);
        dialog->setNameFilters(scriptNameFilters());
        return dialog;
    });
    questions.savePath = pathQuestion(
        parent,
        [](QWidget &owner) {
            QFileDialog *dialog = makeDialog(owner, u"SaveDialog"_s, QFileDialog::AcceptSave);
            dialog->setNameFilters(scriptNameFilters());
            return dialog;
        },
        runSaveDialog);
    questions.exportPath = pathQuestion(parent, [](QWidget &owner) {
        QFileDialog *dialog = makeDialog(owner, u"ExportDialog"_s, QFileDialog::AcceptSave);
        dialog->setWindowTitle(u"Export as HTML"_s);
        dialog->setNameFilters(htmlNameFilters());
        return dialog;
    });
    questions.unsavedChanges = [&parent](const QString &name) { return askUnsaved(parent, name); };
    questions.replaceExisting
        = [&parent](const QString &path) { return confirmReplace(parent, path); };
    questions.showNotice = [&parent](const QString &message) {
        QMessageBox box(QMessageBox::Information, kCaption, message, QMessageBox::Ok, &parent);
        box.setObjectName(u"FileNotice"_s);
        box.exec();
    };
    questions.showError = [&parent](const QString &message, const QString &reason) {
        showErrorBox(parent, message, reason);
    };
    return questions;
}

} // namespace zarvane
