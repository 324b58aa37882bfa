// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExitSignals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// The signal handler only writes a byte to the first socket; a notifier on the second wakes the
// event loop, where the real handler may do work that is forbidden inside a signal handler.
int s_fds[2] = { -1, -1 };

void OnSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(s_fds[0], &byte, 1);
    errno = saved;
}
} // namespace

void InstallExitSignals(QObject* context, std::function<void()> handler)
{
    if (s_fds[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, s_fds) != 0)
        return;
    auto* notifier = new QSocketNotifier(s_fds[1], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [handler = std::move(handler)] {
        char buffer[16];
        // Non-blocking, so the loop ends once the socket is empty; signals that piled up give one
        // handler call.
        while (::read(s_fds[1], buffer, sizeof buffer) > 0) { }
        handler();
    });
    struct sigaction sa = {};
    sa.sa_handler = &OnSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : { SIGTERM, SIGHUP, SIGINT })
        ::sigaction(sig, &sa, nullptr);
}
