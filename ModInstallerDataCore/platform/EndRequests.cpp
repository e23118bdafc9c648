#include "ModInstallerDataCore/platform/EndRequests.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

namespace
{
/// The signal handler's only work: one byte into a pipe that the event loop watches. Never closed.
std::array<int, 2> requestPipe = {-1, -1};

void OnSignal(int /*number*/)
{
    const int savedError = errno;
    const char byte = 0;
    // A full pipe already holds a request, and a second one asks for nothing more.
    [[maybe_unused]] const ssize_t written = ::write(requestPipe[1], &byte, 1);
    errno = savedError;
}

void CatchEndSignals()
{
    if (requestPipe[0] >= 0)
        return;
    if (::pipe2(requestPipe.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    // Whatever the UI thread or a worker was waiting for goes on waiting.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int number : {SIGTERM, SIGHUP})
        ::sigaction(number, &action, nullptr);
}
} // namespace

void Platform::OnEndRequested(QObject* receiver, std::function<void()> requested)
{
    CatchEndSignals();
    if (requestPipe[0] < 0)
        return;
    auto* notifier = new QSocketNotifier(requestPipe[0], QSocketNotifier::Read, receiver);
    QObject::connect(notifier, &QSocketNotifier::activated, receiver, [requested = std::move(requested)] {
        std::array<char, 64> bytes;
        while (::read(requestPipe[0], bytes.data(), bytes.size()) > 0)
            continue;
        requested();
    });
}
