/*
 * Computes the number that stands for a game path, with one of two table-driven checksums chosen
 * by edition. The path is first brought to lower case and backslashes, so spellings that differ
 * only in these give the same hash.
 */
#include "ModInstallerDataCore/formats/Hashes.h"

#include <QStringList>

#include <zlib.h>

#include <array>

namespace
{
// Built at compile time: entry n is what remains after the eight bits of n are shifted out, lowest
// first.
constexpr std::array<quint64, 256> Crc64Table = [] {
    constexpr quint64 ReflectedPolynomial = 0xD800000000000000;
    std::array<quint64, 256> table = {};
    for (quint64 byte = 0; byte < table.size(); ++byte)
    {
        quint64 remainder = byte;
        for (int bit = 0; bit < 8; ++bit)
            remainder = (remainder >> 1) ^ ((remainder & 1) != 0 ? ReflectedPolynomial : 0);
        table[byte] = remainder;
    }
    return table;
}();
} // namespace

quint32 CRC32::Hash(QStringView text)
{
    uLong hash = 0;
    for (const QChar character : text)
    {
        const Bytef low = character.cell();
        hash = crc32(hash, &low, 1);
    }
    return static_cast<quint32>(hash);
}

quint64 CRC64::Hash(QStringView text)
{
    // Starts at 0 and is not inverted at the end, so an empty text gives 0.
    quint64 hash = 0;
    for (const QChar character : text)
        hash = Crc64Table[(hash ^ character.cell()) & 0xFF] ^ (hash >> 8);
    return hash;
}

quint64 ModInstallerDataCore::Helpers::FileNameToHash(const QString& gamePath, GameType game)
{
    const QString path = gamePath.toLower().replace('/', '\\');

    // A file whose real name is not known is named after its hash.
    if (path.section('\\', 0, -2).split('\\').contains("__unknown"))
    {
        bool isHash = false;
        // "__unknown\1a2b.dds" gives 0x1A2B. A name that is not hexadecimal is hashed like any
        // other path.
        const quint64 hash = path.section('\\', -1).section('.', 0, 0).toULongLong(&isHash, 16);
        if (isHash)
            return hash;
    }
    return game == GameType::KV2 ? CRC32::Hash(path) : CRC64::Hash(path);
}
