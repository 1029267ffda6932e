#pragma once

#include <QAbstractScrollArea>
#include <QTextLayout>

#include <memory>
#include <optional>
#include <vector>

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
// strip shows scroll.
class PreviewStrip : public QAbstractScrollArea {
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

    // Its width follows the dialog's; only its height is its own.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void layOutLines();
    void updateScrollBars();

    std::vector<std::unique_ptr<QTextLayout>> m_lines;
    QSize m_textSize; // of all lines with the margins around them
};

} // namespace zarvane
