#pragma once

#include "ModInstallerDataCore/game/Archive.h"
#include "ModInstallerDataCore/platform/GrowingFile.h"

#include <limits>
#include <map>
#include <mutex>

/// Adds files to an archive. Their bytes go behind the game's own data, where the game does not see them until
/// `Commit` replaces the index. Safe from any thread.
class ArchiveUpdate
{
public:
    /// Makes the archive's backup.
    ArchiveUpdate(const Edition& edition, const QString& indexPath);

    Platform::GrowingFile& Data() { return data; }

    /// Lists bytes that have been written to `Data` under a game path.
    void List(const QString& gamePath, qint64 offset, qint64 size);

    /// Appends a file and lists it.
    void Add(const QString& gamePath, QByteArrayView bytes);

    /// The file as the game will read it after `Commit`; none when the archive has no such file.
    std::optional<QByteArray> Read(const QString& gamePath) const;

    /// Flushes the data, then replaces the index.
    void Commit();

    /// Throws for a size that an index cannot hold.
    static void RequireFitsInIndex(qint64 size);
    /// The largest file that an index can describe: its sizes have 32 bits.
    static constexpr qint64 LargestFile = std::numeric_limits<quint32>::max();

private:
    std::optional<ArchiveEntry> Find(quint64 hash) const;

    GameType game;
    QString indexPath;
    ArchiveIndex index;
    Platform::GrowingFile data;
    mutable std::mutex mutex;
    std::map<quint64, ArchiveEntry> added;
};
