#pragma once

#include "ModInstallerData/controller/backgrounds/Screen.h"

#include <QTimer>

/// Calls an animation's update at its pace while the screen is watched, and otherwise only now and then.
class AnimationTimer
{
public:
    /// `screen` must outlive the timer.
    void Start(const Screen& screen, std::chrono::milliseconds pace, std::function<void()> update)
    {
        timer.setTimerType(Qt::PreciseTimer);
        timer.callOnTimeout([this, &screen, pace, update = std::move(update)] {
            if (const auto wanted = screen.IsWatched() ? pace : RestingPace; wanted != timer.intervalAsDuration())
                timer.setInterval(wanted);
            update();
        });
        timer.start(pace);
    }

    void Stop() { timer.stop(); }

private:
    static constexpr std::chrono::milliseconds RestingPace{250};

    QTimer timer;
};
