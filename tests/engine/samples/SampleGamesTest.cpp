/*
 * Builds a sample game for each edition and checks that it verifies, that its mods install
 * together, and that building it again leaves existing files as they are. The fixture adds the
 * mods and loads them before a test begins, and InstallAllMods then selects and installs them. The
 * suite at the end supplies the editions.
 */
#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/SafeReplace.h"
#include "tests/support/Printers.h"
#include "tests/support/TestInstall.h"

namespace
{
class SampleGame : public testing::TestWithParam<Edition>
{
protected:
    SampleGame()
    {
        game.AddSampleMods();
        core.LoadPackagesC();
    }

    /// Everything but the second of two packages that exclude each other.
    void InstallAllMods()
    {
        // Script packages are left out as well. The states have to be worked out again after the
        // flags change, before Install uses them.
        for (const auto& package : core.Packages)
            package->SetIncluded(!package->IsScriptPackage && package->Name != "True Darkness");
        core.VerifySelectedPackages();
        // A failed ASSERT leaves only this function, so the calling test goes on and reports what
        // it finds.
        ASSERT_EQ(game.Install(true), PackResult::Installed) << game.Program.Log().toStdString();
    }

    TestInstall game{GetParam().Game};
    // Refers into `game` and therefore has to be declared after it.
    CoreClass& core = game.Core;
};

TEST_P(SampleGame, VerifiesAndTakesAllItsMods)
{
    EXPECT_EQ(core.VerifyPatchFiles({SampleGames::CommonArchive, SampleGames::WorldArchive}), VerifyResult::Passed);
    // Joining the three lists lets one comparison show that no package was rejected for any of
    // these reasons, and prints the names if one was.
    EXPECT_EQ(core.ErrorPackages + core.DifferentGamePackages + core.ParentDirPackages, "");
    EXPECT_GE(core.Packages.size(), 12U);

    InstallAllMods();

    EXPECT_TRUE(game.ReadGameFile(SampleGames::SkyFile).contains("Light=\"0.45\" Tint=\"blue\""));
    // An install can succeed and still log that something was skipped, so the log is searched too.
    EXPECT_FALSE(game.Program.Log().contains("skipped", Qt::CaseInsensitive)) << game.Program.Log().toStdString();
    EXPECT_EQ(core.VerifyPatchFiles(), VerifyResult::Passed);
}

TEST_P(SampleGame, MadeAgainOverwritesNothing)
{
    game.AddPrefix();
    const QString saves = game.AddSavegames();
    InstallAllMods();
    // One file each from the prefix, the mods and the savegames. The first file found stands for
    // the savegames, so there must be at least one.
    for (const QString& path :
         {game.Games.Path("prefix/system.reg"), game.PackagePath("Brighter Nights.k3"),
          saves + '/' + Platform::ListFiles(Platform::NativePath(saves), Platform::Depth::Recursive).first()})
        Platform::ReplaceFile(path, "changed by the player");
    // Taken after the changes, so equality below means that the player's versions survived and
    // that no file was added.
    const auto games = FolderContents(game.Games.Path());
    const auto program = FolderContents(game.Program.Path());

    SampleGames::MakeGame(SampleGames::StandardContents(core.Game), game.Games.Path(), game.Program.Path());
    game.AddSavegames();
    game.AddSampleMods();
    game.AddPrefix();

    EXPECT_EQ(FolderContents(game.Games.Path()), games);
    EXPECT_EQ(FolderContents(game.Program.Path()), program);
}

// The edition's code becomes the last part of the test's name, so it must be unique and made of
// characters that GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(, SampleGame, testing::ValuesIn(Edition::All().begin(), Edition::All().end()),
                         [](const auto& row) { return row.param.Code.toStdString(); });
} // namespace
