/*
 * Writes a game's binaries and archives to disk and records their checksums in the program's list
 * of known games. `MakeGame` builds a complete copy in a temporary folder beside the target,
 * describes that copy when the edition isn't listed, and then renames it to the root, or removes
 * it when the root already existed. `GameLocation` gives the paths, and `IsMade` ends the work
 * early when both the folder and the list entry are there.
 */
#include "tools/samples/SampleGame.h"

#include "ModInstallerDataCore/game/Archive.h"
#include "ModInstallerDataCore/game/GameFiles.h"
#include "ModInstallerDataCore/game/GameFolder.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/Paths.h"
#include "tools/samples/SampleFiles.h"

#include <QDir>

namespace SampleGames
{
namespace
{
QString ListPath(const QString& programFolder)
{
    return AsFolder(programFolder) + "bin/GameFiles.xml";
}

void WriteGame(const GameContents& contents, const GameFolder& folder)
{
    for (const auto& [path, bytes] : contents.Binaries.asKeyValueRange())
        WriteNewFile(folder.File(path), bytes);
    // Follows the loop above, as the executable has to be on disk before its permissions can be
    // read and widened.
    QFile executable(Platform::DiskPath(folder.Executable()).Text());
    executable.setPermissions(executable.permissions() | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);

    Platform::CreateFolder(folder.DataFolder());
    constexpr Compression Methods[] = {Compression::Lz4, Compression::Lzo1x, Compression::Stored};
    for (const auto& [name, archive] : contents.Archives.asKeyValueRange())
    {
        // The method follows from the count of files so far: the first gets Lz4, the second Lzo1x,
        // the third Stored, the fourth Lz4 again. The map is sorted by path, so a new file can
        // change the methods of those after it.
        std::vector<ArchiveFile> files;
        for (const auto& [gamePath, bytes] : archive.asKeyValueRange())
            files.push_back({gamePath, bytes, Methods[files.size() % std::size(Methods)]});
        Platform::CreateFolder(Platform::FolderOf(folder.Archive(name)));
        CreateArchive(folder.Game(), folder.Archive(name), files);
    }
}

KnownGame Describe(const GameContents& contents, const GameFolder& folder)
{
    const Edition& edition = folder.Game();
    KnownGame known{edition.Code, "1.0", SteamAppId(edition.Game)};
    for (const QString& path : contents.Binaries.keys())
        known.Binaries.push_back(DescribeBinary(folder, path));
    // The second patch archive is only ever set aside, never checked or changed.
    for (const QString& name : contents.Archives.keys())
        if (name != edition.SecondPatchName + ".fat")
            known.Archives.push_back(DescribeArchive(folder, name));
    return known;
}
} // namespace

QMap<QString, QByteArray>& GameContents::PatchArchive()
{
    return Archives[Edition::Of(Game).PatchIndexName()];
}

GameLocation::GameLocation(GameType game, const QString& gamesFolder) : Game(game)
{
    const Edition& edition = Edition::Of(game);
    Root = AsFolder(gamesFolder) + edition.Code + '/';
    // Takes its text by value, as `replace` changes the string in place. It reads `Root`, which
    // therefore has to be set first.
    const auto below = [this](QString relative) { return Root + relative.replace('\\', '/'); };
    DataFolder = below(Edition::DataFolder);
    PatchFile = below(edition.RelativePatch());
    Executable = below(edition.RelativeExe());
}

bool IsMade(GameType game, const QString& gamesFolder, const QString& programFolder)
{
    return Platform::FolderExists(GameLocation(game, gamesFolder).Root) &&
           GameFiles::Load(ListPath(programFolder)).Find(Edition::Of(game));
}

GameLocation MakeGame(const GameContents& contents, const QString& gamesFolder, const QString& programFolder)
{
    const Edition& edition = Edition::Of(contents.Game);
    GameLocation location(contents.Game, gamesFolder);
    if (IsMade(contents.Game, gamesFolder, programFolder))
        return location;
    const QString listPath = ListPath(programFolder);
    GameFiles list = GameFiles::Load(listPath);
    const bool exists = Platform::FolderExists(location.Root);

    // A game that exists may have mods in it by now, so the checksums always come from a fresh copy.
    const QString fresh = location.Root.chopped(1) + ".new";
    // A run that broke off may have left this folder, and `WriteNewFile` would keep the old files
    // in it.
    Platform::RemoveFolderTree(fresh);
    const GameFolder folder(edition, fresh + '/');
    WriteGame(contents, folder);
    if (!list.Find(edition))
    {
        list.Games.push_back(Describe(contents, folder));
        Platform::CreateFolder(Platform::FolderOf(listPath));
        list.Save(listPath);
    }
    // If the root was there already, the copy has served its purpose once it is described.
    // Otherwise the rename puts the finished game in place, so the root doesn't show up half
    // written.
    if (exists)
        Platform::RemoveFolderTree(fresh);
    else if (!QDir().rename(fresh, location.Root.chopped(1)))
        throw IoError("Can't create " + location.Root);
    return location;
}
} // namespace SampleGames
