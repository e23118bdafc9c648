// The helpers that convert numbers, texts and bytes.
#include "ModInstallerDataCore/formats/Helpers.h"

#include "ModInstallerDataCore/formats/StringExtensions.h"
#include "ModInstallerDataCore/platform/Error.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QtEndian>

#include <array>
#include <bit>
#include <cmath>

namespace ModInstallerDataCore::Helpers
{
namespace
{
// A null string counts as 0. An empty one that is not null, a stray character or a value beyond 32
// bits throws.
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
    // Refuses infinities and NaN, such as "7F800000".
    if (!std::isfinite(value))
        throw FormatError(QString("\"%1\" is not a finite number").arg(hex));
    // Rounding to seven digits turns 0.10000000149 into 0.1. The second conversion then prints
    // without the exponent that 'g' uses for very large or small values.
    const double rounded = QString::number(value, 'g', SignificantDigits).toDouble();
    // Negative zero, "80000000", also equals 0 and so loses its sign.
    return rounded == 0 ? "0" : QString::number(rounded, 'f', QLocale::FloatingPointShortest);
}

QString FromHexString(const QString& hex)
{
    // An odd last digit is dropped: "41424" is read as "4142" and gives "AB".
    return QString::fromUtf8(StringExtensions::StringToByteArray(hex.left(hex.size() - hex.size() % 2)));
}

QString ReverseHexString(const QString& hex)
{
    return StringExtensions::HashToHex(qbswap(ParseHex32(hex)));
}

QString RandomString(const QStringList& taken)
{
    constexpr QStringView Alphabet = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    QString text(40, ' ');
    do
    {
        for (QChar& character : text)
            character = Alphabet[QRandomGenerator::global()->bounded(Alphabet.size())];
    } while (taken.contains(text));
    return text;
}

QByteArray ReplaceBytes(QByteArray data, const QByteArray& find, const QByteArray& replacement, int times)
{
    // Each pass searches from the start, so a replacement that contains `find` is hit again: "a"
    // replaced by "ab" twice gives "abb". An empty `find` leaves the data unchanged.
    for (int pass = 0; pass < times && !find.isEmpty(); ++pass)
    {
        const qsizetype at = data.indexOf(find);
        if (at < 0)
            break;
        data.replace(at, find.size(), replacement);
    }
    return data;
}

QString SizeSuffix(qint64 byteCount, int decimalPlaces)
{
    if (decimalPlaces < 0)
        throw Error("The number of decimal places is negative");

    // A 64-bit count ends in the exabytes.
    constexpr std::array Units = {"bytes", "KB", "MB", "GB", "TB", "PB", "EB"};
    // Converted before the sign is removed, because the lowest 64-bit number has no positive
    // counterpart.
    double value = std::abs(static_cast<double>(byteCount));
    size_t unit = 0;
    // Tests the rounded text, so that no "1000.0 KB" appears: 1,023,960 bytes are 999.96 KB, which
    // rounds to 1000.0 and so becomes "1.0 MB".
    for (; QString::number(value, 'f', decimalPlaces).toDouble() >= 1000; ++unit)
        value /= 1024;
    return (byteCount < 0 ? "-" : "") + QLocale().toString(value, 'f', decimalPlaces) + ' ' + Units.at(unit);
}
} // namespace ModInstallerDataCore::Helpers
