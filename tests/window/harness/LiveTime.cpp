/*
 * Sets the test clock to a winter day and moves its time on with real time while the event loop
 * runs; the destructor restores the day but not the time.
 */
#include "tests/window/harness/LiveTime.h"

LiveTime::LiveTime(TestClock& time) : time(time), usualDay(time.Today), startedAt(time.Now)
{
    time.Today = QDate(2026, 12, 30);
    sinceStart.start();
    ticking.callOnTimeout([this] { this->time.Now = startedAt + std::chrono::milliseconds(sinceStart.elapsed()); });
    ticking.start(5);
}

LiveTime::~LiveTime()
{
    time.Today = usualDay;
}
