/*
 * Converts between text and bytes, hashes, integers and game types. Malformed hexadecimal or
 * integer text throws, while an unknown game code gives a value of its own.
 */
#include "ModInstallerDataCore/formats/StringExtensions.h"

#include "ModInstallerDataCore/platform/Error.h"

#include <QMap>

#include <algorithm>
#include <cctype>

namespace StringExtensions
{
QString ByteArrayToHexViaLookup32(QByteArrayView bytes)
{
    return QString::fromLatin1(bytes.toByteArray().toHex().toUpper());
}

QByteArray StringToByteArray(const QString& hex)
{
    QByteArray digits = hex.toLatin1();
    digits.removeIf([](unsigned char character) { return std::isspace(character) != 0; });
    // The check has to come before fromHex, which skips invalid characters silently and would
    // return other bytes than the text means.
    if (digits.size() % 2 != 0 || !std::ranges::all_of(digits, [](unsigned char c) { return std::isxdigit(c) != 0; }))
        throw FormatError("The text is not pairs of hexadecimal digits");
    return QByteArray::fromHex(digits);
}

QString HashToHex(quint32 hash)
{
    // Padding keeps the width fixed: 0x1A2B becomes 00001A2B.
    return QString::number(hash, 16).toUpper().rightJustified(8, '0');
}

int ParseInt(const QString& text)
{
    bool valid = false;
    const int value = text.toInt(&valid);
    if (!valid)
        throw FormatError(QString("\"%1\" is not an integer").arg(text));
    return value;
}

GameType GameTypeFromString(const QString& code)
{
    static const QMap<QString, GameType> byCode = {
        {"kv2", GameType::KV2}, {"kv3", GameType::KV3},   {"kv4", GameType::KV4}, {"kvo", GameType::KVO},
        {"kv5", GameType::KV5}, {"kvgt", GameType::KVGT}, {"kv6", GameType::KV6}};
    // The lookup is case-sensitive, so "KV5" gives Unknown.
    return byCode.value(code, GameType::Unknown);
}
} // namespace StringExtensions
