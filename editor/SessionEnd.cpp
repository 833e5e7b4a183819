// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionEnd.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace lumora::editor {

namespace {

SessionEnd* g_instance = nullptr;
#ifdef Q_OS_UNIX
// The handler may only write to a descriptor: the number of the signal goes
// through this pair of sockets to the GUI thread.
int g_pipe[2] = { -1, -1 };

void onSignal(int signal)
{
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &number, 1);
}

constexpr int kSignals[] = { SIGTERM, SIGHUP };
#endif

} // namespace

SessionEnd::SessionEnd(QObject* parent)
    : QObject(parent)
{
    Q_ASSERT(!g_instance);
    g_instance = this;
#ifdef Q_OS_UNIX
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_pipe) != 0)
        return;
    ::fcntl(g_pipe[1], F_SETFL, O_NONBLOCK);
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SessionEnd::arrived);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int s : kSignals)
        ::sigaction(s, &action, nullptr);
#endif
}

SessionEnd::~SessionEnd()
{
#ifdef Q_OS_UNIX
    for (const int s : kSignals)
        ::signal(s, SIG_DFL);
    delete m_notifier;
    for (int& fd : g_pipe) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
#endif
    g_instance = nullptr;
}

SessionEnd* SessionEnd::instance()
{
    return g_instance;
}

void SessionEnd::arrived()
{
#ifdef Q_OS_UNIX
    unsigned char number = 0;
    if (::read(g_pipe[0], &number, 1) != 1)
        return;
    emit ending(number);
    // Leaves every event loop, a dialog's too: the window is not closed,
    // so nothing asks whether to save.
    QCoreApplication::exit(0);
#endif
}

} // namespace lumora::editor
