#pragma once

#include "tests/support/TestFolder.h"
#include "tools/samples/PackageBuilder.h"
#include "tools/samples/SampleGame.h"

/// A program folder and one sample game that it knows. WINEPREFIX names a prefix beside the game from now on, which
/// is missing until `AddPrefix`, so that nothing of the user's is found.
class TestGame
{
public:
    explicit TestGame(GameType game = GameType::KV5);
    explicit TestGame(const SampleGames::GameContents& contents);

    TestProgramFolder Program;
    TestFolder Games;
    /// `Root`, `DataFolder`, `PatchFile` and `Executable`.
    SampleGames::GameLocation Location;

    /// The registry and the Steam library, through which the automatic search finds the game.
    void AddPrefix() const;
    /// Returns the profile folder. The search finds it after `AddPrefix`.
    QString AddSavegames() const;
    void AddSampleMods() const;

    /// The path of a file in the edition's package folder, or of the folder with a trailing separator.
    QString PackagePath(const QString& fileName = {}) const;
    /// Returns the file's path.
    QString AddPackage(const QString& fileName, const SampleGames::PackageBuilder& package) const;

    /// A file as the game would read it now, by default from the patch archive. Empty when it is not there.
    QByteArray ReadGameFile(const QString& gamePath, const QString& archive = {}) const;
};
