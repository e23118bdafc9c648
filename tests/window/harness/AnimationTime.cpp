/*
 * Replaces Qt's animation clock with one that a timer moves on by a fixed step and that can stop
 * at a chosen moment, where AwaitHeld waits for it.
 */
#include "tests/window/harness/AnimationTime.h"

#include "ModInstallerDataCore/platform/Error.h"

#include <QtTest/QTest>

AnimationTime::AnimationTime()
{
    ticking.setTimerType(Qt::PreciseTimer);
    ticking.callOnTimeout([this] { Tick(); });
    // Also while no animation runs, so that a moment to come comes.
    ticking.start(Step);
    install();
}

AnimationTime::~AnimationTime()
{
    uninstall();
}

void AnimationTime::HoldAfter(std::chrono::milliseconds span)
{
    heldAt = now + span.count();
}

void AnimationTime::AwaitHeld()
{
    if (!heldAt)
        return;
    if (!QTest::qWaitFor([this] { return now == *heldAt; }, 60'000))
        throw Error("The animations do not reach the moment that they are held at");
    if (isRunning())
        advance();
}

void AnimationTime::start()
{
    startedAt = now;
    QAnimationDriver::start();
}

void AnimationTime::Tick()
{
    // The minimum lands exactly on the held moment, as the equality in AwaitHeld requires; a full
    // step could jump past it.
    now = heldAt ? std::min(now + Step.count(), *heldAt) : now + Step.count();
    if (isRunning())
        advance();
}
