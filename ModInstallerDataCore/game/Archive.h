#pragma once

#include "ModInstallerDataCore/game/ArchiveIndex.h"
#include "ModInstallerDataCore/game/Edition.h"

#include <optional>

/// The data file that belongs to an index, or to the backup of one. Only the ending changes.
QString DataFileOf(const QString& indexPath);

bool IsIndexName(const QString& name);

/// Reads an index, or the one that a backup holds. Throws `Error`.
ArchiveIndex LoadArchiveIndex(const Edition& edition, const QString& indexPath);

/// An entry's bytes, decompressed. Throws `Error`.
QByteArray ReadArchiveEntry(const QString& dataPath, const ArchiveEntry& entry);

/// Reads game files out of an archive, from any number of threads.
class ArchiveReader
{
public:
    /// `indexPath` may name the backup of an index, which gives the game's own files. Throws `Error`.
    ArchiveReader(const Edition& edition, const QString& indexPath);

    bool Contains(const QString& gamePath) const;
    /// Decompressed; none when the archive has no such file. Throws `Error`.
    std::optional<QByteArray> Read(const QString& gamePath) const;

private:
    GameType game;
    QString dataPath;
    ArchiveIndex index;
};

struct ArchiveFile
{
    QString GamePath;
    QByteArray Bytes;
    Compression Method = Compression::Stored;
};

/// Writes a whole new archive, index and data. The folder must exist.
void CreateArchive(const Edition& edition, const QString& indexPath, const std::vector<ArchiveFile>& files);
