/*
 * Runs the installed program as a process of its own and handles it from outside, with clicks,
 * closed windows and signals. What happened is then judged by the windows on the screen, the way
 * the process ends, its log and exception.log. The plain tests start it without arguments or crash
 * it on purpose, while the parameterised one repeats the same round for the editions that have a
 * window layout. Launches within a test share one installation, so the log grows from one to the
 * next and its counts cover them together.
 */
#include "ModInstallerDataCore/game/Edition.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "tests/program/InstalledProgram.h"
#include "tests/support/Installation.h"
#include "tests/support/peers/HttpsServer.h"

#include <QFile>

#include <csignal>

namespace
{
const QString StartupTitle = "Korvath Mod Installer";
constexpr QPoint KV5Tile(750, 300);
constexpr QPoint SendReportButton(795, 560);

TEST_F(InstalledProgram, ATileReplacesTheStartupWindowWithItsEdition)
{
    QProcess& program = Launch({});
    Screen.Click(Screen.AwaitWindow(StartupTitle), KV5Tile, 2);
    const QString window = Screen.AwaitWindow("Korvath 5 Mod Installer");
    // The startup window goes in its own time, so its end is waited for before the edition's
    // window is closed.
    EXPECT_TRUE(WaitUntil([this] { return Screen.Windows(StartupTitle).isEmpty(); }));
    Screen.Close(window);
    EXPECT_TRUE(EndsWell(program));
    EXPECT_EQ(Log().count("Directly launching"), 1);
}

TEST_F(InstalledProgram, ACrashIsReportedAndACrashOfTheReportStartsNothing)
{
    HttpsServer server;
    server.Serve("/logs/logs.php", {});
    // The address has to be in place before the launch, so that the crash report goes to the local
    // server.
    WriteInstallation(Game.Program, {{"CrashReportServer", server.Address()}});

    QProcess& program = Launch({"-game=kv5"});
    Screen.AwaitWindow("Korvath 5 Mod Installer");
    kill(static_cast<pid_t>(program.processId()), SIGSEGV);
    EXPECT_TRUE(EndsWell(program));
    const QString report = Screen.AwaitWindow(StartupTitle);
    EXPECT_TRUE(Game.Program.Read("logs/exception.log").startsWith("Fatal signal SIGSEGV"));

    // The content is taken before the report is sent, since the body of the request is compared
    // with it byte for byte.
    const QByteArray log =
        Game.Program.Read("logs/" + Platform::ListFiles(Platform::NativePath(Game.Program.Path("logs"))).first());
    EXPECT_TRUE(log.contains("Fatal signal SIGSEGV"));
    Screen.Click(report, SendReportButton);
    // The request arrives some time after the click. ASSERT stops the test here if none comes,
    // because first() below needs a list that is not empty.
    ASSERT_TRUE(WaitUntil([&] { return !server.RequestsFor("/logs/logs.php").isEmpty(); }));
    // In a multipart body a blank line ends the headers of a part and a line break with two dashes
    // starts the next boundary. Finding the log exactly between them shows that it travels whole
    // and unaltered.
    EXPECT_TRUE(server.RequestsFor("/logs/logs.php").first().Body.contains("\r\n\r\n" + log + "\r\n--"));

    // A crashing process starts its successor before it ends, so there is no moment without one.
    ASSERT_EQ(Running().size(), 1);
    // The successor is not the process that Launch returned, so its id has to come from Running().
    kill(Running().first(), SIGABRT);
    EXPECT_TRUE(WaitUntil([this] { return Running().isEmpty(); }));
    EXPECT_TRUE(Game.Program.Read("logs/exception.log").startsWith("Fatal signal SIGABRT"));
    EXPECT_EQ(Log().count("Starting new instance"), 2);
}

class EditionProgram : public InstalledProgram, public testing::WithParamInterface<GameType>
{
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam() may already be
    // used here to choose the edition that is installed.
    EditionProgram() : InstalledProgram(GetParam()) {}
};

TEST_P(EditionProgram, OpensItsWindowAndEndsCleanlyHoweverTheWindowGoes)
{
    const Edition& edition = Edition::Of(GetParam());
    for (const WayToEnd& way : WaysToEnd)
    {
        SCOPED_TRACE(way.Name);
        QProcess& program = Launch({"-game=" + edition.Code.toLower()});
        way.End(Screen, program, Screen.AwaitWindow(edition.WindowTitle()));
        // A failed run prints the end of the program's log with it, as the exit alone would not
        // tell what went wrong.
        EXPECT_TRUE(EndsWell(program)) << "The log ends:\n" << Log().right(LogTailLength).toStdString();
        // Qt warns of what it can no longer do once the connection is cut; otherwise nothing may be said, such as
        // that the last process still runs.
        const QByteArray errors = program.readAllStandardError();
        if (std::string_view(way.Name) == "connection cut")
            EXPECT_FALSE(errors.contains("already running") || errors.contains("Fatal")) << errors.toStdString();
        else
            EXPECT_EQ(errors, "");
        EXPECT_FALSE(QFile::exists(Game.Program.Path("logs/exception.log")));
    }
    // Each way to end took one launch, and the code of the edition led past the startup window in
    // each. std::ssize is signed like the count, which avoids a comparison of mixed signs.
    EXPECT_EQ(Log().count("Directly launching"), std::ssize(WaysToEnd));
    EXPECT_FALSE(Log().contains("Displaying startup window"));
}

TEST_F(InstalledProgram, TheStartupWindowAloneEndsCleanlyHoweverItGoes)
{
    for (const WayToEnd& way : WaysToEnd)
    {
        SCOPED_TRACE(way.Name);
        QProcess& program = Launch({});
        way.End(Screen, program, Screen.AwaitWindow(StartupTitle));
        EXPECT_TRUE(EndsWell(program));
        EXPECT_FALSE(QFile::exists(Game.Program.Path("logs/exception.log")));
    }
    EXPECT_EQ(Log().count("Displaying startup window"), std::ssize(WaysToEnd));
}

// Looks in the source tree, not in the installation, so an edition joins the test as soon as its
// MainWindow.qml exists there.
std::vector<GameType> EditionsWithLayout()
{
    std::vector<GameType> games;
    for (const Edition& edition : Edition::All())
    {
        if (QFile::exists(KORVATH_SOURCE_DIR "/VeldraModInstaller/" + edition.AssetFolder() + "/MainWindow.qml"))
            games.push_back(edition.Game);
    }
    return games;
}

// GoogleTest accepts only letters, digits and underscores in these names and wants each just once,
// so the codes of the editions have to keep to that.
INSTANTIATE_TEST_SUITE_P(, EditionProgram, testing::ValuesIn(EditionsWithLayout()),
                         [](const auto& row) { return Edition::Of(row.param).Code.toStdString(); });
} // namespace
