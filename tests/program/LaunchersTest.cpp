/*
 * Checks the launchers, small programs that start the main program with a switch of their own and
 * end while it runs on. The tests therefore check a launcher's exit first and then wait separately
 * for what the main program does. To see the exact arguments, a shell script takes the main
 * program's place and writes them to a file. Each test has a fresh installation, so it may delete
 * or replace programs in it.
 */
#include "ModInstallerDataCore/game/Edition.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "tests/program/InstalledProgram.h"

#include <QFile>

namespace
{
using Launchers = InstalledProgram;

// Switch is what the launcher puts before its own arguments; Caption is the title of the window in
// which it reports a missing main program.
struct LauncherRow
{
    QString Name;
    QByteArray Switch;
    QString Caption;
};

const LauncherRow Rows[] = {{"KVSavegameManager", "-saves", "Korvath Savegame Manager"},
                            {"KVOModInstaller", "-game=kvo", "Korvath Orrin Mod Installer"},
                            {"KVGTModInstaller", "-game=kvgt", "Korvath Grey Tide Mod Installer"}};

void WriteScript(const TestFolder& folder, const QByteArray& commands)
{
    // The script needs the execute permission to be started in a program's place. With no commands
    // it ends at once with code 0.
    QFile::setPermissions(folder.Write("bin/VeldraModInstaller", "#!/bin/sh\n" + commands),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(Launchers, StartTheMainProgramWithTheirSwitchAndTheArgumentsUnchanged)
{
    EXPECT_TRUE(EndsWell(Launch({}, "KVSavegameManager")));
    Screen.Close(Screen.AwaitWindow("Korvath Mod Installer"));
    ASSERT_TRUE(WaitUntil([this] { return Running().isEmpty(); }));

    // In the main program's place, a script notes its arguments in the working folder, and fails.
    Platform::RemoveFile(Game.Program.Path("bin/VeldraModInstaller"));
    // printf repeats its format for each argument, so the brackets show where one ends and the
    // next begins. The file gets its final name by mv only when complete, so the waiting test
    // cannot read half of it. The name carries the first argument, which gives each launcher its
    // own file.
    WriteScript(Game.Program, R"(printf '<%s>' "$@" > noted; mv noted "./arguments$1"; exit 3)");
    // Quotes, spaces, the dollar sign, the semicolon and the star would each change or split the
    // argument if a shell or a joined command line came between.
    const QByteArray awkward = R"(my "best" mod's $HOME; *.txt)";
    for (const LauncherRow& launcher : Rows)
    {
        // The script exits with 3, yet the launcher has to end with 0: it does not pass on the
        // main program's failure.
        EXPECT_TRUE(EndsWell(Launch({awkward, ""}, launcher.Name)));
        const QString noted = "arguments" + launcher.Switch;
        ASSERT_TRUE(WaitUntil([&] { return QFile::exists(Game.Games.Path(noted)); })) << launcher.Name.toStdString();
        // For the first row the file is "arguments-saves". It begins with the switch and ends with
        // an empty pair of brackets for the empty argument, which must not get lost.
        EXPECT_EQ(Game.Games.Read(noted), '<' + launcher.Switch + "><" + awkward + "><>");
    }
}

TEST_F(Launchers, ReportAMissingMainProgramAndTakeNoneFromTheWorkingFolder)
{
    Platform::RemoveFile(Game.Program.Path("bin/VeldraModInstaller"));
    // A launcher that fell back to the working folder would run this script, which does nothing,
    // and no message window would appear for the wait below.
    WriteScript(Game.Games, {});
    for (const LauncherRow& launcher : Rows)
    {
        QProcess& process = Launch({}, launcher.Name);
        Screen.Press(Screen.AwaitWindow(launcher.Caption), "Return");
        EXPECT_TRUE(EndsWell(process));
        EXPECT_TRUE(process.readAllStandardError().contains("Can't find VeldraModInstaller.exe"));
    }

    // Without a display no message can be shown, and the launcher must still end by itself. The
    // Desktop of a later test sets the variable anew.
    qunsetenv("DISPLAY");
    EXPECT_TRUE(EndsWell(Launch({}, "KVSavegameManager")));
}

class EditionLauncher : public InstalledProgram, public testing::WithParamInterface<GameType>
{
protected:
    EditionLauncher() : InstalledProgram(GetParam()) {}
};

TEST_P(EditionLauncher, OpensTheWindowOfItsEditionInTheRealProgram)
{
    const Edition& edition = Edition::Of(GetParam());
    // A launcher's file name is the edition's code followed by "ModInstaller".
    EXPECT_TRUE(EndsWell(Launch({}, edition.Code + "ModInstaller")));
    Screen.Close(Screen.AwaitWindow(edition.WindowTitle()));
    EXPECT_TRUE(WaitUntil([this] { return Running().isEmpty(); })) << "The log ends:\n"
                                                                   << Log().right(LogTailLength).toStdString();
}

INSTANTIATE_TEST_SUITE_P(, EditionLauncher, testing::Values(GameType::KVO, GameType::KVGT),
                         [](const auto& row) { return Edition::Of(row.param).Code.toStdString(); });
} // namespace
