#include "ModInstallerDataCore/game/AcfReader.h"
#include "ModInstallerDataCore/game/GameLocation.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "tests/support/Printers.h"
#include "tests/support/TestGame.h"

TEST(Location, TheProgramRunsNeitherInATempFolderNorInTheGame)
{
    using enum LaunchLocation;
    const TestGame game;
    const std::pair<QString, LaunchLocation> folders[] = {{game.Program.Path(), Fine},
                                                          {game.Program.Path("temperate/tmp2/"), Fine},
                                                          {game.Program.Path("Temp/"), TempFolder},
                                                          {"C:\\TMP\\Installer\\", TempFolder},
                                                          {game.Location.Root, GameFolder},
                                                          {game.Location.Root + "bin/", GameFolder},
                                                          {game.Location.DataFolder, GameFolder}};
    for (const auto& [folder, expected] : folders)
        EXPECT_EQ(CheckLaunchLocation(Edition::Of(GameType::KV5), folder), expected) << qPrintable(folder);
}

TEST(Location, TheLaunchersIdIsThatOfTheFirstInstallWithTheExecutable)
{
    const TestGame game;
    EXPECT_EQ(FindLauncherGameId(Edition::Of(GameType::KV5)), "bad");

    const auto install = [](const QByteArray& id, const QString& folder) {
        return R"([Software\\Wow6432Node\\Corvane\\Launcher\\Installs\\)" + id + "] 1\n\"InstallDir\"=\"" +
               folder.toUtf8() + "\"\n\n";
    };
    game.Games.Write("prefix/system.reg", "WINE REGISTRY Version 2\n\n" + install("11", game.Games.Path()) +
                                              install("12", game.Location.Root) + install("13", game.Location.Root));
    EXPECT_EQ(FindLauncherGameId(Edition::Of(GameType::KV5)), "12");
    EXPECT_EQ(FindLauncherGameId(Edition::Of(GameType::KV6)), "bad");
    EXPECT_EQ(FindLauncherGameId(Edition::Of(GameType::KV2)), "Saved Games");
}

TEST(AcfReader, ReadsNestedBlocksAndRejectsBrokenOnes)
{
    const ACF_Struct file = AcfReader::ACFFileToStruct(R"("libraryfolders" // a comment
        { "0" { "path" "D:\\Games {new}\\" "label" "" "apps" { "1006" "4096" } } })");
    const ACF_Struct& library = file.Block("libraryfolders").Block("0");
    EXPECT_EQ(library.Item("path"), R"(D:\\Games {new}\\)");
    EXPECT_EQ(library.Item("label"), "");
    EXPECT_EQ(library.Block("apps").Item("1006"), "4096");
    EXPECT_THROW(library.Item("Path"), FormatError);

    for (const QString& text :
         QStringList{R"("a" {)", R"("a" "b)", R"("a")", "}", QString(R"("a"{)").repeated(100'000)})
        EXPECT_THROW(AcfReader::ACFFileToStruct(text), FormatError) << qPrintable(text.left(20));
    EXPECT_THROW(AcfReader("/absent.acf"), IoError);
}
