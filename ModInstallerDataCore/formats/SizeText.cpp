/*
 * Formats a byte count by dividing by 1024 until the rounded number is below 1000.
 */
#include "ModInstallerDataCore/formats/SizeText.h"

#include "ModInstallerDataCore/platform/Error.h"

#include <QLocale>

#include <array>
#include <cmath>

namespace ModInstallerDataCore::Helpers
{
QString SizeSuffix(qint64 byteCount, int decimalPlaces)
{
    if (decimalPlaces < 0)
        throw Error("The number of decimal places is negative");

    // A 64-bit count ends in the exabytes.
    constexpr std::array Units = {"bytes", "KB", "MB", "GB", "TB", "PB", "EB"};
    // Converting first lets the lowest 64-bit value lose its sign without overflow.
    double value = std::abs(static_cast<double>(byteCount));
    size_t unit = 0;
    // Tests the number as rounded: with one place, 1023990 bytes are 999.99 KB, which would show
    // as 1000.0, so they become 1.0 MB.
    for (; QString::number(value, 'f', decimalPlaces).toDouble() >= 1000; ++unit)
        value /= 1024;
    return (byteCount < 0 ? "-" : "") + QLocale().toString(value, 'f', decimalPlaces) + ' ' + Units.at(unit);
}
} // namespace ModInstallerDataCore::Helpers
