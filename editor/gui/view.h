#pragma once

#include <QColor>
#include <QPoint>
#include <QtGlobal>

class QsciScintilla;

namespace zarvane {

// A selection by its two ends, byte positions: where it began and where the
// caret is. Equal ends are a caret without a selection.
struct Selection {
    long anchor = 0;
    long caret = 0;
    long start() const { return std::min(anchor, caret); }
    long end() const { return std::max(anchor, caret); }
    friend bool operator==(const Selection &, const Selection &) = default;
};

// How an indicator draws the ranges it marks.
struct IndicatorLook {
    enum class Shape { RoundBox, Squiggle, Dots };
    Shape shape = Shape::RoundBox;
    QColor color;
    int alpha = 30; // of the box's inside, 0 to 255
    int outlineAlpha = 50;
    bool underText = false;
};

// What one editor shows of its document: the caret and the selection
// (column blocks included), scrolling, indicators, the zoom and where text
// lands on screen.
class View {
public:
    explicit View(QsciScintilla &widget)
        : m_widget(widget)
    {
    }

    long caret() const;
    long anchor() const;
    Selection selection() const;
    // Selects from `anchor` to `caret` and scrolls the caret into view.
    void select(Selection selection);
    // How far the caret stands beyond its line's end, in blanks.
    long caretVirtualSpace() const;

    // A column selection that spans several rows or some columns.
    bool hasColumnBlock() const;
    // Over such a selection, clears the block and leaves an empty caret at
    // its top-left corner, so that what is inserted next lands there rather
    // than on the row where the caret ended. False, changing nothing, for
    // any other selection.
    bool collapseColumnBlock();

    // The point of a position in the editor's viewport, at the top of its
    // line; the height of a line.
    QPoint pointOf(long position) const;
    int lineHeight(int line) const;
    // The width of text drawn in the line numbers' style.
    int lineNumberWidth(const QByteArray &text) const;

    int firstVisibleLine() const;
    void setFirstVisibleLine(int line);
    int linesOnScreen() const;
    // Brings the line into view, not at the very edge.
    void showLine(int line);
    // Scrolls so that the range from `secondary` to `primary` shows, the
    // primary end first.
    void showRange(long primary, long secondary);

    void defineIndicator(int indicator, const IndicatorLook &look);
    void fillIndicator(int indicator, long start, long length);
    void clearIndicator(int indicator, long start, long length);

    int zoom() const;
    void setZoom(int zoom);

    // How many runs of text the editor keeps measured.
    int positionCache() const;
    void setPositionCache(int entries);

private:
    QsciScintilla &m_widget;
};

} // namespace zarvane
