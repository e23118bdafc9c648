/*
 * Makes the package folder a symbolic link to a folder elsewhere, removes that folder while the
 * program runs, and expects a reload, a message and an end without the usual exit line.
 */
#include "ModInstallerDataCore/platform/Files.h"
#include "tests/program/InstalledProgram.h"
#include "tests/support/TestFolder.h"

#include <QFile>

namespace
{
TEST_F(InstalledProgram, EndsWithTheMissingFolderMessageWhenTheFolderThatThePackageFolderLeadsToGoes)
{
    const QString packages = Game.PackagePath().chopped(1);
    // Whatever the folder held.
    for (const char* held : {"Old.k3", "Notes.txt"})
    {
        SCOPED_TRACE(held);
        const TestFolder disk;
        disk.Write(QString("Mods/") + held, SampleGames::PackageBuilder("Old").File("mods\\old.txt", "old").ToBytes());
        // In the second round the link of the first one still stands here, and its target is gone.
        Platform::RemoveFolderTree(packages);
        Platform::RemoveFile(packages);
        ASSERT_TRUE(QFile::link(disk.Path("Mods"), packages));

        // The log keeps the lines of earlier rounds, so loads are counted from here.
        const int loads = Log().count("Packages loaded.");
        QProcess& program = Launch({"-game=kv5", "-language=en", "-settings=SettingsKV5"});
        const QString window = Screen.AwaitWindow("Korvath 5 Mod Installer");
        ASSERT_TRUE(AwaitLog("Packages loaded.", loads + 1));
        Platform::RemoveFolderTree(disk.Path("Mods"));

        // The reload finds no folder, and says so. Space confirms a message in this edition.
        ASSERT_TRUE(AwaitLog("Packages loaded.", loads + 2));
        // A key that comes before the message is open has no effect on it, so Space is pressed
        // again every half second until the program ends.
        EXPECT_TRUE(WaitUntil([&] {
            Screen.Press(window, "space");
            return program.waitForFinished(500);
        }));
        EXPECT_TRUE(EndsWell(program));
        EXPECT_FALSE(Log().endsWith("Proper Mod Installer exit.\r\n"));
    }
}
} // namespace
