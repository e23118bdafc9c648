/*
 * Joins an index to its data file to read single game files and to create new archives. A game
 * path is hashed, the index gives the entry for that hash, and the entry says which bytes of the
 * data file to read and how to decompress them. An index may also come out of a backup, while the
 * data file is the same one in either case.
 */
#include "ModInstallerDataCore/game/Archive.h"

#include "ModInstallerDataCore/formats/Hashes.h"
#include "ModInstallerDataCore/formats/StreamHelpers.h"
#include "ModInstallerDataCore/game/Backup.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/SafeReplace.h"

using ModInstallerDataCore::Helpers::FileNameToHash;

// Drops a backup's ending first: "a.fat.zentBak" becomes "a.fat" and then "a.dat". The four
// characters cut are those of ".fat", which the check has confirmed.
QString DataFileOf(const QString& indexPath)
{
    const QString index = Backup::FileOf(indexPath);
    if (!IsIndexName(index))
        throw FormatError(indexPath + " is not an archive index.");
    return index.chopped(4) + ".dat";
}

bool IsIndexName(const QString& name)
{
    return name.endsWith(".fat", Qt::CaseInsensitive);
}

ArchiveIndex LoadArchiveIndex(const Edition& edition, const QString& indexPath)
{
    // A backup carries a header before the index, so it must go through `Backup::ReadIndex`, which
    // also verifies it.
    return ArchiveIndex::Parse(Backup::IsBackupName(indexPath) ? Backup::ReadIndex(indexPath)
                                                               : Platform::ReadFile(indexPath),
                               edition.IndexVersion);
}

QByteArray ReadArchiveEntry(const QString& dataPath, const ArchiveEntry& entry)
{
    // Each call opens the file for itself, so parallel reads share no file position.
    const auto data = Platform::OpenForReading(dataPath);
    // The offset is compared while unsigned; a huge one cast first would turn negative.
    if (entry.Offset > quint64(data->size()) || !data->seek(qint64(entry.Offset)))
        throw FormatError("An entry lies past the end of " + dataPath + ".");
    return Decompress(entry.Method, IO::StreamHelpers::ReadBytes(*data, entry.StoredSize), entry.OriginalSize);
}

ArchiveReader::ArchiveReader(const Edition& edition, const QString& indexPath)
    : game(edition.Game), dataPath(DataFileOf(indexPath)), index(LoadArchiveIndex(edition, indexPath))
{
}

bool ArchiveReader::Contains(const QString& gamePath) const
{
    return index.Find(FileNameToHash(gamePath, game)) != nullptr;
}

std::optional<QByteArray> ArchiveReader::Read(const QString& gamePath) const
{
    const ArchiveEntry* entry = index.Find(FileNameToHash(gamePath, game));
    // A missing file gives no value, which differs from a file that is present but empty.
    if (!entry)
        return std::nullopt;
    return ReadArchiveEntry(dataPath, *entry);
}

void CreateArchive(const Edition& edition, const QString& indexPath, const std::vector<ArchiveFile>& files)
{
    Platform::FileReplacement data(DataFileOf(indexPath));
    std::vector<ArchiveEntry> entries;
    quint64 offset = 0;
    for (const ArchiveFile& file : files)
    {
        const QByteArray stored = Compress(file.Method, file.Bytes);
        data.Write(stored);
        entries.push_back({FileNameToHash(file.GamePath, edition.Game), offset, quint32(stored.size()),
                           quint32(file.Bytes.size()), file.Method});
        // Offsets count stored bytes, not original ones: files packed to 100 and 50 bytes lie at 0
        // and 100.
        offset += stored.size();
    }
    // The data must be in place before the index that points into it.
    data.Commit();

    ArchiveIndex index(edition.IndexVersion);
    // `Put` sorts by hash, as `Parse` demands. Of two files with the same hash the later one is
    // listed, though the bytes of both are in the data file.
    index.Put(entries);
    Platform::ReplaceFile(indexPath, index.Serialize());
}
