/*
 * Joins a program folder and a folder for games, lets SampleGames fill them, and reads game files
 * back through the program's own ArchiveReader.
 */
#include "tests/support/TestGame.h"

#include "ModInstallerDataCore/game/Archive.h"
#include "ModInstallerDataCore/platform/Files.h"

TestGame::TestGame(GameType game) : TestGame(SampleGames::StandardContents(game)) {}

// Location is made from the paths of Games and Program, so both must stay declared before it.
TestGame::TestGame(const SampleGames::GameContents& contents)
    : Location(SampleGames::MakeGame(contents, Games.Path(), Program.Path()))
{
    qputenv("WINEPREFIX", QFile::encodeName(Games.Path("prefix")));
    Platform::CreateFolder(PackagePath());
}

void TestGame::AddPrefix() const
{
    SampleGames::MakePrefix(Games.Path());
}

QString TestGame::AddSavegames() const
{
    return SampleGames::MakeSavegames(Location.Game, Games.Path());
}

void TestGame::AddSampleMods() const
{
    SampleGames::MakeSampleMods(Location.Game, Program.Path());
}

QString TestGame::PackagePath(const QString& fileName) const
{
    return Program.Path() + Edition::Of(Location.Game).PackagesFolder() + '/' + fileName;
}

QString TestGame::AddPackage(const QString& fileName, const SampleGames::PackageBuilder& package) const
{
    return package.Save(PackagePath(fileName));
}

QByteArray TestGame::ReadGameFile(const QString& gamePath, const QString& archive) const
{
    const QString index = archive.isEmpty() ? Location.PatchFile : Location.DataFolder + archive;
    // The archive is opened anew on each call, so changes since the last call show. A missing file
    // and an empty one look alike.
    return ArchiveReader(Edition::Of(Location.Game), index).Read(gamePath).value_or(QByteArray());
}
