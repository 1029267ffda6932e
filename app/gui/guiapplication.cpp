#include "app/gui/guiapplication.h"

#include "app/core/displaycheck.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace zarvane {

namespace {

// While Qt starts its platform: the line to print should it give up, and
// its other messages, held back until it is known whether they matter.
QByteArray g_failureLine;
QList<QByteArray> g_heldBack;

void startupMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", g_failureLine.constData());
        std::fflush(stderr);
        std::_Exit(1);
    }
    g_heldBack << qFormatLogMessage(type, context, text).toLocal8Bit();
}

[[noreturn]] void exitWithLine(const QString &line)
{
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::exit(1);
}

} // namespace

GuiApplication::GuiApplication(const StartOptions &options, const char *program)
{
    const DisplayEnvironment environment = currentDisplayEnvironment(options.platform);
    if (const QString missing = missingDisplayLine(environment); !missing.isEmpty())
        exitWithLine(missing);

    // Only the program's name and Qt's options reach Qt, so that a script's
    // name is never taken for one of them.
    m_arguments.emplace_back(program);
    for (const QString &argument : options.qtArguments)
        m_arguments.push_back(argument.toLocal8Bit());
    for (QByteArray &argument : m_arguments)
        m_argv.push_back(argument.data());
    m_argv.push_back(nullptr);
    m_argc = int(m_arguments.size());

    g_failureLine = failedDisplayLine(environment).toLocal8Bit();
    const QtMessageHandler previous = qInstallMessageHandler(startupMessageHandler);
    m_app = std::make_unique<QApplication>(m_argc, m_argv.data());
    qInstallMessageHandler(previous);
    for (const QByteArray &message : std::as_const(g_heldBack))
        std::fprintf(stderr, "%s\n", message.constData());
    g_heldBack.clear();
}

GuiApplication::~GuiApplication() = default;

} // namespace zarvane
