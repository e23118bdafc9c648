#pragma once

#include <QDateTime>

#include <optional>

/// Times as savegame archives hold them: what the local clock showed, in steps of 100 ns since 0001-01-01 00:00.
namespace Ticks
{
qint64 Of(const QDateTime& time);

/// None for a text that is no number or no time of the years 1 to 9999.
std::optional<QDateTime> ToTime(const QString& text);
} // namespace Ticks
