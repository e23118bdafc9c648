#include "ModInstallerData/controller/library/DatedBackups.h"
#include "ModInstallerData/editors/savegames/SavegameFiles.h"
#include "ModInstallerDataCore/CoreClass.h"
#include "tests/support/Printers.h"
#include "tests/support/TestGame.h"

#include <QDir>

using SampleGames::PackageBuilder;

// On this system "\" is an ordinary character in a file name. A name that a folder listing gives names that entry
// alone, whatever it spells: upwards, further upwards, or into a folder below.
namespace
{
TEST(ListedNames, APackageFileIsReadUnderItsOwnNameAndNoOther)
{
    const TestGame game;
    // The files that each name would lead to if its "\" were a separator.
    game.Program.Write("Decoy.k3", PackageBuilder("Decoy").ToBytes());
    game.Program.Write("ModifiedFilesKV5/sub/Inner.k3", PackageBuilder("Decoy").ToBytes());
    for (const auto& [name, package] :
         {std::pair{"..\\Decoy.k3", "Own upwards"}, {"..\\..\\x.k3", "Own further up"}, {"sub\\Inner.k3", "Own below"}})
        game.Program.Write(QString("ModifiedFilesKV5/") + name, PackageBuilder(package).ToBytes());

    CoreClass core(GameType::KV5);
    core.ThreadsPackages = 2;
    core.LoadPackagesC();
    QStringList listed;
    for (const auto& package : core.Packages)
        listed << package->LoadData.FileName + ": " + package->Name;
    EXPECT_EQ(listed,
              (QStringList{"..\\..\\x.k3: Own further up", "..\\Decoy.k3: Own upwards", "sub\\Inner.k3: Own below"}));
    EXPECT_EQ(core.ErrorPackages, "");
}

TEST(ListedNames, ADatedBackupCopiesTheSettingsFileOfThatNameAlone)
{
    const TestProgramFolder program;
    program.Write("SettingsKV5_sub\\Inner.xml", "own");
    program.Write("SettingsKV5_sub/Inner.xml", "decoy");

    DatedBackups(program.Path("Backups/")).Create("20261230_120000");

    EXPECT_EQ(program.ReadExactly("Backups/20261230_120000/SettingsKV5_sub\\Inner.xml"), "own");
    EXPECT_FALSE(QDir(program.Path("Backups/20261230_120000/SettingsKV5_sub")).exists());
}

TEST(ListedNames, ASavegameSnapshotLeavesOutWhatItsRecordCouldNotNameAsItself)
{
    const TestFolder profile;
    profile.Write("Own.sav", "own");
    profile.Write("sub/Inner.sav", "decoy");
    profile.Write("sub\\Inner.sav", "odd");
    profile.Write("..\\Decoy.sav", "odd");
    profile.Write("..\\..\\x.sav", "odd");

    EXPECT_EQ(PresentSavegameFiles(GameType::KV2, profile.Path()), QStringList("Own.sav"));
}
} // namespace
