#pragma once

#include <QObject>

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
    explicit EditingAids(MainWindow &window);

    FindBar *findBar() const { return m_find; }
    GoToLineBar *goToLineBar() const { return m_goTo; }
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
    FindBar *m_find;
    GoToLineBar *m_goTo;
    StatusPosition *m_status;
    ViewSettings *m_view;
    ActionFinder *m_finder;
    QToolButton *m_findActionButton;
};

} // namespace zarvane
