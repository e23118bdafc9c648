/*
 * Measures the gaps between a window's frames by asking for a new frame whenever the event loop is
 * free. Each swapped frame closes one gap and opens the next, and both getters also count the gap
 * still open, so a window that has stopped drawing shows up too.
 */
#include "tests/window/harness/FrameGaps.h"

#include "ModInstallerDataCore/platform/Processes.h"

#include <QQuickWindow>

#include <algorithm>

using std::chrono::duration_cast;
using std::chrono::milliseconds;

FrameGaps::FrameGaps(QQuickWindow& window) : waitedAtLastFrame(Platform::TimeWaitedForAProcessor())
{
    sinceLastFrame.start();
    // The software renderer draws on the window's own thread, which is this one, so the thread's account covers the
    // drawing too.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &watch, [this] {
        // Must come before the restart and the new account below, as it reckons from the old
        // values of both.
        longestHeld = std::max(longestHeld, HeldSinceLastFrame());
        longest = std::max(longest, sinceLastFrame.restart());
        waitedAtLastFrame = Platform::TimeWaitedForAProcessor();
        ++frames;
    });
    QObject::connect(&asking, &QTimer::timeout, &window, &QQuickWindow::update);
    asking.start(0);
}

qint64 FrameGaps::Longest() const
{
    return std::max(longest, sinceLastFrame.elapsed());
}

qint64 FrameGaps::LongestHeld() const
{
    return std::max(longestHeld, HeldSinceLastFrame());
}

qint64 FrameGaps::HeldSinceLastFrame() const
{
    const milliseconds waited = duration_cast<milliseconds>(Platform::TimeWaitedForAProcessor() - waitedAtLastFrame);
    // With 50 ms gone by and 30 ms of them spent waiting for a processor, 20 ms remain. The two
    // clocks are read separately, so a difference below zero counts as none.
    return std::max<qint64>(0, sinceLastFrame.elapsed() - waited.count());
}
