/*
 * When the environment variable is set, an event filter owned by the window waits for its first
 * paint event and then prints "painted" to standard output.
 */
#include "common/firstpaint.h"

#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdio>

namespace zarvane {

namespace {

class FirstPaintReport : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // The frame is handed to the display when the paint is over.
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

void reportFirstPaint(QObject &window)
{
    if (!qEnvironmentVariableIsEmpty("ZARVANE_REPORT_FIRST_PAINT"))
        window.installEventFilter(new FirstPaintReport(&window));
}

} // namespace zarvane
