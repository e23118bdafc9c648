#include "ModInstallerDataCore/game/Restore.h"

#include "ModInstallerDataCore/formats/Logging.h"
#include "ModInstallerDataCore/game/Archive.h"
#include "ModInstallerDataCore/game/Backup.h"
#include "ModInstallerDataCore/game/Records.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Paths.h"
#include "ModInstallerDataCore/platform/SafeReplace.h"

#include <algorithm>

namespace
{
const QString AsideEnding = QStringLiteral(".bak");

/// The files below `folder` that have a backup, relative to it, in the game's form. A name with a "\" of its own
/// cannot be written in that form, and no install makes one.
QStringList FilesWithBackup(const QString& folder, Platform::Depth depth)
{
    QStringList names;
    for (QString name : Platform::ListFiles(Platform::DiskPath(folder), depth))
        if (Backup::IsBackupName(name) && !name.endsWith(Backup::SkipPackEnding, Qt::CaseInsensitive) &&
            !name.contains('\\'))
            names << Backup::FileOf(name.replace('/', '\\'));
    return names;
}

/// The binaries and external files that an install may have touched, whether it got as far as their backup or not.
QStringList TouchedFiles(const GameFolder& game)
{
    QStringList names;
    try
    {
        names = Records::ReadExternalFiles(game).value_or(QStringList());
    }
    catch (const FormatError&)
    {
        Logging::WriteCaught("The list of external files is damaged, searching the game folder for backups.");
        names = FilesWithBackup(game.Root(), Platform::Depth::Recursive);
    }
    names.removeIf([](const QString& name) {
        return !Platform::IsSafeOutsideName(name) || ComparableName(name).startsWith(Edition::DataFolder);
    });

    for (const QString& folder : {Edition::BinFolder, QStringLiteral("bin_plus\\")})
        for (const QString& name : FilesWithBackup(game.Root() + folder, Platform::Depth::TopOnly))
            if (!names.contains(folder + name, Qt::CaseInsensitive))
                names << folder + name;
    return names;
}

/// Runs one step of a restore, and notes `name` when it fails.
void Attempt(const QString& name, QStringList& failed, const std::function<void()>& step)
{
    try
    {
        step();
    }
    catch (const Error&)
    {
        Logging::WriteCaught("Can't restore " + name + ".");
        failed << name;
    }
}

void RemoveEmptyFoldersAbove(const GameFolder& game, const QString& name)
{
    for (QString folder = Platform::FolderOf(ComparableName(name)); !folder.isEmpty();
         folder = Platform::FolderOf(folder.chopped(1)))
        Platform::RemoveFolderIfEmpty(game.Root() + folder);
}

void RestoreFile(const GameFolder& game, const QString& name)
{
    const QString path = game.File(name);
    const bool hasBackup = Platform::FileExists(Backup::PathOf(path));
    if (hasBackup)
        Backup::RestoreFile(path);
    Logging::Write("File " + Backup::PathOf(path) + (hasBackup ? " was restored." : " was not found."));
    // Also without a backup: a killed install may have got no further than creating the folders.
    RemoveEmptyFoldersAbove(game, name);
}

void RestoreArchive(const QString& index)
{
    const QString data = DataFileOf(index);
    if (!Platform::FileExists(index) || !Platform::FileExists(data))
        return;
    Backup::RestoreArchive(Backup::PathOf(index), data, index);
    Logging::Write(index + " was restored.");
}

void DeleteSkipPacks(const GameFolder& game)
{
    const Platform::NativePath folder = Platform::DiskPath(game.DataFolder()) + '/';
    for (const QString& name : Platform::ListFiles(folder, Platform::Depth::Recursive))
        if (name.endsWith(Backup::SkipPackEnding, Qt::CaseInsensitive))
            Platform::RemoveFile(folder + name);
}

QStringList RestoreOnce(const GameFolder& game)
{
    QStringList failed;
    Attempt(Platform::FileNameOf(Records::InstalledPackagesPath(game)), failed,
            [&] { Records::DeleteInstalledPackages(game); });
    Attempt(Edition::DataFolder, failed, [&] { DeleteSkipPacks(game); });
    for (const QString& name : BackedUpArchives(game))
        Attempt(Edition::DataFolder + name, failed, [&] { RestoreArchive(game.DataFolder() + name); });
    failed += RestoreFiles(game);
    Attempt(Edition::DataFolder + game.Game().SecondPatchName + ".fat", failed,
            [&] { SetSecondPatchAside(game, false); });
    return failed;
}
} // namespace

QStringList BackedUpArchives(const GameFolder& game)
{
    QStringList names = FilesWithBackup(game.DataFolder(), Platform::Depth::Recursive);
    names.removeIf([](const QString& name) { return !IsIndexName(name); });
    return names;
}

QStringList BackedUpFiles(const GameFolder& game)
{
    QStringList names = TouchedFiles(game);
    names.removeIf([&](const QString& name) { return !Platform::FileExists(Backup::PathOf(game.Root() + name)); });
    return names;
}

bool HasBackups(const GameFolder& game)
{
    return !BackedUpArchives(game).isEmpty() || !BackedUpFiles(game).isEmpty();
}

QStringList RestoreFiles(const GameFolder& game)
{
    QStringList failed;
    const auto restoreAll = [&] {
        for (const QString& name : TouchedFiles(game))
            Attempt(name, failed, [&] { RestoreFile(game, name); });
        if (failed.isEmpty())
            Records::DeleteExternalFiles(game);
    };
    Attempt(Records::ExternalFilesName, failed, restoreAll);
    return failed;
}

QStringList RestoreGame(const GameFolder& game)
{
    RemoveUnfinishedFiles(game);
    if (Records::ReadInstallState(game) != InstallState::Installing)
        Records::WriteInstallState(game, InstallState::Installing);

    // On a full disk, what the first round frees makes room for the files that it could not write.
    const QStringList failed = RestoreOnce(game);
    return failed.isEmpty() ? failed : RestoreOnce(game);
}

void RemoveUnfinishedFiles(const GameFolder& game)
{
    // The data folder may be a link to another disk, which the search of the root does not follow.
    for (const QString& folder : {game.Root(), game.DataFolder()})
        Platform::RemoveUnfinishedReplacements(folder, Platform::Depth::Recursive);
}

void SetSecondPatchAside(const GameFolder& game, bool aside)
{
    if (game.Game().SecondPatchName.isEmpty())
        return;
    const QString index = game.Archive(game.Game().SecondPatchName + ".fat");
    const QStringList pair{index, DataFileOf(index)};

    // The names are taken from the disk, so that they keep their case.
    if (aside && std::ranges::all_of(pair, Platform::FileExists))
    {
        for (const QString& path : pair)
            Platform::RemoveFile(path + AsideEnding);
        for (const QString& path : pair)
            Platform::MoveFileOver(path, Platform::DiskPath(path) + AsideEnding);
    }

    // A kill between the two moves leaves one file of the pair under each name.
    const auto hasOneName = [](const QString& path) {
        return Platform::FileExists(path) != Platform::FileExists(path + AsideEnding);
    };
    if (!aside && std::ranges::all_of(pair, hasOneName))
        for (const QString& path : pair)
            if (const Platform::NativePath moved = Platform::DiskPath(path + AsideEnding); Platform::FileExists(moved))
                Platform::MoveFileOver(moved, Platform::NativePath(moved.Text().chopped(AsideEnding.size())));
}
