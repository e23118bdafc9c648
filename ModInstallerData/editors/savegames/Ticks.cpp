/*
 * Converts between QDateTime and a count of 100 ns steps of local wall-clock time by splitting the
 * count into whole days since 0001-01-01 and the time within the day.
 */
#include "ModInstallerData/editors/savegames/Ticks.h"

namespace
{
constexpr qint64 TicksPerMillisecond = 10'000;
constexpr qint64 TicksPerDay = TicksPerMillisecond * 1000 * 60 * 60 * 24;
constexpr int LastYear = 9999;

QDate FirstDay()
{
    return {1, 1, 1};
}
} // namespace

qint64 Ticks::Of(const QDateTime& time)
{
    const QDateTime local = time.toLocalTime();
    return FirstDay().daysTo(local.date()) * TicksPerDay + local.time().msecsSinceStartOfDay() * TicksPerMillisecond;
}

std::optional<QDateTime> Ticks::ToTime(const QString& text)
{
    bool isNumber = false;
    const qint64 ticks = text.toLongLong(&isNumber);
    const QDate day = FirstDay().addDays(ticks / TicksPerDay);
    if (!isNumber || ticks < 0 || day.year() > LastYear)
        return std::nullopt;

    // The remainder is less than a day, so at most 86,399,999 ms, which fits an int. Anything
    // finer than a millisecond is dropped.
    const QTime clock = QTime::fromMSecsSinceStartOfDay(static_cast<int>(ticks % TicksPerDay / TicksPerMillisecond));
    const QDateTime time(day, clock);
    // A snapshot from another time zone may name the hour that this one skips in spring.
    return time.isValid() ? time : QDateTime(day, clock, Qt::OffsetFromUTC, day.startOfDay().offsetFromUtc());
}
