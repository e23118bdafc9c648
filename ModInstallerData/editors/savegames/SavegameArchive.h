#pragma once

#include "ModInstallerData/editors/savegames/SavesEntry.h"
#include "ModInstallerDataCore/formats/ArchiveLimits.h"
#include "ModInstallerDataCore/formats/DocumentLimits.h"
#include "ModInstallerDataCore/formats/GameType.h"
#include "ModInstallerDataCore/platform/Error.h"

/// A snapshot that is not written back by its size: the file that is too large, or from which on its files are.
class SnapshotTooLarge : public FormatError
{
public:
    SnapshotTooLarge(const QString& message, QString file, qint64 limit)
        : FormatError(message), File(std::move(file)), Limit(limit)
    {
    }

    QString File;
    qint64 Limit;
};

/// A write-back that the system refused for one of the snapshot's files, with the system's cause.
class WriteBackFailed : public IoError
{
public:
    WriteBackFailed(const IoError& error, QString file) : IoError(error.what(), error.Reason), File(std::move(file)) {}

    /// As the snapshot names it.
    QString File;
};

/// The snapshots of one edition's savegames, kept in the program folder. Every operation reads the archive anew, so any
/// number of threads and processes may use it. One that throws has changed neither archive nor savegames.
class SavegameArchive
{
public:
    explicit SavegameArchive(GameType game);

    /// Creates a missing archive with an empty index. False when there is still none; the failure is logged.
    bool Create() const;

    /// The snapshots, newest first. Creates a missing archive and converts one of the older layout.
    /// Never throws: a failure is logged, and the snapshots read before it are the result, marked as not whole.
    SavesEntries Load() const;

    /// Stores the savegame files that the profile folder holds. An empty name becomes "Quick Savegame" and a number.
    /// Throws before it changes anything when they are beyond the limits of a write-back.
    void Store(const QString& profileFolder, QString name) const;
    void Rename(qint64 index, const QString& name) const;
    void Delete(const SavesEntry& snapshot) const;

    /// A stored file is written back as the archive states it, which may come from the backup server. A real
    /// savegame file has a few MiB at most.
    static constexpr qint64 LargestFile = 64 << 20;
    /// What the files of one snapshot may have together, as an index may name one stored file many times.
    static constexpr qint64 LargestSnapshot = 256 << 20;
    /// The largest archive that can be read within its limits: each entry but the index a stored file of `LargestFile`,
    /// with room for its headers (a name and an extra field of 64 KiB each) and for what deflating adds, and the index
    /// and the directory at their limits. Some 4.1 TiB; a download of one is held to it.
    static constexpr qint64 LargestArchive = (ArchiveLimits::Entries - 1) * (LargestFile + (1 << 20)) +
                                             DocumentLimits::Bytes + ArchiveLimits::ZipDirectoryBytes + (1 << 20);

    /// Replaces the profile folder's files by those of the snapshot, with their times. Throws `SnapshotTooLarge`
    /// before it writes anything for a snapshot beyond the limits above, and `WriteBackFailed` for a file that the
    /// system refuses.
    void WriteBack(const SavesEntry& snapshot, const QString& profileFolder) const;

private:
    void Read(SavesEntries& snapshots) const;

    GameType game;
    QString path;
};
