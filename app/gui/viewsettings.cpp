/*
 * Keeps the editor's line-number margin and zoom in step with the settings: the constructor reads
 * both, and later changes are written back. The margin's width is fitted again whenever numbers
 * are switched, the zoom changes or the line count changes. Zoom changes come back through
 * ScriptEditor's zoomed signal, so zoomIn and zoomOut only set the view's zoom, and zoomChanged
 * saves it.
 */
#include "app/gui/viewsettings.h"

#include "editor/gui/scripteditor.h"

#include <Qsci/qsciscintilla.h>

#include <QSettings>

namespace zarvane {

using namespace Qt::StringLiterals;

namespace {

constexpr int kNumberMargin = 0;
constexpr auto kLineNumbersKey = "view/lineNumbers";
constexpr auto kZoomKey = "view/zoom";

} // namespace

ViewSettings::ViewSettings(QsciScintilla &script, const QSettings &settings)
    : QObject(&script)
    , m_script(script)
{
    setObjectName(u"viewSettings"_s);
    m_script.setMarginType(kNumberMargin, QsciScintilla::NumberMargin);
    m_script.setMarginsBackgroundColor(m_script.palette().color(QPalette::Button));
    m_script.setMarginsForegroundColor(m_script.palette().color(QPalette::ButtonText));

    // A stored zoom outside kMinZoom..kMaxZoom is clamped: 35 becomes 20, and -15 becomes -10.
    const int zoom = std::clamp(settings.value(kZoomKey, 0).toInt(), kMinZoom, kMaxZoom);
    view().setZoom(zoom);
    setLineNumbers(settings.value(kLineNumbersKey, false).toBool());

    connect(&ScriptEditor::of(m_script), &ScriptEditor::zoomed, this, &ViewSettings::zoomChanged);
    connect(&m_script, &QsciScintilla::linesChanged, this, &ViewSettings::fitNumberMargin);
}

void ViewSettings::setLineNumbers(bool on)
{
    // The margin is fitted even when the value stays the same; the settings are written and the
    // signal is emitted only on a real change.
    const bool changed = on != m_lineNumbers;
    m_lineNumbers = on;
    m_script.setMarginLineNumbers(kNumberMargin, on);
    fitNumberMargin();
    if (changed) {
        QSettings().setValue(kLineNumbersKey, on);
        emit lineNumbersChanged(on);
    }
}

View &ViewSettings::view() const
{
    return ScriptEditor::of(m_script).view();
}

int ViewSettings::zoom() const
{
    return view().zoom();
}

void ViewSettings::zoomIn()
{
    view().setZoom(std::min(zoom() + 1, kMaxZoom));
}

void ViewSettings::zoomOut()
{
    view().setZoom(std::max(zoom() - 1, kMinZoom));
}

void ViewSettings::resetZoom()
{
    view().setZoom(0);
}

void ViewSettings::zoomChanged()
{
    // Every zoom change, from these methods or from elsewhere, arrives here, so the value is saved
    // in one place.
    QSettings().setValue(kZoomKey, zoom());
    fitNumberMargin();
}

void ViewSettings::fitNumberMargin()
{
    // With numbers off, the margin shrinks to zero width instead of being hidden.
    if (!m_lineNumbers) {
        m_script.setMarginWidth(kNumberMargin, 0);
        return;
    }
    // Wide enough for the last line's number (at least two digits) at the
    // current zoom, with a little room on both sides.
    const QByteArray digits(std::max(2, int(QByteArray::number(m_script.lines()).size())), '9');
    // The width is measured on a run of nines: 1234 lines gives "9999", and 5 lines still gives
    // "99".
    const int width = view().lineNumberWidth(digits);
    m_script.setMarginWidth(kNumberMargin, int(width) + 8);
}

void showMatchingBraces(QsciScintilla &script)
{
    script.setBraceMatching(QsciScintilla::SloppyBraceMatch);
    script.setMatchedBraceBackgroundColor(QColor(0xb4, 0xd7, 0xff));
    script.setMatchedBraceForegroundColor(script.palette().color(QPalette::WindowText));
    script.setUnmatchedBraceBackgroundColor(QColor(0xff, 0xd0, 0xd0));
    script.setUnmatchedBraceForegroundColor(QColor(0xc0, 0x00, 0x00));
}

} // namespace zarvane
