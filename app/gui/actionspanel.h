#pragma once

#include <QDockWidget>
#include <QTimer>

class QSettings;

class QModelIndex;
class QTreeView;
class QsciScintilla;

namespace zarvane {

struct TextChange;

class ActionListModel;

// View > "Actions": the script as the list of its recognised actions, with
// the lines between them as code rows, in a dock beside the editor. The row
// of the caret's line is the current one; a click puts the caret on the
// row's line; a double click or Enter on an action
// edits it. It follows the script's edits, but only while it is shown, and
// only after a short pause in typing: then it reads again just the edited
// lines with a margin around them.
class ActionsPanel : public QDockWidget {
    Q_OBJECT
public:
    static constexpr int kPauseMs = 300;

    // Made hidden; the window shows it.
    explicit ActionsPanel(QsciScintilla &script, QWidget *parent = nullptr);

    // Whether the user left the panel shown; off at first start. Only the
    // user's choices are remembered: the menu item and the panel's close
    // button, not the hiding of the window as it closes.
    static bool shownLastTime(const QSettings &settings);
    static void remember(bool shown);

    // The list is made when the panel is first shown: it is off by default.
    QTreeView *view();
    ActionListModel *model() const { return m_model; }

    // Reads what changed now rather than after the pause.
    void readNow();

    void setVisible(bool visible) override;

signals:
    // The caret is on an action's line and the user asked to edit it.
    void editRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void noteChange(const TextChange &change);
    void shown(bool visible);
    void readAll();
    void readChanges();
    void followCaret(int line);
    int currentLine() const;
    void goTo(const QModelIndex &index);
    void edit(const QModelIndex &index);
    void keepPlace(const std::function<void()> &change);

    QsciScintilla &m_script;
    ActionListModel *m_model;
    QTreeView *m_view = nullptr;
    QTimer m_pause;
    bool m_stale = true; // the rows do not follow the text; read it all when shown
};

} // namespace zarvane
