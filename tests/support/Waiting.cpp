/*
 * Checks a condition again and again, running an event loop for ten milliseconds in between so
 * that sockets, timers and queued calls go on.
 */
#include "tests/support/Waiting.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

bool WaitUntil(const std::function<bool()>& condition)
{
    using namespace std::chrono_literals;
    for (const QDeadlineTimer deadline(1min); !condition();)
    {
        if (deadline.hasExpired())
            return false;
        QEventLoop pause;
        QTimer::singleShot(10ms, &pause, &QEventLoop::quit);
        pause.exec();
    }
    return true;
}
