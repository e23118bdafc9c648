#include "ModInstallerDataCore/formats/InstallationSettings.h"
#include "ModInstallerDataCore/game/Edition.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "tests/program/InstalledProgram.h"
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
    ASSERT_TRUE(linked.contains("[libQt6Core.so.6]"));
    for (const char* library : {"archive", "avcodec", "avformat", "avutil", "swscale", "curl", "lzo2"})
        EXPECT_FALSE(linked.contains(QString("[lib%1.so").arg(library))) << library;
}

TEST_F(InstalledProgram, ASecondInstanceBringsTheFirstForward)
{
    QProcess& first = Launch({"-game=kv5"});
    const QString window = Screen.AwaitWindow(KV5Title);
    Screen.Do({"windowminimize", "--sync", window});

    QProcess& second = Launch({"-game=kv5"});
    Screen.Press(Screen.AwaitWindow(MessageTitle), "Return");
    EXPECT_TRUE(EndsWell(second));
    EXPECT_TRUE(second.readAllStandardError().contains("Korvath 5 Mod Installer is already running."));
    EXPECT_EQ(Screen.AwaitWindow(KV5Title), window);

    first.kill();
    EXPECT_FALSE(EndsWell(first));
    QProcess& third = Launch({"-game=kv5"});
    ASSERT_TRUE(AwaitLog("Directly launching Korvath 5 Mod Installer...", 2));
    Screen.Close(Screen.AwaitWindow(KV5Title));
    EXPECT_TRUE(EndsWell(third));
}

TEST_F(InstalledProgram, SavesBeforeItEndsWhetherItsWindowIsClosedOrDestroyed)
{
    const struct
    {
        const char* Way;
        QStringList Command;
    } ways[] = {{"closed", {}},
                // The X connection stays, and the window goes without a close request.
                {"destroyed", {"windowclose"}}};
    for (const auto& way : ways)
    {
        SCOPED_TRACE(way.Way);
        Platform::RemoveFile(Game.Program.Path("SettingsKV5.xml"));
        const int scaled = Log().count("UI scaled.");
        QProcess& program = Launch({"-game=kv5"});
        const QString window = Screen.AwaitWindow(KV5Title);
        Screen.Press(window, "f");
        ASSERT_TRUE(AwaitLog("UI scaled.", scaled + 2));
        if (way.Command.isEmpty())
            Screen.Close(window);
        else
            Screen.Do(way.Command + QStringList(window));
        EXPECT_TRUE(EndsWell(program));
        EXPECT_TRUE(Log().endsWith("Proper Mod Installer exit.\r\n"));
        EXPECT_TRUE(Game.Program.Read("SettingsKV5.xml").contains("Language"));
    }
    // The instance lock went with the process.
    QProcess& next = Launch({"-game=kv5"});
    Screen.Close(Screen.AwaitWindow(KV5Title));
    EXPECT_TRUE(EndsWell(next));
}

TEST_F(InstalledProgram, EndsWithoutAWindowForAnUnknownEditionOrABrokenInstallation)
{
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
        const char* Variable;
        const char* Renderer;
        const char* Report;
    } cases[] = {{nullptr, nullptr, "Loading backend software"},
                 {"QT_QUICK_BACKEND", "rhi", "Created OpenGL context"},
                 {"QSG_RHI_BACKEND", "opengl", "Created OpenGL context"}};
    qputenv("QSG_INFO", "1");
    for (const auto& named : cases)
    {
        qunsetenv("QT_QUICK_BACKEND");
        if (named.Variable)
            qputenv(named.Variable, named.Renderer);
        QProcess& program = Launch({"-game=kv5"});
        const QString window = Screen.AwaitWindow(KV5Title);
        QByteArray reports;
        EXPECT_TRUE(WaitUntil([&] { return (reports += program.readAllStandardError()).contains(named.Report); }))
            << named.Report << "\n"
            << reports.right(LogTailLength).toStdString();
        Screen.Close(window);
        EXPECT_TRUE(EndsWell(program));
        reports += program.readAllStandardError();
        EXPECT_EQ(reports.count("Loading backend software"), named.Variable ? 0 : 1) << named.Report;
        if (named.Variable)
            qunsetenv(named.Variable);
    }
}

class OnALowScreen : public InstalledProgram
{
protected:
    OnALowScreen() : InstalledProgram(GameType::KV5, {1366, 768}) {}
};

TEST_F(OnALowScreen, TheWindowStartsLowerAndRemembersItsHeight)
{
    QProcess& program = Launch({"-game=kv5"});
    const QString window = Screen.AwaitWindow(KV5Title);
    Screen.Press(window, "f");
    ASSERT_TRUE(AwaitLog("UI scaled.", 2));
    EXPECT_THAT(Screen.Do({"getwindowgeometry", window}), HasText("1067x600"));
    Screen.Close(window);
    EXPECT_TRUE(EndsWell(program));
    EXPECT_THAT(Game.Program.Read("SettingsKV5.xml"), HasText("<Scale>600</Scale>"));
}
} // namespace
