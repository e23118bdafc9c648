#include "tests/support/HostileNames.h"

#include "ModInstallerDataCore/platform/Files.h"
#include "tests/window/library/LibraryTest.h"

namespace
{
using NamesFromOutside = LibraryTest;

TEST_P(NamesFromOutside, NoneInAModpackOrTheBackupListLeadsOutOfItsFolder)
{
    const QString victimFile = Game.Games.Write("victim.k3", "untouched");
    const QString victimFolder = Game.Games.Write("20200101_000000/keep", "untouched").chopped(5);

    QStringList modpacks;
    for (const QString& name : HostileNames(Game.PackagePath(), victimFile, Game.Games.Path()))
    {
        const QByteArray modpack = SampleGames::ModpackBytes(GetParam(), {}, {{name, Plain("Planted").ToBytes()}});
        PutIntoFolder(modpacks.emplace_back(QString("%1_KV5_.bin").arg(modpacks.size())), modpack);
    }
    // Each is among the oldest entries, whose folders a start deletes.
    QString list;
    for (const QString& name :
         HostileNames(Game.Program.Path("Backups"), victimFolder, Game.Games.Path()) + QStringList{"..", ".", ""})
        list += "<Backup Name='" + name + "'/>";
    list += QString("<Backup Name='20230101_000000'/>").repeated(20);
    Game.Program.Write("Backups/backups.xml", "<Backups>" + list.toUtf8() + "</Backups>");
    Game.Program.Write("ModInstallerSavesKV2.bin", "savegames");
    const auto before = FolderContents(Game.Games.Path());

    Start();
    EXPECT_THAT(Confirm(Text::ErrorTitle), HasText(modpacks.join(", ")));
    AwaitList("");
    for (const QString& name : modpacks)
    {
        Drop({Downloads.Write("new" + name, Platform::ReadFile(Game.PackagePath(name)))});
        EXPECT_EQ(Confirm(Text::AddPackageTitle), Languages::GetString(Text::NotAPackage, {{"file", "new" + name}}));
    }

    EXPECT_EQ(FolderContents(Game.Games.Path()), before);
    EXPECT_EQ(Game.Program.Read("Backups/" + Controller().StartStamp + "/ModInstallerSavesKV2.bin"), "savegames");
}

FOR_EDITIONS(NamesFromOutside, GameType::KV5);
} // namespace
