#pragma once

#include <QFrame>
#include <QTextLayout>

#include <memory>
#include <optional>
#include <vector>

class QScrollBar;

namespace zarvane {

// Whether action dialogs show their preview strip (View > "Preview in
// Dialogs"); on unless the user turned it off. Remembered.
bool previewInDialogs();
void setPreviewInDialogs(bool on);

// A read-only strip under an action dialog's buttons: the GML that OK would
// write for the values the dialog holds now, coloured like the editor. It
// never takes the focus, so the dialog's tab order is what it was.
//
// It draws each line with its own QTextLayout, as a text document would,
// but without a document, a text control or an editing cursor: every dialog
// has one, and a text editor widget made each dialog's first opening much
// slower for text that is only ever looked at. Lines longer or more than the
// strip shows scroll; the scroll bars are made when first needed, and sit
// where a scroll area puts them.
class PreviewStrip : public QFrame {
    Q_OBJECT
public:
    explicit PreviewStrip(QWidget *parent = nullptr);
    ~PreviewStrip() override;

    // nullopt: OK would write nothing.
    void showText(const std::optional<QString> &text);

    // The text shown, its lines joined by "\n".
    QString toPlainText() const;
    int lineCount() const { return int(m_lines.size()); }
    QString lineText(int line) const;
    // The tokens of `line` in order, each with the format it is drawn in
    // (an empty format where the editor draws the token plain).
    QList<QTextLayout::FormatRange> lineFormats(int line) const;

    // The scroll bar of that direction, while it is shown; nullptr else.
    QScrollBar *scrollBar(Qt::Orientation direction) const;

    // Its width follows the dialog's; only its height is its own.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void layOutLines();
    void placeScrollBars();
    QScrollBar *makeBar(Qt::Orientation direction);

    QScrollBar *m_hbar = nullptr;
    QScrollBar *m_vbar = nullptr;
    QRect m_view; // where the text shows: inside the frame, beside the bars
    QRect m_corner; // between the two bars when both show

    std::vector<std::unique_ptr<QTextLayout>> m_lines;
    QSize m_textSize; // of all lines with the margins around them
};

} // namespace zarvane
