/*
 * Converts an archive index between its binary form and a vector of entries, and looks entries up
 * by hash. The vector is kept in strictly ascending order of hash: `Parse` rejects anything else,
 * `Put` restores the order after adding, and `Find` depends on it for its binary search.
 * `Serialize` writes the fields in the order in which `Parse` reads them, so the two must change
 * together.
 */
#include "ModInstallerDataCore/game/ArchiveIndex.h"

#include "ModInstallerDataCore/formats/StreamHelpers.h"
#include "ModInstallerDataCore/platform/Error.h"

#include <algorithm>

namespace
{
constexpr QByteArrayView Magic("FAT2");
// Two fields of 8 bytes and three of 4.
constexpr qsizetype EntrySize = 28;

[[noreturn]] void Reject(const QString& reason)
{
    throw FormatError("Invalid FAT Index file! " + reason);
}
} // namespace

ArchiveIndex ArchiveIndex::Parse(QByteArrayView bytes, std::optional<quint32> expectedVersion)
{
    ByteReader reader(bytes);
    if (reader.Bytes(Magic.size()) != Magic)
        Reject("The magic is wrong.");
    ArchiveIndex index(reader.Value<quint32>());
    // Without an expected version any version passes, which restoring a backup relies on.
    if (expectedVersion && index.version != *expectedVersion)
        Reject("The version is not that of this game.");

    // The count comes from the file, so it is checked against the size of an entry before it sizes
    // the vector.
    index.entries.resize(reader.CheckedCount(reader.Value<quint32>(), EntrySize));
    for (ArchiveEntry& entry : index.entries)
    {
        // Braces evaluate their values from left to right, which keeps the reads in file order;
        // arguments of a plain function call would not promise that.
        entry = {reader.Value<quint64>(), reader.Value<quint64>(), reader.Value<quint32>(), reader.Value<quint32>(),
                 Compression(reader.Value<quint32>())};
        // The cast accepts any number, and `Decompress` would treat an unknown one as LZ4.
        if (entry.Method > Compression::Lz4)
            Reject("An entry has an unknown compression.");
    }
    // Equal neighbours count as out of order too, so hashes 5, 7, 7 are rejected.
    if (std::ranges::adjacent_find(index.entries, std::greater_equal(), &ArchiveEntry::Hash) != index.entries.end())
        Reject("The entries are out of order.");
    return index;
}

QByteArray ArchiveIndex::Serialize() const
{
    ByteWriter writer;
    writer.Bytes(Magic);
    writer.Value(version);
    writer.Value(quint32(entries.size()));
    for (const ArchiveEntry& entry : entries)
    {
        writer.Value(entry.Hash);
        writer.Value(entry.Offset);
        writer.Value(entry.StoredSize);
        writer.Value(entry.OriginalSize);
        writer.Value(quint32(entry.Method));
    }
    return writer.Data;
}

// The search finds the first hash that is not smaller, which may be a different one, hence the
// comparison. The pointer holds until the next `Put`.
const ArchiveEntry* ArchiveIndex::Find(quint64 hash) const
{
    const auto found = std::ranges::lower_bound(entries, hash, {}, &ArchiveEntry::Hash);
    return found != entries.end() && found->Hash == hash ? &*found : nullptr;
}

void ArchiveIndex::Put(const std::vector<ArchiveEntry>& added)
{
    // With the newest in front, the stable sort leaves it first among its equals, and that is the one that stays.
    entries.insert(entries.begin(), added.rbegin(), added.rend());
    // With an old entry for hash 5 and two added ones, A then B, the order is B, A, old, and B
    // remains.
    std::ranges::stable_sort(entries, {}, &ArchiveEntry::Hash);
    // Not std::ranges::unique, whose result clang 14 cannot compile with this standard library; the fuzzer needs clang.
    const auto sameHash = [](const ArchiveEntry& a, const ArchiveEntry& b) { return a.Hash == b.Hash; };
    entries.erase(std::unique(entries.begin(), entries.end(), sameHash), entries.end());
}

bool ArchiveIndex::FitsIn(qint64 dataSize) const
{
    const auto size = quint64(dataSize);
    return std::ranges::all_of(entries, [&](const ArchiveEntry& entry) {
        // Subtracting cannot wrap, as the first test ensures; adding offset and size could. With
        // 100 bytes of data, an entry at 90 may store up to 10.
        return entry.Offset <= size && entry.StoredSize <= size - entry.Offset;
    });
}
