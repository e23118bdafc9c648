#pragma once

#include "tests/support/TestClock.h"

#include <QElapsedTimer>
#include <QTimer>

/// While it lives, the window's clock follows real time on a day of the snow season, as a player's does in winter: the
/// snow falls and the background's pictures play, on 30 December. The window tests' clock otherwise stands still in
/// summer.
class LiveTime
{
public:
    explicit LiveTime(TestClock& time);
    ~LiveTime();
    LiveTime(const LiveTime&) = delete;
    LiveTime& operator=(const LiveTime&) = delete;

private:
    TestClock& time;
    const QDate usualDay;
    const Clock::Time startedAt;
    QElapsedTimer sinceStart;
    QTimer ticking;
};
