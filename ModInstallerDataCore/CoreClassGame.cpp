/*
 * Carries out CoreClass's work on the located game: checking it, reading its archives, and keeping
 * its install state and backups. Operations that cannot go on without a game take it from
 * `RequiredGame`, which throws when there is none. The write check and the verification ask
 * `LocatedGame` themselves and turn its absence into an ordinary result. The verification also
 * leaves its outcome in `ReadyToPack`.
 */
#include "ModInstallerDataCore/CoreClass.h"

#include "ModInstallerDataCore/formats/ProgramFolder.h"
#include "ModInstallerDataCore/game/Archive.h"
#include "ModInstallerDataCore/game/Backup.h"
#include "ModInstallerDataCore/game/Restore.h"
#include "ModInstallerDataCore/game/Verification.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Files.h"

GameFolder CoreClass::RequiredGame() const
{
    const auto game = LocatedGame();
    if (!game)
        throw Error("The game has not been located.");
    return *game;
}

LaunchLocation CoreClass::DetectLaunchLocation() const
{
    return CheckLaunchLocation(GameEdition, ModInstallerDataCore::Helpers::BaseDir());
}

QString CoreClass::FindAndGetGameID() const
{
    return FindLauncherGameId(GameEdition);
}

bool CoreClass::WritePermissionA() const
{
    // A game that is not located is the verification's to report.
    const auto game = LocatedGame();
    return !game || IsGameWritable(*game);
}

VerifyResult CoreClass::VerifyPatchFiles(const QStringList& editList)
{
    const auto game = LocatedGame();
    const VerifyResult result =
        game ? VerifyGame(*game, GameFiles::Load().Find(GameEdition), editList, {ThreadsVerifyDll, ThreadsVerifyDat})
             : VerifyResult::NotThePatchArchive;
    // Assigned on failure too, so a later verification that fails withdraws an earlier pass.
    ReadyToPack = result == VerifyResult::Passed;
    return result;
}

QByteArray CoreClass::GetFileFromDat(const QString& indexPath, const QString& gamePath) const
{
    Logging::Write("Getting file " + gamePath + " from " + indexPath + "...");
    // A read without a result becomes an empty array, so the caller cannot tell it from an empty
    // file.
    return ArchiveReader(GameEdition, indexPath).Read(gamePath).value_or(QByteArray());
}

InstallState CoreClass::InstallStateOp(StateOp op) const
{
    const GameFolder game = RequiredGame();
    if (op != StateOp::Read)
        Records::WriteInstallState(game,
                                   op == StateOp::WriteInstalled ? InstallState::Installed : InstallState::Installing);
    // Read back after a write as well, so the caller gets what the record now holds. An op other
    // than `Read` and `WriteInstalled` has stored `Installing` by then.
    return Records::ReadInstallState(game);
}

bool CoreClass::RestoreBinaryBackup(BinaryBackupOp op) const
{
    // Only this op gives an answer in the return value. The other path restores, returns false on
    // success, and reports the files that failed by throwing.
    if (op == BinaryBackupOp::AnyExists)
        return !BackedUpFiles(RequiredGame()).isEmpty();

    if (const QStringList failed = RestoreFiles(RequiredGame()); !failed.isEmpty())
        throw IoError("Cannot restore " + failed.join(", "));
    return false;
}

void CoreClass::RestoreOnlyZentBakBackup(const QString& backup, const QString& dataFile, const QString& indexFile)
{
    // Unless all three files exist, nothing is restored and nothing is reported.
    if (Platform::FileExists(backup) && Platform::FileExists(dataFile) && Platform::FileExists(indexFile))
        Backup::RestoreArchive(backup, dataFile, indexFile);
}

void CoreClass::CreateSkipPack(SkipPackOp, const QString& path)
{
    Platform::RemoveFile(path);
}

void CoreClass::KV4PatchFix(bool enable) const
{
    SetSecondPatchAside(RequiredGame(), enable);
}
