#include "app/gui/mainwindow.h"

#include "actions/core/dialogstate.h"
#include "actions/core/palette.h"
#include "actions/dialogs/registry.h"
#include "actions/gui/actiondialog.h"
#include "actions/gui/palettewidget.h"
#include "app/core/windowfit.h"
#include "app/gui/actionedit.h"
#include "app/gui/actionspanel.h"
#include "app/gui/editingaids.h"
#include "app/gui/filecommands.h"
#include "app/gui/findbar.h"
#include "app/gui/fontdialog.h"
#include "app/gui/gotoline.h"
#include "completion/gui/calltips.h"
#include "completion/gui/completion.h"
#include "editor/gui/editorcommands.h"
#include "editor/gui/editorsettings.h"
#include "editor/gui/edittransaction.h"
#include "editor/gui/scripteditor.h"
#include "highlighter/gui/gmllexer.h"
#include "highlighter/gui/linerange.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QCloseEvent>
#include <QColorDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {
constexpr int kOuterWidth = 638;
constexpr int kOuterHeight = 460;

QRect fitOnPrimaryScreen(QSize outer)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? fitOnScreen(outer, screen->geometry(), screen->availableGeometry())
                  : QRect(QPoint(), outer);
}
} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(u"Form1"_s);
    setWindowTitle(u"Zarvane"_s);

    auto *central = new QWidget(this);
    auto *layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_script = new QsciScintilla(central);
    m_script->setObjectName(u"script"_s);
    m_script->setAccessibleName(u"Script"_s);
    m_script->setEolMode(QsciScintilla::EolUnix);
    configureEditor(*m_script);
    installGmlHighlighter(*m_script);
    installCallTips(ScriptEditor::of(*m_script));
    installCompletion(ScriptEditor::of(*m_script))
        ->setLineStartCheck(
            [script = m_script](long line) { return lineStartsInBlockComment(*script, line); });

    m_palette = new PaletteWidget(central);
    connect(m_palette, &PaletteWidget::iconClicked, this, &MainWindow::runPaletteAction);

    statusBar()->setObjectName(u"StatusBar"_s);
    statusBar()->setSizeGripEnabled(true);

    // The find and go-to bars come under the editor when first opened.
    auto *editorColumn = new QVBoxLayout;
    editorColumn->setSpacing(0);
    editorColumn->addWidget(m_script, 1);
    layout->addLayout(editorColumn, 1);
    // The settings the parts start from, read through one QSettings: each
    // one made looks for the settings files on disk.
    const QSettings settings;
    m_aids = new EditingAids(*this, *editorColumn, settings);
    layout->addWidget(m_palette);
    setCentralWidget(central);

    // The script read back as actions: Edit Action, and the panel beside
    // the editor.
    m_actionEditing = new ActionEditing(
        ScriptEditor::of(*m_script), [this](const QString &name) { return actionDialog(name); },
        this);
    m_actionsPanelItem = new QAction(u"&Actions"_s, this);
    m_actionsPanelItem->setObjectName(u"ActionsPanel1"_s);
    m_actionsPanelItem->setCheckable(true);
    connect(m_actionsPanelItem, &QAction::triggered, this, [this](bool on) {
        actionsPanel()->setVisible(on);
        ActionsPanel::remember(on);
    });
    // Shown or not as the user left it.
    if (ActionsPanel::shownLastTime(settings))
        actionsPanel()->setVisible(true);

    m_files = new FileCommands(*this, settings);

    // The native window is made now rather than at the first show, so that
    // where the platform knows the frame's size before the window is shown,
    // the first layout is already the final one, instead of everything
    // being laid out once for the outer size and again for the inner one.
    create();
    applyOuterSize();
}

MainWindow::~MainWindow() = default;

ActionsPanel *MainWindow::actionsPanel()
{
    if (m_actionsPanel)
        return m_actionsPanel;
    m_actionsPanel = new ActionsPanel(*m_script, this);
    // Where the window's remembered state puts it, if it was restored
    // before the panel was made; else beside the editor.
    if (!restoreDockWidget(m_actionsPanel))
        addDockWidget(Qt::LeftDockWidgetArea, m_actionsPanel);
    m_actionsPanel->hide();
    connect(m_actionsPanel->toggleViewAction(), &QAction::toggled, m_actionsPanelItem,
        &QAction::setChecked);
    connect(
        m_actionsPanel, &ActionsPanel::editRequested, m_actionEditing, &ActionEditing::editAtCaret);
    return m_actionsPanel;
}

void MainWindow::insertGeneratedCode(const QString &generated)
{
    // Straight into the editor: the system clipboard is never touched, so
    // whatever the user keeps there survives in every format.
    insertProgramText(ScriptEditor::of(*m_script), generated);
}

void MainWindow::runPaletteAction(const QString &iconName)
{
    runAction(iconName, OpeningFocus::AsTheAction);
}

void MainWindow::runActionFromKeyboard(const QString &iconName)
{
    runAction(iconName, OpeningFocus::FirstTextField);
}

void MainWindow::runAction(const QString &iconName, OpeningFocus focus)
{
    const PaletteIcon *icon = findPaletteIcon(iconName);
    if (!icon)
        return;
    switch (icon->action) {
    case PaletteAction::FixedText:
        insertGeneratedCode(icon->target);
        break;
    case PaletteAction::Dialog:
        if (ActionDialog *dialog = actionDialog(icon->target)) {
            if (const std::optional<QString> text = dialog->run(focus))
                insertGeneratedCode(*text);
        }
        break;
    case PaletteAction::Font:
        runFontAction();
        break;
    case PaletteAction::Message:
        showNoCodeMessage();
        break;
    }
    activateWindow();
    m_script->setFocus(Qt::OtherFocusReason);
}

ActionDialog *MainWindow::actionDialog(const QString &name)
{
    if (ActionDialog *dialog = m_dialogs.value(name))
        return dialog;
    const ActionDescriptor *action = findAction(name);
    if (!action || action->usesSystemDialog)
        return nullptr;
    auto *dialog = new ActionDialog(*action, *this, this);
    m_dialogs.insert(name, dialog);
    return dialog;
}

void MainWindow::runFontAction()
{
    const ActionDescriptor *action = findAction(u"FontDialog"_s);
    const std::optional<FontSpec> font = chooseFont(this);
    if (!action || !font)
        return;
    FieldValues values = firstUseValues(*action);
    values.setFont(u"font"_s, *font);
    values.setColor(u"color"_s, font->color);
    if (const std::optional<QString> text = acceptAction(*action, values))
        insertGeneratedCode(*text);
}

void MainWindow::showNoCodeMessage()
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf16(kNoCodeCaption),
        QString::fromUtf16(kNoCodeMessage), QMessageBox::Ok, this);
    box.setObjectName(u"NoCodeMessage"_s);
    box.exec();
}

QColorDialog *MainWindow::colorDialog()
{
    if (!m_colorDialog) {
        m_colorDialog = new QColorDialog(this);
        m_colorDialog->setObjectName(u"ColorDialog"_s);
    }
    return m_colorDialog;
}

std::optional<Rgb> MainWindow::chooseColor(QWidget *parent)
{
    QColorDialog *dialog = colorDialog();
    if (parent && dialog->parentWidget() != parent)
        dialog->setParent(parent, dialog->windowFlags());
    dialog->setCurrentColor(QColor::fromRgb(m_lastColor));
    const bool accepted = dialog->exec() == QDialog::Accepted;
    dialog->setParent(this, dialog->windowFlags());
    if (!accepted)
        return std::nullopt;
    const QColor chosen = dialog->selectedColor();
    m_lastColor = rgb(chosen.red(), chosen.green(), chosen.blue());
    return m_lastColor;
}

FontDialog *MainWindow::fontDialog()
{
    if (!m_fontDialog)
        m_fontDialog = new FontDialog(this);
    return m_fontDialog;
}

std::optional<FontSpec> MainWindow::chooseFont(QWidget *parent)
{
    return fontDialog()->choose(parent);
}

void MainWindow::changeEvent(QEvent *event)
{
    // Whenever the window becomes active again (start, after any dialog or
    // message box) the editor has the focus, so typing goes on at once.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_script->setFocus(Qt::ActiveWindowFocusReason);
    QMainWindow::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_files->queryClose())
        event->accept();
    else
        event->ignore();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_centred) {
        m_centred = true;
        applyOuterSize(); // now that the frame's size is known
        centreOnScreen();
    }
    m_script->setFocus(Qt::ActiveWindowFocusReason);
}

void MainWindow::applyOuterSize()
{
    // Outer size 638 by 460, and the outer height never below 460; the
    // width has no minimum. The frame is added by the window manager. On a
    // screen too small for that (a high scale factor, say) the window takes
    // the available area instead, so that no part of it is out of reach.
    const QSize frame = frameGeometry().size() - size();
    const QSize outer = fitOnPrimaryScreen(QSize(kOuterWidth, kOuterHeight)).size();
    setMinimumHeight(outer.height() - frame.height());
    resize(outer - frame);
}

void MainWindow::centreOnScreen()
{
    // Centred on the primary screen, kept inside its available area.
    move(fitOnPrimaryScreen(frameGeometry().size()).topLeft());
}

} // namespace zarvane
