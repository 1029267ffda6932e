// The anchor of the whole-process start-up measurement (startup_process.sh):
// a program that only shows the bare QScintilla window. With
// ZARVANE_REPORT_FIRST_PAINT set it writes "painted" to standard output once
// its first frame is drawn, as Zarvane does.

#include "bench/barewindow.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace {

class FirstPaint : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // After the frame has been handed to the display.
            QTimer::singleShot(0, [] {
                std::puts("painted");
                std::fflush(stdout);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    zarvane::bench::BareWindow window;
    if (!qEnvironmentVariableIsEmpty("ZARVANE_REPORT_FIRST_PAINT"))
        window.installEventFilter(new FirstPaint(&window));
    window.show();
    return QApplication::exec();
}
