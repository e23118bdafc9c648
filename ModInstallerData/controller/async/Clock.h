#pragma once

#include <QDate>

#include <chrono>
#include <functional>

/// Where the seasons and the animations take the date and the time from, so that a test can hand in its own.
struct Clock
{
    using Time = std::chrono::steady_clock::time_point;

    std::function<QDate()> Today = [] { return QDate::currentDate(); };
    std::function<Time()> Now = std::chrono::steady_clock::now;
};
