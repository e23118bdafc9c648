/*
 * Runs the installed main program as a whole and checks how it starts, draws, saves and ends. The
 * tests act on it from outside, with keys, close requests, signals and environment variables, and
 * read the results from its windows, log, settings file and standard error. Since one log collects
 * all launches of a test, they take a count before they act and wait for one more line.
 * StartedProgram adds the steps for tests that need a program past its first-run panel.
 */
#include "ModInstallerDataCore/formats/InstallationSettings.h"
#include "ModInstallerDataCore/game/Edition.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "tests/program/InstalledProgram.h"
#include "tests/support/ObeyPermissions.h"
#include "tests/support/Printers.h"

#include <QFile>

namespace
{
const QString KV5Title = "Korvath 5 Mod Installer";
const QString MessageTitle = "Korvath Mod Installer";

TEST_F(InstalledProgram, InstallingAgainKeepsWhatIsTheUsers)
{
    for (const Edition& edition : Edition::All())
        EXPECT_TRUE(Platform::FolderExists(Game.Program.Path(edition.PackagesFolder())));
    EXPECT_EQ(InstallationSettings::Load().SyncPassphrase.size(), 32);
    EXPECT_FALSE(QFile::permissions(Game.Program.Path("bin/Installation.xml")) & (QFile::ReadGroup | QFile::ReadOther));
    EXPECT_TRUE(Game.Program.Read("bin/GameFiles.xml").contains("KV5"));

    Game.AddSampleMods();
    // The fixture's constructor has installed once already. The second installation runs over that
    // folder, now with sample mods in it, and has to leave its contents as they are.
    const auto before = FolderContents(Game.Program.Path());
    Install();
    EXPECT_EQ(FolderContents(Game.Program.Path()), before);
}

TEST_F(InstalledProgram, LinksNoneOfTheLibrariesThatItLoadsOnDemand)
{
    QProcess readelf;
    readelf.start("readelf", {"--dynamic", Game.Program.Path("bin/VeldraModInstaller")});
    ASSERT_TRUE(EndsWell(readelf)) << readelf.readAllStandardError().toStdString();
    const QString linked = readelf.readAllStandardOutput();
    // Shows that readelf's output has the expected form. On empty output, the checks below for
    // absent names would pass without proving anything.
    ASSERT_TRUE(linked.contains("[libQt6Core.so.6]"));
    // The searched text stops at ".so", so it finds a library in whatever version: "[libcurl.so"
    // matches "[libcurl.so.4]".
    for (const char* library : {"archive", "avcodec", "avformat", "avutil", "swscale", "curl", "lzo2"})
        EXPECT_FALSE(linked.contains(QString("[lib%1.so").arg(library))) << library;
}

TEST_F(InstalledProgram, ASecondInstanceBringsTheFirstForward)
{
    QProcess& first = Launch({"-game=kv5"});
    const QString window = Screen.AwaitWindow(KV5Title);
    // A minimized window is not visible, and AwaitWindow finds only visible ones. That it finds
    // the same id again further down shows that the second instance brought this window back.
    Screen.Do({"windowminimize", "--sync", window});

    QProcess& second = Launch({"-game=kv5"});
    Screen.Press(Screen.AwaitWindow(MessageTitle), "Return");
    EXPECT_TRUE(EndsWell(second));
    EXPECT_TRUE(second.readAllStandardError().contains("Korvath 5 Mod Installer is already running."));
    EXPECT_EQ(Screen.AwaitWindow(KV5Title), window);

    first.kill();
    // The killed process did not end normally, hence false. The call also waits until it is gone,
    // and its instance lock with it, before the third start.
    EXPECT_FALSE(EndsWell(first));
    QProcess& third = Launch({"-game=kv5"});
    // One line is from the first start and one from the third; the second instance ended at its
    // message.
    ASSERT_TRUE(AwaitLog("Directly launching Korvath 5 Mod Installer...", 2));
    Screen.Close(Screen.AwaitWindow(KV5Title));
    EXPECT_TRUE(EndsWell(third));
}

class StartedProgram : public InstalledProgram
{
protected:
    // Program refers to an element of the fixture's process list and stays valid until the test
    // ends.
    struct Started
    {
        QProcess& Program;
        QString Window;
    };

    /// Starts KV5 without settings, leaves its first-run panel and waits until it has loaded its packages.
    Started StartPastTheFirstRunPanel(const std::function<void()>& childSetUp = {})
    {
        // Taken before the launch, so that a quick load is not missed and loads of earlier
        // launches do not count.
        const int loaded = Log().count("Packages loaded.");
        QProcess& program = Launch({"-game=kv5"}, "bin/VeldraModInstaller", childSetUp);
        const QString window = Screen.AwaitWindow(KV5Title);
        Screen.Press(window, "f");
        if (!AwaitLog("Packages loaded.", loaded + 1))
            throw Error("The packages do not load.");
        return {program, window};
    }

    /// Opens the message that there is nothing to restore, as soon as the window is ready for it.
    void OpenAMessage(const QString& window) const
    {
        const int shown = Log().count("No files changed.");
        // The window may be visible before it takes keys, so the key is pressed again until the
        // log shows the message.
        if (!WaitUntil([&] {
                Screen.Press(window, "p");
                return Log().count("No files changed.") > shown;
            }))
            throw Error("No message opens.");
    }
};

TEST_F(StartedProgram, SavesBeforeItEndsHoweverItsWindowGoes)
{
    for (const WayToEnd& way : WaysToEnd)
    {
        for (const bool withDialog : {false, true})
        {
            SCOPED_TRACE(std::string(way.Name) + (withDialog ? ", with a dialog open" : ", idle"));
            // Without the file the program opens its first-run panel again, which the helper
            // expects. It also means that the settings read below were written in this very round.
            Platform::RemoveFile(Game.Program.Path("SettingsKV5.xml"));
            const auto [program, window] = StartPastTheFirstRunPanel();
            if (withDialog)
                OpenAMessage(window);
            // No way here is a SIGKILL, so each leaves the program the chance to save and to write
            // its exit line.
            way.End(Screen, program, window);
            EXPECT_TRUE(EndsWell(program));
            EXPECT_TRUE(Log().endsWith("Proper Mod Installer exit.\r\n"));
            EXPECT_TRUE(Game.Program.Read("SettingsKV5.xml").contains("Language"));
            EXPECT_FALSE(QFile::exists(Game.Program.Path("logs/exception.log")));
        }
    }
    // The instance lock went with each process.
    EXPECT_EQ(Log().count("Directly launching"), 2 * std::ssize(WaysToEnd));
    // The settings of the last round exist now, so the window can be closed without the step past
    // the first-run panel.
    QProcess& next = Launch({"-game=kv5"});
    Screen.Close(Screen.AwaitWindow(KV5Title));
    EXPECT_TRUE(EndsWell(next));
}

// Entries 1 and 2 of WaysToEnd are "destroyed" and "connection cut", in which the window goes
// without a close request. An ordinary close first makes the save fail, and the window is then
// taken away while the program reports that.
TEST_F(StartedProgram, EndsWhenItsWindowGoesWhileItTellsThatItsClosingSaveFailed)
{
    // Nobody is left to read the message.
    for (const WayToEnd& way : {WaysToEnd[1], WaysToEnd[2]})
    {
        SCOPED_TRACE(way.Name);
        Platform::RemoveFile(Game.Program.Path("SettingsKV5.xml"));
        // The function runs in the new process before the program starts. The test rests on
        // permission bits, which a process with root's rights passes over.
        const auto [program, window] = StartPastTheFirstRunPanel(ObeyPermissionsFromExec);
        // Read while the folder is still writable, to show at the end that the failed save left
        // the earlier settings whole.
        const QByteArray saved = Game.Program.Read("SettingsKV5.xml");
        // Nothing new can be written beside the settings file now, though the log, in a folder of its own, can be.
        const auto writable = QFile::permissions(Game.Program.Path());
        QFile::setPermissions(Game.Program.Path(), writable & ~(QFile::WriteOwner | QFile::WriteUser |
                                                                QFile::WriteGroup | QFile::WriteOther));
        const int failures = Log().count("Error when saving settings!");
        Screen.Close(window);
        // The results are only stored until the permissions are back. ASSERT_TRUE leaves the test
        // at once, and the folder would then stay read-only, so that its contents could not be
        // removed.
        const bool failed = AwaitLog("Error when saving settings!", failures + 1);
        way.End(Screen, program, window);
        const bool ended = EndsWell(program);
        QFile::setPermissions(Game.Program.Path(), writable);
        ASSERT_TRUE(failed);
        EXPECT_TRUE(ended);
        EXPECT_TRUE(Log().endsWith("Proper Mod Installer exit.\r\n"));
        EXPECT_EQ(Game.Program.Read("SettingsKV5.xml"), saved);
        EXPECT_FALSE(QFile::exists(Game.Program.Path("logs/exception.log")));
    }
    QProcess& next = Launch({"-game=kv5"});
    Screen.Close(Screen.AwaitWindow(KV5Title));
    EXPECT_TRUE(EndsWell(next));
}

TEST_F(InstalledProgram, EndsWithoutAWindowForAnUnknownEditionOrABrokenInstallation)
{
    // In turn: a known edition in the wrong case, an unknown name, a switch without a value, and a
    // path in place of a name. Each has to end with code 0 and without waiting for a key.
    for (const char* argument : {"-game=KV5", "-game=kv3nw", "-game", "-game=..\\..\\kv5"})
        EXPECT_TRUE(EndsWell(Launch({argument}))) << argument;
    EXPECT_FALSE(Log().contains("Directly launching"));

    Platform::RemoveFile(Game.Program.Path("bin/ModInstaller.bin"));
    QProcess& program = Launch({"-game=kv5"});
    Screen.Press(Screen.AwaitWindow(MessageTitle), "Return");
    EXPECT_TRUE(EndsWell(program));
    EXPECT_TRUE(program.readAllStandardError().contains("Main data file doesn't exist!"));
}

TEST_F(InstalledProgram, DrawsInSoftwareWhereOpenGLIsDrawnByTheProcessorUnlessARendererIsNamed)
{
    // Xvfb's OpenGL is Mesa's llvmpipe.
    const struct
    {
        // A null Variable stands for the case in which no renderer is named and the program
        // chooses for itself.
        const char* Variable;
        const char* Renderer;
        const char* Report;
    } cases[] = {{nullptr, nullptr, "Loading backend software"},
                 {"QT_QUICK_BACKEND", "rhi", "Created OpenGL context"},
                 {"QSG_RHI_BACKEND", "opengl", "Created OpenGL context"}};
    // Makes Qt Quick report on standard error which backend it loads.
    qputenv("QSG_INFO", "1");
    for (const auto& named : cases)
    {
        // The fixture's constructor has set this variable to "software", which would hide the
        // program's own choice. It is cleared before the case sets its variable, as the second
        // case uses the same one.
        qunsetenv("QT_QUICK_BACKEND");
        if (named.Variable)
            qputenv(named.Variable, named.Renderer);
        QProcess& program = Launch({"-game=kv5"});
        const QString window = Screen.AwaitWindow(KV5Title);
        QByteArray reports;
        // Each read empties the process's buffer, and a report may arrive in pieces, so the pieces
        // are joined before the search.
        EXPECT_TRUE(WaitUntil([&] { return (reports += program.readAllStandardError()).contains(named.Report); }))
            << named.Report << "\n"
            << reports.right(LogTailLength).toStdString();
        Screen.Close(window);
        EXPECT_TRUE(EndsWell(program));
        // Fetches what came after the last read, so that the count below covers the whole run.
        reports += program.readAllStandardError();
        // Once when the program chooses, not at all when a renderer is named: the program must not
        // override the user's choice.
        EXPECT_EQ(reports.count("Loading backend software"), named.Variable ? 0 : 1) << named.Report;
        if (named.Variable)
            qunsetenv(named.Variable);
    }
}

class OnALowScreen : public InstalledProgram
{
protected:
    // 768 lines are fewer than the 1080 of the fixture's default screen.
    OnALowScreen() : InstalledProgram(GameType::KV5, {1366, 768}) {}
};

TEST_F(OnALowScreen, TheWindowStartsLowerAndRemembersItsHeight)
{
    QProcess& program = Launch({"-game=kv5"});
    const QString window = Screen.AwaitWindow(KV5Title);
    Screen.Press(window, "f");
    // The size is read only after the second scaling, as the first leaves it still to change.
    ASSERT_TRUE(AwaitLog("UI scaled.", 2));
    // The width follows from the height at 16 to 9: 600 * 16 / 9 is 1066.7, rounded to 1067. The
    // settings keep the height alone, as Scale.
    EXPECT_THAT(Screen.Do({"getwindowgeometry", window}), HasText("1067x600"));
    Screen.Close(window);
    EXPECT_TRUE(EndsWell(program));
    EXPECT_THAT(Game.Program.Read("SettingsKV5.xml"), HasText("<Scale>600</Scale>"));
}
} // namespace
