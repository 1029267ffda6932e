#pragma once

#include "actions/gui/actionhost.h"

#include <QHash>
#include <QMainWindow>

class QColorDialog;
class QsciScintilla;

namespace zarvane {

class ActionDialog;
class ActionEditing;
class ActionsPanel;
class EditingAids;
class FileCommands;
class FontDialog;
class PaletteWidget;
enum class OpeningFocus : quint8;

// The main window `Form1`: the editor `script`, the action palette
// `PageControl1` at the right edge and the status bar. Every action ends in
// insertGeneratedCode(), which writes its text at the editor's caret.
class MainWindow : public QMainWindow, public ActionHost {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    QsciScintilla *editor() const { return m_script; }
    PaletteWidget *palette() const { return m_palette; }
    FileCommands *fileCommands() const { return m_files; }
    EditingAids *editingAids() const { return m_aids; }
    ActionEditing *actionEditing() const { return m_actionEditing; }
    // The panel is made when first shown or asked for: it is off by default,
    // and a dock in the window costs a good part of its start-up.
    ActionsPanel *actionsPanel();
    // View > "Actions", which shows and hides the panel.
    QAction *actionsPanelItem() const { return m_actionsPanelItem; }

    // A window given its saved place before it is first shown keeps that
    // place instead of taking the first start's size and centre.
    void keepRestoredPlace() { m_centred = true; }

    // InsertCode: the text an action built, at the caret in place of any
    // selection, as one undo step.
    void insertGeneratedCode(const QString &generated);

    // A palette icon's click: open its dialog, write its text, or the like.
    // An action chosen from the keyboard opens its dialog with the first
    // text field ready for typing.
    void runPaletteAction(const QString &iconName);
    void runActionFromKeyboard(const QString &iconName);

    // The action dialog of that name, created on its first use and kept.
    ActionDialog *actionDialog(const QString &name);

    // The window's one colour and font dialogs.
    QColorDialog *colorDialog();
    FontDialog *fontDialog();

    // ActionHost
    std::optional<Rgb> chooseColor(QWidget *parent) override;
    std::optional<FontSpec> chooseFont(QWidget *parent) override;

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void runAction(const QString &iconName, OpeningFocus focus);
    void runFontAction();
    void showNoCodeMessage();
    void applyOuterSize();
    void centreOnScreen();

    QsciScintilla *m_script = nullptr;
    PaletteWidget *m_palette = nullptr;
    FileCommands *m_files = nullptr;
    EditingAids *m_aids = nullptr;
    ActionEditing *m_actionEditing = nullptr;
    ActionsPanel *m_actionsPanel = nullptr;
    QAction *m_actionsPanelItem = nullptr;
    QHash<QString, ActionDialog *> m_dialogs;
    QColorDialog *m_colorDialog = nullptr;
    Rgb m_lastColor = 0;
    FontDialog *m_fontDialog = nullptr;
    bool m_centred = false;
};

} // namespace zarvane
