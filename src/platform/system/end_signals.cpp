/*
 * Turns the ending signals into a Qt signal. The handler writes a byte into one end of a socket
 * pair, and a QSocketNotifier on the other end runs onPipeReadable in the event loop, which drains
 * the bytes and emits systemEnding.
 */
#include "platform/system/end_signals.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace lukana::platform {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
int pipeEnds[2] = {-1, -1}; // written by the handler, read by the event loop

void onSignal(int) {
    // errno is kept so the interrupted code sees it unchanged. On the non-blocking socket a full
    // buffer only drops the byte, and one byte waiting is enough.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(pipeEnds[0], &byte, 1);
    errno = saved;
}

} // namespace

SystemEndWatcher::SystemEndWatcher(QObject* parent) : QObject(parent) {
    // Without the pair nothing is installed, not even the session connection, and the watcher
    // never emits.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pipeEnds) != 0)
        return;
    notifier_ = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { onPipeReadable(); });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls that the signal interrupts carry on.
    action.sa_flags = SA_RESTART;
    for (int s : kSignals)
        ::sigaction(s, &action, nullptr);
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager&) { emit systemEnding(); });
}

SystemEndWatcher::~SystemEndWatcher() {
    for (int s : kSignals)
        std::signal(s, SIG_DFL);
    delete notifier_;
    for (int& fd : pipeEnds) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

void SystemEndWatcher::onPipeReadable() {
    char bytes[16];
    // Draining every byte means several signals that arrive before the loop runs give a single
    // systemEnding.
    while (::read(pipeEnds[1], bytes, sizeof bytes) > 0) {
    }
    emit systemEnding();
}

} // namespace lukana::platform
