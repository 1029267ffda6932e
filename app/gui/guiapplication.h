#pragma once

#include "app/core/startoptions.h"

#include <QByteArray>

#include <memory>
#include <vector>

class QApplication;

namespace zarvane {

// The QApplication of the window, given only Qt's own options from the
// command line. Without a display it prints one line on standard error and
// ends the process with exit status 1, instead of Qt's abort.
class GuiApplication {
public:
    GuiApplication(const StartOptions &options, const char *program);
    ~GuiApplication();

    QApplication &app() const { return *m_app; }

private:
    std::vector<QByteArray> m_arguments;
    std::vector<char *> m_argv;
    int m_argc = 0;
    std::unique_ptr<QApplication> m_app;
};

} // namespace zarvane
