#pragma once

#include "ModInstallerData/controller/async/Clock.h"

/// A date outside the snow season, and a time that stands still until a test moves it.
struct TestClock
{
    QDate Today{2024, 6, 15};
    Clock::Time Now{std::chrono::hours(1)};

    /// Follows this object, which must outlive it.
    Clock Source() const
    {
        return {.Today = [this] { return Today; }, .Now = [this] { return Now; }};
    }
};
