/*
 * Drives the installer's window through installs and restores in a sample game and compares the
 * game's folder before and after. Packages go in before Start, which reads them into the list;
 * then a button or key starts an operation, and its dialogs are answered in the order in which
 * they come. Install and AwaitIdle let an operation end before whole snapshots are compared.
 * Several faults are made by changing files on disk between two of these steps, so the order of
 * the lines is part of the test.
 */
#include "ModInstallerDataCore/game/Backup.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/SafeReplace.h"
#include "tests/window/mainroad/MainRoadTest.h"

#include <QProcess>

using namespace SampleGames;

namespace
{
// Serves two suites, Installing and its alias InstallFaults, with the packages they share and the
// snapshot their comparisons rest on.
class Installing : public MainRoadTest
{
protected:
    /// Changes the patch archive, another archive and a binary, and adds a file to the game's folder.
    void AddPackages() const
    {
        // Night Sky has no DefaultInclude, unlike the two below, so it is installed only where a
        // test toggles it on.
        Add("sky.k3", Sky());
        Add("hud.k3", PackageBuilder("Hud")
                          .Set("DefaultInclude", "true")
                          .File(HudFile, "slim", {{"Archive", CommonArchive}})
                          .ExternalFile("bin\\hud.ini", "slim=1"));
        Add("intro.k3", PackageBuilder("No Intro")
                            .Set("DefaultInclude", "true")
                            .BinaryReplace(EngineLibrary, IntroCheck, "84 C0 EB 05 E8"));
    }

    /// Without the note of the install's state, which a restore leaves behind.
    QMap<QString, QString> GameContents() const
    {
        QMap<QString, QString> contents = FolderContents(Game.Location.Root);
        contents.remove(Records::StateName);
        return contents;
    }

    void Install()
    {
        Click("button_pack");
        Confirm(Text::InstalledTitle);
        AwaitIdle();
    }

    bool HasRecord() const { return Platform::FileExists(Game.Location.Root + Records::InstalledName); }
};

TEST_P(Installing, PutsTheSelectionIntoTheGameAndRestoringTakesItOut)
{
    AddPackages();
    Start();
    // Taken after Start, so that anything the start itself leaves in the folder does not count as
    // a change by the install.
    const auto original = GameContents();

    Toggle("Night Sky");
    Inspect("Night Sky");
    // One step from Half, the first value, to Full, which makes the sky file "moon full".
    StepOption(0, "nextValue");
    Install();
    EXPECT_EQ(Game.ReadGameFile(SkyFile), "moon full");
    EXPECT_EQ(Game.ReadGameFile(HudFile, CommonArchive), "slim");
    EXPECT_EQ(Platform::ReadFile(Game.Location.Root + "bin/hud.ini"), "slim=1");
    EXPECT_TRUE(Platform::ReadFile(Game.Location.Root + EngineLibrary).contains("\x84\xC0\xEB\x05\xE8"));
    const auto installed = GameContents();

    Click("button_restore");
    Decline(Text::RestoreTitle);
    EXPECT_EQ(GameContents(), installed);

    Click("button_restore");
    Confirm(Text::RestoreTitle);
    // The question and the report share one title, so the first Confirm answers the question and
    // this one the report, whose text it returns.
    EXPECT_EQ(Confirm(Text::RestoreTitle), Languages::GetString(Text::Restored));
    AwaitIdle();
    EXPECT_EQ(GameContents(), original);
    EXPECT_TRUE(Controller().Core->ReadyToPack);
}

TEST_P(Installing, CanBeCancelledAndThenTriedAgain)
{
    AddPackages();
    Start();
    const auto original = GameContents();

    // The install is over in no time, so the click must come in the very turn in which the button appears.
    QQuickItem* cancel = Item("button_cancel");
    // Queued, so the click comes from the event loop and not from within the signal. The signal
    // also comes when the button hides, hence the check of isVisible.
    const auto clickAtOnce = QObject::connect(
        cancel, &QQuickItem::visibleChanged, cancel,
        [&] {
            if (cancel->isVisible())
                ClickAt(Bounds("button_cancel").center());
        },
        Qt::QueuedConnection);
    Click("button_pack");
    Confirm(Text::InstallCancelledTitle);
    // Left connected, it would cancel the second install below as well.
    QObject::disconnect(clickAtOnce);
    AwaitIdle();
    EXPECT_EQ(GameContents(), original);

    Install();
    EXPECT_EQ(Game.ReadGameFile(HudFile, CommonArchive), "slim");
}

FOR_EVERY_EDITION(Installing);

using InstallFaults = Installing;

TEST_P(InstallFaults, APackageThatDoesNotFitIsNamedAndLeavesNothingToRestore)
{
    Add("rules.k3", PackageBuilder("Heavy Loads")
                        .Set("DefaultInclude", "true")
                        .Replace("databases\\missing.ndb", RuleNodes("CarryWeight", "90")));
    Start();
    const auto original = GameContents();

    // W starts the install and P the restore, as the two buttons do.
    Press(Qt::Key_W);
    EXPECT_THAT(Confirm(Text::ErrorTitle), testing::AllOf(HasText("Heavy Loads"), HasText("missing.ndb")));
    AwaitIdle();
    Press(Qt::Key_P);
    EXPECT_EQ(Confirm(Text::RestoreTitle), Languages::GetString(Text::NothingToRestore));
    EXPECT_EQ(GameContents(), original);
}

TEST_P(InstallFaults, APackageThatAnotherFileReplacedSinceTheListReadItIsNamedAndTheGameKeepsItsInstall)
{
    AddPackages();
    Start();
    Install();
    const auto installed = GameContents();
    const QByteArray record = Platform::ReadFile(Game.Location.Root + Records::InstalledName);

    // As a download that finishes over it. The key comes before the watcher can read the list again, which it then
    // leaves alone until the install has ended.
    Platform::ReplaceFile(Game.PackagePath("hud.k3"), PackageBuilder("Wide Hud")
                                                          .Set("DefaultInclude", "true")
                                                          .File(HudFile, "wide", {{"Archive", CommonArchive}})
                                                          .ToBytes());
    Press(Qt::Key_W);
    // The message has the name that the list read, Hud, and not Wide Hud, which the file holds by
    // now.
    EXPECT_EQ(AwaitDialog(Text::ErrorTitle),
              Languages::GetString(Text::PackageFileChanged, {{"package", "Hud"}, {"file", "hud.k3"}}));
    Screenshot("package-changed");
    Confirm(Text::ErrorTitle);
    AwaitIdle();
    EXPECT_EQ(GameContents(), installed);
    EXPECT_EQ(Platform::ReadFile(Game.Location.Root + Records::InstalledName), record);
}

TEST_P(InstallFaults, PackagesThatAddTheSameObjectAreNamedOnceEach)
{
    // All three packages add the same hash, so each clashes with two others. A message made pair
    // by pair, Alpha-Beta, Alpha-Gamma and Beta-Gamma, would name each twice.
    const QString adds = R"(<object hash="0000AAAA" addNode="1"><primaryKey hash="00000001">01</primaryKey></object>)";
    for (const QString name : {"Alpha", "Beta", "Gamma"})
        Add(name + ".k3", PackageBuilder(name).Set("DefaultInclude", "true").Replace(RulesFile, adds));
    Start();

    Click("button_pack");
    const QString message = Confirm(Text::DuplicateIdsTitle);
    for (const char* name : {"Alpha", "Beta", "Gamma"})
        EXPECT_EQ(message.count(name), 1) << message.toStdString();
}

TEST_P(InstallFaults, NothingStartsUnderAnotherOperationAndAVanishedGameIsToldOf)
{
    AddPackages();
    Start();
    for (const Qt::Key key : {Qt::Key_W, Qt::Key_P})
    {
        // Lives until the end of each round, so the key is pressed while it is held and the loop
        // further down runs without it.
        const auto movingAPackage = Controller().Busy();
        Press(key);
        ASSERT_FALSE(Window->dialog.IsOpen());
    }

    Platform::RemoveFolderTree(Game.Location.Root);
    for (const Qt::Key key : {Qt::Key_W, Qt::Key_P})
    {
        Press(key);
        EXPECT_EQ(Confirm(Text::GameFilesProblemTitle), Languages::GetString(Text::ArchiveMissing));
        AwaitIdle();
    }
}

TEST_P(InstallFaults, AMessageFromElsewhereWaitsUntilTheInstallHasBeenToldOf)
{
    AddPackages();
    Start();

    Click("button_pack");
    StartHandler(Controller().Tell(Text::ErrorTitle, Text::DescriptionFailed));
    // The install is still under way, so the message told meanwhile must not have opened its
    // dialog yet.
    EXPECT_FALSE(IsVisible("button_ok"));
    Confirm(Text::InstalledTitle);
    EXPECT_EQ(Confirm(Text::ErrorTitle), Languages::GetString(Text::DescriptionFailed));
    AwaitIdle();
}

TEST_P(InstallFaults, AGameChangedBehindOurBackIsNotTouchedAndLosesItsRecord)
{
    AddPackages();
    Start();
    Install();
    ASSERT_TRUE(HasRecord());
    Platform::ReplaceFile(Backup::PathOf(Game.Location.DataFolder + CommonArchive), "damaged");
    // Taken after the damage: the refused install must leave even the damaged backup as it is and
    // drop nothing but the record.
    auto expected = GameContents();
    expected.remove(Records::InstalledName);

    Click("button_pack");
    EXPECT_THAT(Confirm(Text::GameFilesProblemTitle), HasText(Backup::Ending));
    AwaitIdle();
    EXPECT_EQ(GameContents(), expected);
}

TEST_P(InstallFaults, ARestoreThatFailsOnAFileSaysSoAndKeepsItsBackup)
{
    AddPackages();
    Start();
    const auto original = GameContents();
    Install();
    const QString library = Game.Location.Root + EngineLibrary;
    const QByteArray backup = Platform::ReadFile(Backup::PathOf(library));

    Click("button_restore");
    AwaitDialog(Text::RestoreTitle);
    // One byte short, and only once the question is open, so the restore meets the damage after it
    // was asked for.
    Platform::ReplaceFile(Backup::PathOf(library), backup.chopped(1));
    Confirm(Text::RestoreTitle);

    EXPECT_THAT(AwaitDialog(Text::ErrorTitle).toLower(), HasText(EngineLibrary.toLower()));
    EXPECT_TRUE(Platform::FileExists(Backup::PathOf(library)));
    // The failure on one file did not stop the others: the archive with the HUD file is already
    // back.
    EXPECT_NE(Game.ReadGameFile(HudFile, CommonArchive), "slim");

    // Once the obstacle is gone, the verification that follows finishes the work.
    Platform::ReplaceFile(Backup::PathOf(library), backup);
    Confirm(Text::ErrorTitle);
    AwaitIdle();
    EXPECT_EQ(GameContents(), original);
}

TEST_P(InstallFaults, TheGameRunsAloneFromItsBinFolderAndLocksTheButtonsMeanwhile)
{
    // Set before the game is run, since a child process gets a copy of the environment as it is
    // when it starts.
    qputenv("KORVATH_SAMPLE_GAME_REPORT", Game.Games.Path("report").toUtf8());
    qputenv("KORVATH_SAMPLE_GAME_SECONDS", "100");
    Start();

    Click("button_run");
    Await("the buttons to be locked", [this] { return !Item("button_pack")->isEnabled(); });
    AwaitIdle();
    // The first line is the process id, used for the kill below, and the second the folder the
    // game runs in.
    const QByteArrayList report = Game.Games.Read("report").split('\n');
    EXPECT_TRUE(Platform::IsSameFile(QString(report.value(1)), Game.Location.Root + "bin"));
    for (const char* button : {"button_restore", "button_run", "button_run2"})
        EXPECT_FALSE(Item(button)->isEnabled()) << button;

    QProcess::execute("sh", {"-c", "kill " + report.value(0)});
    Await("the buttons to be free", [this] { return Item("button_pack")->isEnabled(); });

    Platform::RemoveFile(Game.Location.Executable);
    Click("button_run");
    Confirm(Text::CannotRunGameTitle);
}

// The alias gives these tests a suite name of their own, so they can run for KV5 alone while those
// of Installing run for every edition.
FOR_EDITIONS(InstallFaults, GameType::KV5);
} // namespace
