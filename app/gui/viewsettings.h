#pragma once

#include <QObject>

class QSettings;

class QsciScintilla;

namespace zarvane {

class View;

// The View menu's settings of the editor: line numbers in the gutter, left
// of the bookmarks, and the zoom (also changed by Ctrl+wheel). Both are
// remembered; a first start has no numbers and zoom 0.
class ViewSettings : public QObject {
    Q_OBJECT
public:
    static constexpr int kMinZoom = -10;
    static constexpr int kMaxZoom = 20;

    // The zoom and line numbers are read from `settings`.
    ViewSettings(QsciScintilla &script, const QSettings &settings);

    bool lineNumbers() const { return m_lineNumbers; }
    void setLineNumbers(bool on);
    int zoom() const;
    void zoomIn();
    void zoomOut();
    void resetZoom();

signals:
    void lineNumbersChanged(bool on);

private:
    View &view() const;
    void fitNumberMargin();
    void zoomChanged();

    QsciScintilla &m_script;
    bool m_lineNumbers = false;
};

// The bracket next to the caret and its partner are highlighted; one
// without a partner is shown in red.
void showMatchingBraces(QsciScintilla &script);

} // namespace zarvane
