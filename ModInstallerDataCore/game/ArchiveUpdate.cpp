/*
 * Appends files to an archive's data file while the entries for them wait in memory. The bytes are
 * written first and listed afterwards; `Commit` then merges the waiting entries into the loaded
 * index and replaces the index file. One mutex guards both the waiting entries and the index, and
 * lookups try the waiting entries before the index.
 */
#include "ModInstallerDataCore/game/ArchiveUpdate.h"

#include "ModInstallerDataCore/formats/Hashes.h"
#include "ModInstallerDataCore/game/Backup.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/SafeReplace.h"

using ModInstallerDataCore::Helpers::FileNameToHash;

ArchiveUpdate::ArchiveUpdate(const Edition& edition, const QString& indexPath)
    : game(edition.Game), indexPath(indexPath), index(LoadArchiveIndex(edition, indexPath)), data(DataFileOf(indexPath))
{
    // Restoring would refuse the backup of such an index.
    if (!index.FitsIn(Platform::FileSize(DataFileOf(indexPath))))
        throw FormatError(indexPath + " points past the end of its data.");
    // This must come before the first append: the backup records the data file's present length,
    // and restoring cuts the file to it.
    Backup::OfArchive(indexPath);
}

void ArchiveUpdate::RequireFitsInIndex(qint64 size)
{
    if (size < 0 || size > LargestFile)
        throw FormatError("An archive cannot hold a file of 4 GiB or more.");
}

void ArchiveUpdate::List(const QString& gamePath, qint64 offset, qint64 size)
{
    // The check comes before the casts below, which would silently shorten a larger size to 32
    // bits.
    RequireFitsInIndex(size);
    const quint64 hash = FileNameToHash(gamePath, game);
    const std::scoped_lock lock(mutex);
    // Listing the same path again replaces the waiting entry. Stored bytes need both sizes equal,
    // or `Decompress` rejects them.
    added[hash] = {hash, quint64(offset), quint32(size), quint32(size), Compression::Stored};
}

void ArchiveUpdate::Add(const QString& gamePath, QByteArrayView bytes)
{
    const qint64 offset = data.Reserve(bytes.size());
    // Writing comes before listing, so another thread cannot find an entry whose bytes are still
    // missing.
    data.WriteAt(offset, bytes);
    List(gamePath, offset, bytes.size());
}

std::optional<QByteArray> ArchiveUpdate::Read(const QString& gamePath) const
{
    const auto entry = Find(FileNameToHash(gamePath, game));
    if (!entry)
        return std::nullopt;
    return ReadArchiveEntry(DataFileOf(indexPath), *entry);
}

// Returns a copy, since another thread may replace the entry once the lock is released.
std::optional<ArchiveEntry> ArchiveUpdate::Find(quint64 hash) const
{
    const std::scoped_lock lock(mutex);
    if (const auto found = added.find(hash); found != added.end())
        return found->second;
    const ArchiveEntry* original = index.Find(hash);
    return original ? std::optional(*original) : std::nullopt;
}

void ArchiveUpdate::Commit()
{
    const std::scoped_lock lock(mutex);
    std::vector<ArchiveEntry> entries;
    for (const auto& [hash, entry] : added)
        entries.push_back(entry);
    // `added` is not emptied; putting the same entries again would give the same index.
    index.Put(entries);

    // The new index must not reach the disk ahead of the bytes it points to.
    data.Flush();
    Platform::ReplaceFile(indexPath, index.Serialize());
}
