/*
 * Decides whether an installation is in a known state and reduces all findings to one code. The
 * repair of an interrupted install comes before the checks, because it changes the very files that
 * they look at. A file without a backup must be the original itself; for one with a backup, the
 * backup must be the original, and the file has to pass weaker tests. Binaries and archives are
 * checked in parallel, each writing to its own slot of one vector, from which `Precedence` picks
 * the result.
 */
#include "ModInstallerDataCore/game/Verification.h"

#include "ModInstallerDataCore/formats/Logging.h"
#include "ModInstallerDataCore/formats/Md5.h"
#include "ModInstallerDataCore/game/Archive.h"
#include "ModInstallerDataCore/game/Backup.h"
#include "ModInstallerDataCore/game/Records.h"
#include "ModInstallerDataCore/game/Restore.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/GrowingFile.h"
#include "ModInstallerDataCore/platform/Parallel.h"
#include "ModInstallerDataCore/platform/SafeReplace.h"

#include <algorithm>

namespace
{
using enum VerifyResult;

/// Of several findings, the earliest here is the result.
constexpr VerifyResult Precedence[] = {
    HashingError,         BinaryMissing,    UnsupportedVersion,       BinarySizeChanged, ArchivePairIncomplete,
    ArchiveNotRecognised, BadArchiveBackup, ArchiveDataNotRecognised, ArchiveCheckFailed};

/// None for a damaged backup. One that cannot be read at all throws.
std::optional<Backup::Header> SoundBackupOf(const QString& path)
{
    // Only `FormatError` ends here. Other errors travel on to `LoggedCheck` and become
    // `HashingError`, so an unreadable backup is told apart from a damaged one.
    try
    {
        return Backup::Check(Backup::PathOf(path));
    }
    catch (const FormatError&)
    {
        Logging::WriteCaught();
        return std::nullopt;
    }
}

VerifyResult CheckBinary(const GameFolder& game, const KnownBinary& known)
{
    const QString path = game.File(known.Path);
    if (!Platform::FileExists(path))
        return BinaryMissing;
    if (!Platform::FileExists(Backup::PathOf(path)))
        return Md5::Text(Md5::OfFile(path)) == known.MD5 ? Passed : UnsupportedVersion;

    // With a backup present the binary may be changed, so its own MD5 says nothing. The backup has
    // to hold the known original, and the binary is held to the original's size alone.
    const auto backup = SoundBackupOf(path);
    if (!backup || backup->Of != Backup::Kind::File || Md5::Text(backup->Md5) != known.MD5)
        return UnsupportedVersion;
    return Platform::FileSize(path) == known.Size ? Passed : BinarySizeChanged;
}

// No header at all, as for a damaged backup, counts as no match. The kind is compared too, so that
// the backup of a plain file does not pass for that of an index.
bool IsBackupOf(const std::optional<Backup::Header>& backup, const KnownArchive& known)
{
    return backup && backup->Of == Backup::Kind::ArchiveIndex && Md5::Text(backup->Md5) == known.IndexMD5 &&
           backup->DataLength == known.DataSize;
}

// Catches every `Error`, unlike `SoundBackupOf`: an index that cannot be loaded is reported as
// `ArchiveCheckFailed`, not as `HashingError`.
bool IndexFits(const Edition& edition, const QString& index, qint64 dataSize)
{
    try
    {
        return LoadArchiveIndex(edition, index).FitsIn(dataSize);
    }
    catch (const Error&)
    {
        Logging::WriteCaught();
        return false;
    }
}

VerifyResult CheckArchive(const GameFolder& game, const QString& name, const KnownArchive* known)
{
    // The name may come from the edit list, so it is tested before a path is made of it.
    if (!IsIndexName(name))
        return ArchiveNotRecognised;
    const QString index = game.Archive(name);
    const QString data = DataFileOf(index);
    if (!Platform::FileExists(index) || !Platform::FileExists(data))
        return ArchivePairIncomplete;

    // An index that has a backup is not hashed, since an install may have rewritten it; its backup
    // is compared with the known values instead.
    const bool hasBackup = Platform::FileExists(Backup::PathOf(index));
    if (!known || (!hasBackup && Md5::Text(Md5::OfFile(index)) != known->IndexMD5))
        return ArchiveNotRecognised;
    if (hasBackup && !IsBackupOf(SoundBackupOf(index), *known))
        return BadArchiveBackup;

    // With a backup, the data file may have grown, but its original part must be intact. For a
    // known size of 1000, a file of 1200 bytes passes the size test with a backup and fails it
    // without. Either way only the first 1000 bytes are hashed, and a shorter file is refused
    // before that.
    const qint64 dataSize = Platform::FileSize(data);
    const bool sizeIsRight = hasBackup ? dataSize >= known->DataSize : dataSize == known->DataSize;
    if (!sizeIsRight || Md5::Text(Md5OfFileStart(data, known->DataSize)) != known->DataMD5)
        return ArchiveDataNotRecognised;
    // Reads as `(!hasBackup || IndexFits(...)) ? Passed : ArchiveCheckFailed`. Without a backup
    // the MD5 has already proved the index, so it is not loaded.
    return !hasBackup || IndexFits(game.Game(), index, dataSize) ? Passed : ArchiveCheckFailed;
}

VerifyResult LoggedCheck(const QString& name, const std::function<VerifyResult()>& check)
{
    // Stays at this value when the check throws, which makes any `Error` a finding like the others
    // and lets the remaining files be checked.
    VerifyResult result = HashingError;
    try
    {
        result = check();
    }
    catch (const Error&)
    {
        Logging::WriteCaught("Can't read " + name + ".");
    }
    if (result != Passed)
        Logging::Write(QString("Verification of %1 failed with code %2.").arg(name, QString::number(int(result))));
    return result;
}

VerifyResult CheckFiles(const GameFolder& game, const KnownGame& known, const QStringList& archives,
                        VerificationWorkers workers)
{
    // Binaries take the first slots and archives the rest: with 2 binaries, archive 0 writes to
    // slot 2. No two tasks share a slot and the vector never grows, so no lock is needed.
    const qsizetype binaryCount = std::ssize(known.Binaries);
    std::vector<VerifyResult> findings(binaryCount + archives.size());
    const auto checkBinary = [&](qsizetype i) {
        findings[i] = LoggedCheck(known.Binaries[i].Path, [&] { return CheckBinary(game, known.Binaries[i]); });
    };
    const auto checkArchive = [&](qsizetype i) {
        findings[binaryCount + i] =
            LoggedCheck(archives[i], [&] { return CheckArchive(game, archives[i], known.FindArchive(archives[i])); });
    };
    // The outer loop runs both groups at the same time, each with its own number of workers.
    Platform::ParallelFor(2, 2, [&](qsizetype side) {
        if (side == 0)
            Platform::ParallelFor(binaryCount, workers.Binaries, checkBinary);
        else
            Platform::ParallelFor(archives.size(), workers.Archives, checkArchive);
    });

    // Searches in the order of `Precedence`, not of the findings, so the result does not depend on
    // which file was checked first: `BinarySizeChanged` and `BinaryMissing` together give
    // `BinaryMissing`. A new failure code must be added to that table, or it would come out as
    // `Passed`.
    const auto* first = std::ranges::find_first_of(Precedence, findings);
    return first == std::end(Precedence) ? Passed : *first;
}

QStringList ArchivesToCheck(const GameFolder& game, const QStringList& editList)
{
    // The names are brought into one comparable form first; otherwise an archive that is both in
    // the edit list and backed up could stay in twice and be hashed twice.
    QStringList names = editList + BackedUpArchives(game) << game.Game().PatchIndexName();
    std::ranges::transform(names, names.begin(), ComparableName);
    names.removeDuplicates();
    return names;
}

void RepairInterruptedInstall(const GameFolder& game)
{
    // What cannot be restored keeps its backup, and the checks then say what is wrong with it.
    if (Records::ReadInstallState(game) == InstallState::Installing)
        RestoreGame(game);
    else
        RemoveUnfinishedFiles(game);
}

void CreateMissingPatchArchive(const GameFolder& game)
{
    // An empty data file alone is what a kill during the creation leaves.
    const QString data = DataFileOf(game.PatchFile());
    // A data file with content but no index is left alone, and `CheckArchive` then reports
    // `ArchivePairIncomplete`.
    if (!Platform::FileExists(game.PatchFile()) && (!Platform::FileExists(data) || Platform::FileSize(data) == 0))
        CreateArchive(game.Game(), game.PatchFile(), {});
}
} // namespace

VerifyResult VerifyGame(const GameFolder& game, const KnownGame* known, const QStringList& editList,
                        VerificationWorkers workers)
{
    if (!Platform::FolderExists(game.DataFolder()))
        return DataFolderMissing;
    if (!IsGameWritable(game))
        return NotWritable;

    // The repair runs even when `known` is null, so an interrupted install is undone in an
    // unsupported version too. The patch archive has to be created before the checks, which always
    // include it.
    const auto repairAndCheck = [&] {
        RepairInterruptedInstall(game);
        if (!known)
            return UnsupportedVersion;
        if (game.Game().PatchIsOptional)
            CreateMissingPatchArchive(game);
        return CheckFiles(game, *known, ArchivesToCheck(game, editList), workers);
    };
    return LoggedCheck(game.Root(), repairAndCheck);
}

bool IsGameWritable(const GameFolder& game)
{
    try
    {
        for (const QString& file : {game.Executable(), game.PatchFile(), DataFileOf(game.PatchFile())})
            if (Platform::FileExists(file))
                Platform::RequireWritable(file);
        // Beginning a replacement shows whether a file can be created in the folder. It is
        // destroyed without a commit at the end of each pass, so no such file comes to stay.
        for (const QString& folder : {game.Root(), game.BinFolder(), game.DataFolder()})
            if (Platform::FolderExists(folder))
                const Platform::FileReplacement neverCommitted(folder + "ModInstallerWriteTest");
        return true;
    }
    catch (const IoError&)
    {
        Logging::WriteCaught("The game's files can't be written.");
        return false;
    }
}
