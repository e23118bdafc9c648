/*
 * Decodes hexadecimal digits into a decimal float, a UTF-8 text or a byte-swapped number. The two
 * numeric conversions share ParseHex32, which throws FormatError for malformed digits and takes a
 * null string as 0.
 */
#include "ModInstallerDataCore/formats/HexText.h"

#include "ModInstallerDataCore/formats/StringExtensions.h"
#include "ModInstallerDataCore/platform/Error.h"

#include <QLocale>
#include <QtEndian>

#include <bit>
#include <cmath>

namespace ModInstallerDataCore::Helpers
{
namespace
{
quint32 ParseHex32(const QString& hex)
{
    if (hex.isNull())
        return 0;
    bool valid = false;
    const quint32 value = hex.toUInt(&valid, 16);
    if (!valid)
        throw FormatError(QString("\"%1\" is not a hexadecimal 32-bit number").arg(hex));
    return value;
}
} // namespace

QString DecimalFromHexString(const QString& hex)
{
    constexpr int SignificantDigits = 7;
    const double value = std::bit_cast<float>(ParseHex32(hex));
    if (!std::isfinite(value))
        throw FormatError(QString("\"%1\" is not a finite number").arg(hex));
    // Goes through text to cut the float's noise beyond seven digits, then back to a number so
    // that the last step can print it without an exponent.
    const double rounded = QString::number(value, 'g', SignificantDigits).toDouble();
    return rounded == 0 ? "0" : QString::number(rounded, 'f', QLocale::FloatingPointShortest);
}

QString FromHexString(const QString& hex)
{
    // Drops an odd last digit, so that only whole pairs are decoded.
    return QString::fromUtf8(StringExtensions::StringToByteArray(hex.left(hex.size() - hex.size() % 2)));
}

QString ReverseHexString(const QString& hex)
{
    return StringExtensions::HashToHex(qbswap(ParseHex32(hex)));
}
} // namespace ModInstallerDataCore::Helpers
