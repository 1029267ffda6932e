#pragma once

#include <QDialog>

class QWidget;

namespace zarvane {

// Help > "&About Zarvane": shows the About box modally. The box is created
// on first use as a child of `parent` and kept, like every form.
void showAboutBox(QWidget *parent);

// The About box `AboutBox`: a fixed 298 by 176 black client area holding
// `Panel1` with the logo `ProgramIcon`, the label `Version` and the maker's
// line. Only the title bar's close button closes it. Each time it becomes
// active it is centred on the screen.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;

private:
    void centreOnScreen();
};

} // namespace zarvane
