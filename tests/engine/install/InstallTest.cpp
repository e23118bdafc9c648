#include "ModInstallerDataCore/formats/BinaryObjectFile.h"
#include "ModInstallerDataCore/game/Restore.h"
#include "ModInstallerDataCore/packages/model/OptionMarkers.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "tests/support/Printers.h"
#include "tests/support/TestInstall.h"
#include "tools/samples/FieldBytes.h"
#include "tools/samples/SampleFiles.h"

using namespace SampleGames;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace
{
/// A rules file with one rule.
QByteArray Rules(const QString& rule, float value)
{
    BinaryObjectFile file;
    file.Root.AddChild(RuleObject).SetField(RuleName, StringBytes(rule)).SetField(RuleValue, FloatBytes(value));
    return file.Serialize();
}

void ExpectFlavour(const TestInstall& game, const QByteArray& originalRules, int flavour)
{
    const QByteArray digit = QByteArray::number(flavour);
    EXPECT_EQ(game.ReadGameFile(SkyFile), "sky " + digit);
    EXPECT_EQ(game.ReadGameFile(HudFile, CommonArchive), "hud " + digit);
    EXPECT_EQ(game.ReadGameFile(RulesFile), QByteArray(originalRules).replace(FloatBytes(40), FloatBytes(flavour)));
    EXPECT_EQ(game.Read("bin/Launcher.cfg"), "mods=" + digit + digit);
    EXPECT_EQ(game.Read("mods/flavour" + digit + "/new.ini"), "new " + digit);
    EXPECT_TRUE(game.Read(EngineLibrary).contains(QByteArray::fromHex("84C0EB0" + digit + "E8")));
}
} // namespace

class EveryEdition : public testing::TestWithParam<GameType>
{
};

TEST_P(EveryEdition, InstallsInstallsAgainAndGivesTheOriginalBack)
{
    TestInstall game(GetParam());
    const GameFolder folder = game.Core.RequiredGame();
    const QByteArray rules = game.ReadGameFile(RulesFile);
    const QByteArray fog = game.ReadGameFile("graphics\\fog.xml");
    game.AddPackageOfEveryKind("one.k3", 1);
    game.AddPackageOfEveryKind("two.k5", 2);
    game.AddPackage("world.k3", PackageBuilder("World").File("added.xml", "added", {{"Archive", WorldArchive}}));

    game.Select({"one.k3", "world.k3"});
    EXPECT_THAT(game.Core.GetDATEditList(),
                UnorderedElementsAre(folder.Game().PatchIndexName(), CommonArchive, WorldArchive));
    ASSERT_EQ(game.Install(), PackResult::Installed);
    ExpectFlavour(game, rules, 1);
    EXPECT_EQ(game.ReadGameFile("added.xml", WorldArchive), "added");
    EXPECT_EQ(game.ReadGameFile("graphics\\fog.xml"), fog);
    EXPECT_EQ(game.Core.InstallStateOp(CoreClass::StateOp::Read), InstallState::Installed);
    EXPECT_FALSE(Platform::FileExists(game.Path("data_win32/patch_chn.fat")));

    game.Select({"two.k5"});
    ASSERT_EQ(game.Install(), PackResult::Installed);
    ExpectFlavour(game, rules, 2);
    EXPECT_EQ(game.ReadGameFile("added.xml", WorldArchive), "");
    EXPECT_EQ(Records::ReadInstalledPackages(folder), (std::vector<InstalledPackage>{{"two.k5", "Flavour 2"}}));
    const QStringList afterAnotherSelection = game.Snapshot();

    EXPECT_THAT(RestoreGame(folder), IsEmpty());
    EXPECT_EQ(game.Snapshot(), game.Original);

    ASSERT_EQ(game.Install(), PackResult::Installed);
    EXPECT_EQ(game.Snapshot(), afterAnotherSelection) << "the outcome depends on the selection alone";
}

TEST_P(EveryEdition, InstallsEachSampleMod)
{
    TestInstall game(GetParam());
    game.AddSampleMods();
    game.Select({});
    int installed = 0;
    for (const auto& chosen : game.Core.Packages)
    {
        for (const auto& package : game.Core.Packages)
            package->SetIncluded(package->LoadData == chosen->LoadData);
        game.Core.VerifySelectedPackages();
        if (!chosen->IsNamed() || !game.Core.SelectionValid)
            continue;
        EXPECT_EQ(game.Install(true), PackResult::Installed) << qPrintable(chosen->Name);
        ++installed;
    }
    EXPECT_GE(installed, 8);
    RestoreGame(game.Core.RequiredGame());
    EXPECT_EQ(game.Snapshot(), game.Original);
}

INSTANTIATE_TEST_SUITE_P(Install, EveryEdition,
                         testing::Values(GameType::KV2, GameType::KV3, GameType::KV4, GameType::KVO, GameType::KV5,
                                         GameType::KVGT, GameType::KV6),
                         [](const auto& test) { return Edition::Of(test.param).Code.toStdString(); });

TEST(Install, TheLaterPackageWinsAndEditsApplyToTheFileThatWins)
{
    TestInstall game;
    game.AddPackage("a.k2", PackageBuilder("Edit").Replace(RulesFile, RuleNodes("Speed", "7")));
    game.AddPackage("b.k3", PackageBuilder("B").File(SkyFile, "b").File(RulesFile, "not an object file"));
    game.AddPackage("C.k3", PackageBuilder("C")
                                .File("Graphics/SKY.xml", "c")
                                .File(RulesFile, Rules("Speed", 1), {{"Archive", CommonArchive}}));
    game.Select({"a.k2", "b.k3", "C.k3"});

    ASSERT_EQ(game.Install(), PackResult::Installed);
    EXPECT_EQ(game.ReadGameFile(SkyFile), "c");
    EXPECT_EQ(game.ReadGameFile(RulesFile, CommonArchive), Rules("Speed", 7));
}

TEST(Install, AnEditedFileIsWrittenToTheFirstArchiveThatHoldsIt)
{
    GameContents contents = StandardContents(GameType::KV5);
    contents.Archives[CommonArchive]["shared.kvb"] = Rules("Speed", 1);
    contents.Archives[WorldArchive]["shared.kvb"] = Rules("Speed", 2);
    TestInstall game(contents);
    game.AddPackage("edit.k2", PackageBuilder("Edit").Replace("shared.kvb", RuleNodes("Speed", "7")));
    game.AddPackage("supply.k3", PackageBuilder("Supply").File("shared.kvb", Rules("Speed", 3)));

    // What an earlier install put into the patch archive is not the game's own.
    game.Select({"supply.k3"});
    ASSERT_EQ(game.Install(), PackResult::Installed);
    game.Select({"edit.k2"});
    EXPECT_THAT(game.Core.GetDATEditList(), ElementsAre(CommonArchive));

    ASSERT_EQ(game.Install(), PackResult::Installed);
    EXPECT_EQ(game.ReadGameFile("shared.kvb", CommonArchive), Rules("Speed", 7));
    EXPECT_EQ(game.ReadGameFile("shared.kvb", WorldArchive), Rules("Speed", 2));
    EXPECT_EQ(game.ReadGameFile("shared.kvb"), "");
}

TEST(Install, OptionsChooseFilesFillMarkersAndAreRecorded)
{
    TestInstall game;
    const QByteArray marker = OptionMarkers::Marker("0", 0).toUtf8();
    game.AddPackage("moon.k3", PackageBuilder("Moon")
                                   .Option("0", "Light", {{"Dim", {"dim"}}, {"Bright", {"very bright"}}})
                                   .File(SkyFile, "<" + marker + ">")
                                   .File("dim.xml", "dim", {{"OptionVal", "dim"}, {"Archive", WorldArchive}})
                                   .File("bright.xml", marker + marker, {{"OptionVal", "!dim"}})
                                   .ExternalFile("moon.ini", "light=" + marker));
    game.AddPackage("plain.k3", PackageBuilder("Plain").File("plain.xml", marker));
    game.Core.SavedOptionIndexes["moon.k3"]["0"] = 1;
    game.Select({"moon.k3", "plain.k3"});

    EXPECT_THAT(game.Core.GetDATEditList(), ElementsAre("patch.fat"));
    ASSERT_EQ(game.Install(), PackResult::Installed);
    EXPECT_EQ(game.ReadGameFile(SkyFile), "<very bright>");
    EXPECT_EQ(game.ReadGameFile("bright.xml"), "very brightvery bright");
    EXPECT_EQ(game.ReadGameFile("plain.xml"), marker);
    EXPECT_EQ(game.Read("moon.ini"), "light=very bright");
    EXPECT_EQ(
        Records::ReadInstalledPackages(game.Core.RequiredGame()),
        (std::vector<InstalledPackage>{{"moon.k3", "Moon", {{"0", 1, "Light", "Bright"}}}, {"plain.k3", "Plain"}}));
}

TEST(Install, CreditsAreWrittenWhenAskedForAndAPackageIsIncluded)
{
    TestInstall game;
    const QByteArray original = game.ReadGameFile("credits.xml");
    game.AddPackage("hud.k3", PackageBuilder("Quiet HUD").File(HudFile, "hud", {{"Archive", CommonArchive}}));

    game.Select({"hud.k3"});
    ASSERT_EQ(game.Install(true), PackResult::Installed);
    EXPECT_THAT(game.ReadGameFile("credits.xml"), testing::AllOf(HasText("The Korvath team"), HasText("Quiet HUD")));
    ASSERT_EQ(game.Install(false), PackResult::Installed);
    EXPECT_EQ(game.ReadGameFile("credits.xml"), original);

    game.Select({});
    ASSERT_EQ(game.Install(true), PackResult::Installed);
    EXPECT_FALSE(HasBackups(game.Core.RequiredGame()));
}

TEST(Install, ASkipPackAloneIsNothingToRestore)
{
    const struct
    {
        const char* Backup;
        bool Counts;
    } cases[] = {{"data_win32/patch.fat.skippack.zentBak", false},
                 {"data_win32/dlc.skippack/dlc.fat.zentBak", true},
                 {"data_win32/patch.fat.zentBak", true},
                 {"bin/Korvath5.exe.zentBak", true}};
    for (const auto& [backup, counts] : cases)
    {
        SCOPED_TRACE(backup);
        const TestInstall game;
        game.Write(backup, "backup");
        EXPECT_EQ(HasBackups(game.Core.RequiredGame()), counts);
    }
}

TEST(Install, ARestorePassesOverAnArchiveWithoutItsDataFileButDeletesItsSkipPack)
{
    const TestInstall game;
    game.Write("data_win32/gone.fat.zentBak", "backup");
    game.Write("data_win32/gone.fat.skippack.zentBak", "snapshot");
    EXPECT_THAT(RestoreGame(game.Core.RequiredGame()), IsEmpty());
    EXPECT_FALSE(Platform::FileExists(game.Path("data_win32/gone.fat.skippack.zentBak")));
    EXPECT_FALSE(Platform::FileExists(game.Path("data_win32/gone.fat")));
}

TEST(Install, ManyPackagesAndLargeOnesLandInTheSamePlacesOnAnyNumberOfThreads)
{
    TestInstall game;
    QMap<QString, QByteArray> files;
    QStringList names{"large.k3"};
    // Large enough to be shared out among the workers, and more packages than are open at a time.
    PackageBuilder large("Large");
    for (const QString name : {"a.tex", "b.tex", "c.tex", "d.tex", "e.tex"})
        large.File(name, files[name] = Noise(name, 1024).repeated(9 << 10));
    game.AddPackage(names.first(), large.File("empty.tex", files["empty.tex"]));
    for (int i = 0; i < 70; ++i)
    {
        const QString name = QString("small%1.k3").arg(i);
        names << name;
        game.AddPackage(name, PackageBuilder(name).File(name, files[name] = Noise(name, 100 + i)));
    }
    game.Select(names);

    ASSERT_EQ(game.Install(), PackResult::Installed);
    for (const auto& [name, bytes] : files.asKeyValueRange())
        EXPECT_TRUE(game.ReadGameFile(name) == bytes) << qPrintable(name);

    const QStringList onFourThreads = game.Snapshot();
    game.Core.ThreadsPacking = 1;
    ASSERT_EQ(game.Install(), PackResult::Installed);
    EXPECT_EQ(game.Snapshot(), onFourThreads);
}
