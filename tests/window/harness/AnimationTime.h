#pragma once

#include <QAnimationDriver>
#include <QTimer>

#include <chrono>
#include <optional>

/// While it lives, the animations of the windows (hovers, fades, scrolls) move on by a fixed step at every tick of a
/// timer, as often as Qt's own clock moves them, and a test can have them stand still at a moment to come. An animation
/// that a frame starts, such as the hover of a row that a scroll brings under the pointer, then starts at the same
/// point of the others in every window, and two windows show it alike after a step however slowly a busy machine
/// draws them, and whatever else the test does in between.
class AnimationTime : public QAnimationDriver
{
public:
    AnimationTime();
    ~AnimationTime() override;
    AnimationTime(const AnimationTime&) = delete;
    AnimationTime& operator=(const AnimationTime&) = delete;

    /// The animations go on for `span` from now at the most, then stand there until Release().
    void HoldAfter(std::chrono::milliseconds span);
    /// Waits until the animations have reached the moment that they are held at, and moves them to it.
    void AwaitHeld();
    /// They go on from where they stand.
    void Release() { heldAt.reset(); }

    qint64 elapsed() const override { return now - startedAt; }

protected:
    void start() override;

private:
    static constexpr std::chrono::milliseconds Step{16};

    void Tick();

    /// Milliseconds of the animations' time since this was made.
    qint64 now = 0;
    std::optional<qint64> heldAt;
    qint64 startedAt = 0;
    QTimer ticking;
};
