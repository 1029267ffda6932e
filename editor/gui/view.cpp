/*
 * Implements View by forwarding each query and command to the widget as Scintilla messages,
 * narrowing Scintilla's long results to the int or long that the View interface uses. It keeps no
 * state beyond the widget reference, so every result is read fresh from the widget and shows what
 * the widget currently holds.
 */
#include "editor/gui/view.h"

#include <Qsci/qsciscintilla.h>

#include <algorithm>

namespace zarvane {

namespace {
using Sci = QsciScintillaBase;
} // namespace

long View::caret() const
{
    return m_widget.SendScintilla(Sci::SCI_GETCURRENTPOS);
}

long View::anchor() const
{
    return m_widget.SendScintilla(Sci::SCI_GETANCHOR);
}

Selection View::selection() const
{
    return { anchor(), caret() };
}

void View::select(Selection selection)
{
    m_widget.SendScintilla(Sci::SCI_SETSEL, selection.anchor, selection.caret);
}

long View::caretVirtualSpace() const
{
    // With several selections, as in a column block, the virtual space reported is the main
    // selection's caret's.
    const long main = m_widget.SendScintilla(Sci::SCI_GETMAINSELECTION);
    return m_widget.SendScintilla(Sci::SCI_GETSELECTIONNCARETVIRTUALSPACE, main);
}

bool View::hasColumnBlock() const
{
    // A rectangular selection with a single empty row is only a caret in rectangle mode, so it
    // counts as a block only with more than one row or some selected width.
    return m_widget.SendScintilla(Sci::SCI_SELECTIONISRECTANGLE) != 0
        && (m_widget.SendScintilla(Sci::SCI_GETSELECTIONS) > 1
            || m_widget.SendScintilla(Sci::SCI_GETSELECTIONEMPTY) == 0);
}

bool View::collapseColumnBlock()
{
    if (!hasColumnBlock())
        return false;
    // The block's rows run from top to bottom in one direction or the
    // other; the corner is the earliest start among them.
    const auto rowStart = [this](long n) {
        return std::min(m_widget.SendScintilla(Sci::SCI_GETSELECTIONNANCHOR, n),
            m_widget.SendScintilla(Sci::SCI_GETSELECTIONNCARET, n));
    };
    const long rows = m_widget.SendScintilla(Sci::SCI_GETSELECTIONS);
    long corner = rowStart(0);
    // Example: rows at lines starting at positions 100 and 120, each selected from column 8 back
    // to column 4, give row starts 104 and 124, so the corner is 104.
    for (long n = 1; n < rows; ++n)
        corner = std::min(corner, rowStart(n));
    // Clearing the rows leaves everything before the corner where it was.
    m_widget.SendScintilla(Sci::SCI_REPLACESEL, 0UL, "");
    // Setting one empty selection also drops the rectangle's other rows, leaving a single caret at
    // the corner.
    m_widget.SendScintilla(Sci::SCI_SETEMPTYSELECTION, corner);
    return true;
}

QPoint View::pointOf(long position) const
{
    // Scintilla ignores the first argument of both messages, hence 0; the results are in viewport
    // pixels.
    return { int(m_widget.SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, position)),
        int(m_widget.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, position)) };
}

int View::lineHeight(int line) const
{
    return int(m_widget.SendScintilla(Sci::SCI_TEXTHEIGHT, long(line)));
}

int View::lineNumberWidth(const QByteArray &text) const
{
    // Measuring in the line-number style makes the width match what the margin draws; constData()
    // supplies the NUL-terminated string the message expects.
    return int(m_widget.SendScintilla(Sci::SCI_TEXTWIDTH, Sci::STYLE_LINENUMBER, text.constData()));
}

int View::firstVisibleLine() const
{
    return int(m_widget.SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE));
}

void View::setFirstVisibleLine(int line)
{
    m_widget.SendScintilla(Sci::SCI_SETFIRSTVISIBLELINE, long(line));
}

int View::linesOnScreen() const
{
    return int(m_widget.SendScintilla(Sci::SCI_LINESONSCREEN));
}

void View::showLine(int line)
{
    // Besides scrolling by the widget's visible policy, this expands any fold that hides the line.
    m_widget.SendScintilla(Sci::SCI_ENSUREVISIBLEENFORCEPOLICY, long(line));
}

void View::showRange(long primary, long secondary)
{
    // Scintilla takes the secondary end first and the primary second, the reverse of this method's
    // parameters.
    m_widget.SendScintilla(Sci::SCI_SCROLLRANGE, secondary, primary);
}

void View::defineIndicator(int indicator, const IndicatorLook &look)
{
    const long style = look.shape == IndicatorLook::Shape::Squiggle ? Sci::INDIC_SQUIGGLE
        : look.shape == IndicatorLook::Shape::Dots                  ? Sci::INDIC_DOTS
                                                                    : Sci::INDIC_ROUNDBOX;
    m_widget.SendScintilla(Sci::SCI_INDICSETSTYLE, long(indicator), style);
    m_widget.SendScintilla(Sci::SCI_INDICSETFORE, long(indicator), look.color);
    m_widget.SendScintilla(Sci::SCI_INDICSETALPHA, long(indicator), long(look.alpha));
    m_widget.SendScintilla(Sci::SCI_INDICSETOUTLINEALPHA, long(indicator), long(look.outlineAlpha));
    m_widget.SendScintilla(Sci::SCI_INDICSETUNDER, long(indicator), long(look.underText));
}

void View::fillIndicator(int indicator, long start, long length)
{
    // Filling and clearing both act on the current indicator, so it is set before each fill,
    // whatever the last call chose.
    m_widget.SendScintilla(Sci::SCI_SETINDICATORCURRENT, long(indicator));
    m_widget.SendScintilla(Sci::SCI_INDICATORFILLRANGE, start, length);
}

void View::clearIndicator(int indicator, long start, long length)
{
    m_widget.SendScintilla(Sci::SCI_SETINDICATORCURRENT, long(indicator));
    m_widget.SendScintilla(Sci::SCI_INDICATORCLEARRANGE, start, length);
}

int View::zoom() const
{
    return int(m_widget.SendScintilla(Sci::SCI_GETZOOM));
}

void View::setZoom(int zoom)
{
    m_widget.SendScintilla(Sci::SCI_SETZOOM, long(zoom));
}

int View::positionCache() const
{
    return int(m_widget.SendScintilla(Sci::SCI_GETPOSITIONCACHE));
}

void View::setPositionCache(int entries)
{
    m_widget.SendScintilla(Sci::SCI_SETPOSITIONCACHE, long(entries));
}

} // namespace zarvane
