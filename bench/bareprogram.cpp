// The anchor of the whole-process start-up measurement (startup_process.sh):
// a program that only shows the bare QScintilla window. With
// ZARVANE_REPORT_FIRST_PAINT set it writes "painted" to standard output once
// its first frame is drawn, as Zarvane does.

#include "bench/barewindow.h"
#include "common/firstpaint.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    zarvane::bench::BareWindow window;
    zarvane::reportFirstPaint(window);
    window.show();
    return QApplication::exec();
}
