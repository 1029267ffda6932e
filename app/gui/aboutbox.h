#pragma once

class QWidget;

namespace zarvane {

// Help > "&About Zarvane": shows the About box modally.
void showAboutBox(QWidget *parent);

}  // namespace zarvane
