/*
 * Tests how the window starts, finds its game and closes, from the first run to damaged settings,
 * a full disk and a misplaced program folder. A test prepares the program's and the game's folders
 * first, then opens the window and looks at its controls, the log and the saved settings. Where
 * the moment matters, as for a close before the first frame, the window is built by hand or given
 * a callback. Starts that must end the process run in a child, which reports through its exit code
 * and error stream.
 */
#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/Paths.h"
#include "ModInstallerDataCore/platform/SafeReplace.h"
#include "ModInstallerDataCore/platform/System.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ObeyPermissions.h"
#include "tests/support/PeakMemory.h"
#include "tests/window/mainroad/MainRoadTest.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>

#include <csignal>

namespace
{
using FirstRun = MainRoadTest;
using Starting = MainRoadTest;
using Appearing = MainRoadTest;
using RunningGame = MainRoadTest;
using EarlyKeys = MainRoadTest;

// Settings as an earlier run could have left them. They hold a language, so a start with this file
// alone skips the first-run panel, but no game path, so the game still has to be found.
QByteArray SettingsWith(const QByteArray& fileName)
{
    return R"(<Settings><Language>en</Language><ZipPairs><File FileName=")" + fileName +
           R"(" Include="true"/></ZipPairs><Categories><Category Name="7" Collapsed="true"/></Categories></Settings>)";
}

TEST_P(FirstRun, AsksForALanguageOnceAndFindsTheGame)
{
    Open();
    EXPECT_FALSE(IsVisible("mainControls"));
    EXPECT_FALSE(IsVisible("fric_settings"));
    Close();
    // Closing the panel unanswered must write no settings, or the next start would no longer ask.
    EXPECT_FALSE(Platform::FileExists(Game.Program.Path(SettingsFileName())));

    Open();
    Click(Row("fric_langs", "English"));
    EXPECT_THAT(Description(), HasText("Language ISO:"));
    Screenshot("first-run");
    Click("button_fi_continue");
    AwaitIdle();

    EXPECT_TRUE(IsVisible("noPkgsText"));
    EXPECT_TRUE(Controller().Core->ReadyToPack);
    EXPECT_EQ(Saved().Language, "en");
    EXPECT_TRUE(Platform::IsSameFile(Saved().PatchLocation, Game.Location.PatchFile));
    Screenshot("no-packages");

    Open();
    EXPECT_FALSE(IsVisible("firstRunControls"));
}

TEST_P(FirstRun, AChosenProfileIsReadAndWrittenInPlaceOfTheEditionsFile)
{
    Add("a.k3", Plain("Alpha"));
    Add("b.k3", Plain("Beta"));
    // With two settings files present the start asks which to use, although both hold a language.
    Game.Program.Write(SettingsFileName(), SettingsWith("a.k3"));
    Game.Program.Write(SettingsFileName("_hard"), SettingsWith("b.k3"));

    Open();
    Click(Row("fric_settings", SettingsFileName("_hard")));
    EXPECT_THAT(Description(), HasText("Last change:"));
    Screenshot("first-run-profiles");
    Click("button_fi_continue");
    AwaitIdle();
    EXPECT_EQ(Listed(), "Alpha, +Beta");

    Toggle("Alpha");
    Close();
    EXPECT_EQ(Game.Program.Read(SettingsFileName()), SettingsWith("a.k3"));

    // chopped(4) takes off ".xml", since the argument names the file without its ending.
    Open({"-language=en", "-settings=" + SettingsFileName("_hard").chopped(4)});
    AwaitIdle();
    EXPECT_EQ(Listed(), "+Alpha, +Beta");
}

FOR_EVERY_EDITION(FirstRun);

TEST_P(Starting, ClosingBeforeTheListHasLoadedKeepsTheSavedSelection)
{
    Add("a.k3", Plain("Alpha"));
    Game.Program.Write(SettingsFileName(), SettingsWith("a.k3"));
    const SavedList list{{{"a.k3", true}}, {{"7", true}}};

    // Finding the game saves too.
    Open();
    Await("the game to be found", [this] { return !Saved().PatchLocation.isEmpty(); });
    EXPECT_EQ(Saved().List, list);

    // This line marks the beginning of the loading, so the close comes before the list is known to
    // be complete, and the saved selection must not be replaced by what has been read so far.
    Await("the list to load", [this] { return Game.Program.Log().contains("Loading packages..."); });
    Close();
    EXPECT_EQ(Saved().List.Packages, list.Packages);
    EXPECT_THAT(Game.Program.Log(), HasText("Proper Mod Installer exit."));
}

TEST_P(Appearing, TheWindowDrawsBeforeItMakesThePartsThatWaitForThat)
{
    Game.Program.Write(SettingsFileName(), SettingsWith("a.k3"));
    // Stays empty if the callback for the first frame never runs, and an empty optional is not
    // equal to false, so the check below fails then too.
    std::optional<bool> madeAtFirstFrame;
    Open({}, [this, &madeAtFirstFrame] { madeAtFirstFrame = Window->LaterPartsMade(); });
    AwaitIdle();
    // A part that a lookup before the first frame made would have cost the window's appearance its making.
    EXPECT_EQ(madeAtFirstFrame, false);
    EXPECT_TRUE(Window->LaterPartsMade());
    if (!IsVisible("wikiButton"))
        Click("expandButton");
    Click("wikiButton");
    EXPECT_TRUE(IsVisible("wikiControls"));
}

TEST_P(RunningGame, AGameRunningAloneLocksTheButtonsFromTheWindowsFirstFrame)
{
    Game.Program.Write(SettingsFileName(), SettingsWith("a.k3"));
    // Any program under the game's name is taken for the game.
    const QString game = Game.Games.Path(Edition::Of(GetParam()).GameExe);
    ASSERT_TRUE(QFile::copy("/bin/sleep", game));
    QProcess running;
    // Sleeps for 60 seconds, long enough to be still running when the window draws its first
    // frame.
    running.start(game, {"60"});
    ASSERT_TRUE(running.waitForStarted());

    std::optional<bool> freeAtFirstFrame;
    Open({}, [this, &freeAtFirstFrame, gamePid = running.processId()] {
        freeAtFirstFrame = Item("button_pack")->isEnabled();
        // At once; while it runs, the window of any other test of this edition would take it for its game.
        ::kill(static_cast<pid_t>(gamePid), SIGKILL);
    });
    AwaitIdle();
    EXPECT_EQ(freeAtFirstFrame, false);
    running.waitForFinished();
}

TEST_P(Starting, AWindowClosedBeforeItHasDrawnSavesWithoutStartingAndKeepsTheDatedBackup)
{
    Game.Program.Write(SettingsFileName(), SettingsWith("a.k3"));
    Window = std::make_unique<ModInstallerWindowBase>(Game.Location.Game, Arguments(QStringList()));
    Drive(*Window);
    Window->Open();
    // Follows Open with no wait between them, so the window is told to close before its start has
    // gone on.
    Window->close();
    Await("the window to close", [this] { return !Window->isVisible(); });

    EXPECT_FALSE(Window->HasStarted());
    EXPECT_THAT(Game.Program.Log(), HasText("Proper Mod Installer exit."));
    EXPECT_EQ(Game.Program.Read("Backups/" + Controller().StartStamp + '/' + SettingsFileName()), SettingsWith("a.k3"));
}

TEST_P(EarlyKeys, AnEscapeBeforeTheWindowIsReadyClosesItOnceItIs)
{
    Game.Program.Write(SettingsFileName(), SettingsWith("a.k3"));
    Window = std::make_unique<ModInstallerWindowBase>(Game.Location.Game, Arguments(QStringList()));
    Drive(*Window);
    // Before the window goes on from its first frame to connect its controls.
    QObject::connect(
        Window.get(), &QQuickWindow::frameSwapped, Window.get(),
        [this] {
            // Posted, so the key waits in the window's event queue. The direct connection runs
            // this in the thread that emits frameSwapped, which may be the render thread, and
            // postEvent may be called from any thread. Single-shot, so later frames post no
            // further Escape.
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                QCoreApplication::postEvent(Window.get(), new QKeyEvent(type, Qt::Key_Escape, Qt::NoModifier));
        },
        static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
    Window->Open();
    Await("the window to close", [this] { return !Window->isVisible(); });

    EXPECT_FALSE(Window->HasStarted());
    EXPECT_THAT(Game.Program.Log(), HasText("Proper Mod Installer exit."));
}

TEST_P(Starting, AWindowClosedFromTheFirstRunPanelKeepsTheDatedBackup)
{
    Game.Program.Write(SettingsFileName(), SettingsWith("a.k3"));
    Game.Program.Write(SettingsFileName("_hard"), SettingsWith("b.k3"));
    Open();
    ASSERT_TRUE(IsVisible("firstRunControls"));
    Close();

    const QString folder = "Backups/" + Controller().StartStamp + '/';
    EXPECT_EQ(Game.Program.Read(folder + SettingsFileName("_hard")), SettingsWith("b.k3"));
    EXPECT_THAT(Game.Program.Read("Backups/backups.xml"), HasText(Controller().StartStamp));
}

TEST_P(Starting, UnusableFilesAreNamedAndDamagedSettingsStopNothing)
{
    Add("a.k3", Plain("Alpha").Set("DefaultInclude", "true"));
    Add("other.k3", Plain("Other").ForGame(GameType::KV2));
    for (const char letter : {'x', 'y', 'z'})
        Platform::ReplaceFile(Game.PackagePath(QString(90, letter) + ".k3"), "no package");
    // Ends inside the Language element, so no language can be read from it and the choice falls to
    // en.
    Game.Program.Write(SettingsFileName(), "<Settings><Language>");
    MainClass::StartupWndLang();
    EXPECT_THAT(Game.Program.Log(), HasText("Getting selected language done - en."));

    Start();
    const QString unusable = Confirm(Text::ErrorTitle);
    // A name has 90 letters and ".k3", 93 characters. With the x name in front, two names and
    // their separators take 93 + 2 + 93 + 2 = 190, and ten letters of the third bring the list to
    // 200, where it is cut.
    EXPECT_THAT(unusable, HasText(QString(90, 'y') + ".k3, " + QString(10, 'z') + "..."));
    EXPECT_THAT(Confirm(Text::ErrorTitle), HasText("other.k3"));
    AwaitIdle();
    EXPECT_EQ(Listed(), "+Alpha");
    EXPECT_THAT(Game.Program.Log(), HasText("Settings cannot be loaded."));
}

TEST_P(Starting, ASettingsFileBeyondItsLimitIsTakenForDamagedAndKeptInTheBackupsOnce)
{
    Add("a.k3", Plain("Alpha").Set("DefaultInclude", "true"));
    Start();
    Close();

    // One value of 200 MB, well-formed.
    constexpr qint64 Size = 200 << 20;
    QFile huge(Game.Program.Path(SettingsFileName()));
    const QByteArray head = "<Settings><Language>de</Language><ProfileLocationLinux>";
    const QByteArray tail = "</ProfileLocationLinux><ZipPairs/></Settings>";
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write(head);
    // Head and tail take 55 + 45 = 100 bytes, so 199 chunks of 1 MiB and a last one of 1,048,476
    // bytes make the file exactly 209,715,200 bytes long.
    for (qint64 left = Size - head.size() - tail.size(); left > 0; left -= 1 << 20)
        huge.write(QByteArray(std::min<qint64>(left, 1 << 20), 'a'));
    huge.write(tail);
    huge.close();
    // Taken after the first start, so that only what the second one changes would show.
    const auto games = FolderContents(Game.Games.Path());

    const PeakMemory memory;
    Start();
    AwaitIdle();
    EXPECT_LT(AwaitNextFrame(), std::chrono::seconds(1));
    // Held as UTF-16 text, the file alone would take 400 MiB, so reading all of it into a string
    // breaks this bound.
    EXPECT_LT(memory.MiBAboveStart(), 256);
    EXPECT_THAT(Game.Program.Log(), HasText(SettingsFileName() + " is larger than 16 MiB"));
    EXPECT_EQ(Listed(), "+Alpha");
    Close();

    // The defaults took its place, so no later start copies it again.
    EXPECT_LT(huge.size(), 1 << 20);
    // The large file says de, so en shows that its language was not taken over.
    EXPECT_EQ(Saved().Language, "en");
    EXPECT_EQ(QFileInfo(Game.Program.Path("Backups/" + Controller().StartStamp + '/' + SettingsFileName())).size(),
              Size);
    EXPECT_EQ(FolderContents(Game.Games.Path()), games);
}

TEST_P(Starting, AFailedSaveIsToldAndHoldsTheWindowOpenUntilItIsRead)
{
    Start();
    // A folder in the place of the settings file makes the save fail, as a file cannot be put over
    // a folder.
    Platform::RemoveFile(Controller().SettingsPath());
    Platform::CreateFolder(Controller().SettingsPath());

    Window->close();
    AwaitDialog(Text::SettingsNotSavedTitle);
    EXPECT_TRUE(Window->isVisible());
    Click("button_ok");
    Await("the window to close", [this] { return !Window->isVisible(); });
    const QString log = Game.Program.Log();
    // Looks only at the log after the last failure, since the start may well have saved
    // successfully before it.
    EXPECT_THAT(log.mid(log.lastIndexOf("Error when saving settings!")), testing::Not(HasText("Settings saved.")));
}

TEST_P(Starting, AGameThatIsNotFoundIsPickedUntilOnePasses)
{
    Platform::RemoveFolderTree(Game.Games.Path("prefix"));
    // Has the file name of the game but no game around it, so the first pick must be refused and
    // the question asked again.
    const QString stray = Game.Games.Write("Downloads/" + Edition::Of(GetParam()).GameExe, "MZ");

    Start();
    EXPECT_THAT(Confirm(Text::GameNotFoundTitle), HasText(Edition::Of(GetParam()).GameExe));
    Pick(stray);
    Confirm(Text::GameNotFoundTitle);
    Pick(Game.Location.Executable);
    AwaitIdle();
    EXPECT_TRUE(Controller().Core->ReadyToPack);
    EXPECT_TRUE(Platform::IsSameFile(Saved().PatchLocation, Game.Location.PatchFile));

    ClickInMenu("PatchButton");
    Pick({});
    AwaitIdle();
    EXPECT_TRUE(Controller().Core->ReadyToPack);

    // The game is kept as a stored path, in which this would lead to the game itself.
    ClickInMenu("PatchButton");
    Platform::CreateFolder(Game.Games.Path("Decoy"));
    const QString inGame = Game.Location.Executable.mid(Game.Location.Root.size());
    // On Linux a backslash is an ordinary character in a file name, so this is a real file in a
    // folder with an odd name. With the backslashes read as separators, the path would go into
    // Decoy, up again and into the game's own folder, which is why the pick must be refused.
    Pick(Game.Games.Write("Decoy\\..\\" + QDir(Game.Location.Root).dirName() + '/' + inGame, "MZ"));
    EXPECT_EQ(Confirm(Text::GamePickerFailedTitle), Languages::GetString(Text::GamePickerFailed));
    EXPECT_TRUE(Platform::IsSameFile(Saved().PatchLocation, Game.Location.PatchFile));
}

TEST_P(Starting, AReadOnlyGameIsToldOfAndTheListLoadsAllTheSame)
{
    Add("a.k3", Plain("Alpha"));
    // Leaves the owner the right to read alone, so the patch file can be found but not written.
    QFile::setPermissions(Platform::DiskPath(Game.Location.PatchFile).Text(), QFile::ReadOwner);
    const ObeyPermissions obey;

    Start();
    Confirm(Text::NoPermissionTitle);
    AwaitIdle();
    EXPECT_EQ(Listed(), "Alpha");
    EXPECT_FALSE(Controller().Core->ReadyToPack);
}

TEST_P(Starting, OnlyTheEditionsOwnTemporaryFilesAreCleared)
{
    const auto leaveFile = [](const QString& editionCode) {
        Platform::SetTempSubfolder(editionCode);
        const QString path = Platform::TempFolder() + "picture";
        Platform::ReplaceFile(path, "in use");
        return path;
    };
    // Starting runs for KV5 alone, so this is the edition's own file. The next call leaves the
    // subfolder at KV6, so the start has to set its own again before it clears anything.
    const QString own = leaveFile("KV5");
    const QString other = leaveFile("KV6");

    Open();
    EXPECT_FALSE(Platform::FileExists(own));
    EXPECT_TRUE(Platform::FileExists(other));
}

TEST_P(Starting, TheWindowKeepsItsAspectAndComesBackAtItsHeight)
{
    // Centred on the screen's 1920 by 1080 from the unrounded width: x = 960 - 1244.39 / 2, truncated, at 700.
    for (const QRect placed : {QRect(320, 180, 1280, 720), QRect(337, 190, 1244, 700)})
    {
        Start();
        Window->resize(900, placed.height());
        // The height decides: 900 by 720 becomes 1280 by 720, whose centred place is x = 960 - 640
        // = 320 and y = 540 - 360 = 180.
        Await("the aspect", [&] { return Window->size() == placed.size(); });
        Close();

        Open();
        EXPECT_EQ(Window->geometry(), placed);
        Close();
    }
}

TEST_P(Starting, AProgramFolderWithoutRoomEndsTheProcessAfterSayingSo)
{
    // In this style the child runs the test program anew up to EXPECT_EXIT instead of going on
    // from a bare fork, which is unreliable once a process has threads. Lines before EXPECT_EXIT
    // therefore run in both processes, the body of run only in the child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The start keeps a copy of it, which the disk has no room for.
    Game.Program.Write(SettingsFileName(), SettingsWith("none.k3") + "<!--" + QByteArray(200'000, ' ') + "-->");
    const auto run = [this] {
        // The message box runs a loop of its own, from which this closes it.
        QTimer answer;
        answer.callOnTimeout([] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->accept();
        });
        answer.start(50);
        // Set inside run, so the limit holds for the child alone. The settings file, over 200,000
        // bytes, was written before it, and its copy cannot fit into 100,000.
        const FileSizeLimit fullDisk(100'000);
        Start();
        AwaitIdle();
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "cannot start: the disk of its folder .* has no room left");
}

TEST_P(Starting, AProgramFolderInsideTheGameEndsTheProcessAfterItsMessage)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Game.Program.Write(Edition::Of(GetParam()).GameExe, "MZ");
    const auto run = [this] {
        Start();
        // The parent sees only the child's exit code and error stream, so the dialog's text is
        // printed there to be matched.
        std::cerr << AwaitDialog(Text::LaunchLocationTitle).toStdString();
        Click("button_ok");
        AwaitIdle();
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "folder");
}

TEST_P(Starting, ABinaryOfAnotherSizeEndsTheProcessAfterItsMessage)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto run = [this] {
        Add("intro.k3", PackageBuilder("No Intro")
                            .Set("DefaultInclude", "true")
                            .BinaryReplace(SampleGames::EngineLibrary, SampleGames::IntroCheck, "84 C0 EB 05 E8"));
        Start();
        Click("button_pack");
        Confirm(Text::InstalledTitle);
        Platform::ReplaceFile(Game.Location.Root + SampleGames::EngineLibrary, "updated");
        Click("button_restore");
        // Prints "told" only for the exact message. With any other text the error stream lacks the
        // word and the parent's match fails.
        std::cerr << (AwaitDialog(Text::GameFilesProblemTitle) == Languages::GetString(Text::BinarySizeChanged) ? "told"
                                                                                                                : "");
        Click("button_ok");
        AwaitIdle();
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "told");
}

TEST_P(Starting, BothModesTogetherTouchNeitherTheGameNorTheSelection)
{
    Add("a.k3", Plain("Alpha"));
    Game.Program.Write(SettingsFileName(), SettingsWith("gone.k3"));
    Game.AddSavegames();

    Open({"-saves", "-scripts"});
    Await("the start", [this] { return Window->HasStarted() && !Window->dialog.IsOpen(); });
    EXPECT_TRUE(IsVisible("savesControls"));
    // Open, but the savegame panel has the window.
    EXPECT_TRUE(Controller().ScriptsPanelOpen);
    EXPECT_FALSE(IsVisible("scriptsControls"));
    EXPECT_EQ(Controller().Core->Packages.size(), 1U);
    Close();

    EXPECT_EQ(Saved().PatchLocation, "");
    // gone.k3 has no file and a.k3 is not in the settings, yet neither is the first dropped nor
    // the second added.
    EXPECT_THAT(Saved().List.Packages, testing::ElementsAre(SavedPackage{"gone.k3", true}));
}

// The aliases name one and the same fixture, but each is a suite of its own, so each can be given
// its own editions.
FOR_EDITIONS(Starting, GameType::KV5);
FOR_EVERY_EDITION(Appearing);
FOR_EDITIONS(RunningGame, GameType::KV3);
FOR_EDITIONS(EarlyKeys, GameType::KV4);
} // namespace
