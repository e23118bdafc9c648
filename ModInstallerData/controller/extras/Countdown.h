#pragma once

#include "ModInstallerData/controller/async/Clock.h"

#include <QString>

/// The hidden countdown of 108 minutes and 30 seconds.
struct Countdown
{
    static constexpr int StartSeconds = 6510;
    static constexpr qsizetype TriggerLength = 15;

    static Countdown After(Clock::Time::duration elapsed)
    {
        return {StartSeconds - static_cast<int>(std::chrono::round<std::chrono::seconds>(elapsed).count())};
    }

    /// Minutes and seconds, as "108 00". The seconds move only in the last four minutes.
    QString Display() const
    {
        const int shown = std::max(Seconds, 0);
        return QString::asprintf("%03d %02d", shown / 60, shown < 240 ? shown % 60 : 0);
    }

    bool IsUrgent() const { return Seconds < 60; }
    /// Five seconds of grace follow the zero.
    bool HasRunOut() const { return Seconds <= -5; }

    int Seconds;
};
