#pragma once

#include <QObject>

class QSettings;

class QBoxLayout;
class QMenu;
class QToolButton;
class QsciScintilla;

namespace zarvane {

class ActionFinder;
class FindBar;
class GoToLineBar;
class MainWindow;
class StatusPosition;
class ViewSettings;

// What the editor offers beyond its keystroke table: the find bar, "Go to
// Line", the caret's place in the status bar, the View menu's settings,
// bracket highlighting, "Toggle Line Comment" and "Find Action". Their
// keys are menu short-cuts on keys the keystroke table leaves free.
class EditingAids : public QObject {
    Q_OBJECT
public:
    // The find and go-to bars go into `barColumn`, under the editor, when
    // they are first needed: most sessions never open them, so start-up
    // does not build them.
    // The view settings are read from `settings`.
    EditingAids(MainWindow &window, QBoxLayout &barColumn, const QSettings &settings);

    FindBar *findBar();
    GoToLineBar *goToLineBar();
    StatusPosition *statusPosition() const { return m_status; }
    ViewSettings *viewSettings() const { return m_view; }
    ActionFinder *actionFinder() const { return m_finder; }
    // The small search button above the palette.
    QToolButton *findActionButton() const { return m_findActionButton; }

    void findAction();

    // Menu items: the Edit menu's find, replace, go-to and comment items,
    // the View menu, and the editor's context menu item.
    void addEditItems(QMenu *edit);
    void fillViewMenu(QMenu *view);
    void addContextItems(QMenu *popup);

private:
    MainWindow &m_window;
    QsciScintilla &m_script;
    QBoxLayout &m_barColumn;
    FindBar *m_find = nullptr;
    GoToLineBar *m_goTo = nullptr;
    StatusPosition *m_status;
    ViewSettings *m_view;
    ActionFinder *m_finder;
    QToolButton *m_findActionButton;
};

} // namespace zarvane
