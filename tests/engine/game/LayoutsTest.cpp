#include "ModInstallerDataCore/formats/Md5.h"
#include "ModInstallerDataCore/game/Archive.h"
#include "ModInstallerDataCore/game/Backup.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "tests/support/Printers.h"
#include "tests/support/TestInstall.h"

// Other programs read and write these files, so their bytes are spelt out here.

namespace
{
QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(text);
}

const QByteArray SkyHash = Hex("E9D9ADC840E14571");

/// A KV5 index that lists "Graphics/Sky.xml"; `entry` is its offset, stored size, original size and method.
QByteArray IndexOfSky(const char* entry)
{
    return "FAT2" + Hex("0A000000 01000000") + SkyHash + Hex(entry);
}

std::optional<QByteArray> ReadSky(const QByteArray& index, const QByteArray& data)
{
    // Only the ending of the path names the index; the same texts inside it stay.
    const TestFolder folder;
    folder.Write("my.fat.zentBak.games/a.dat", data);
    return ArchiveReader(Edition::Of(GameType::KV5), folder.Write("my.fat.zentBak.games/a.fat", index))
        .Read("graphics\\sky.xml");
}
} // namespace

TEST(Archive, IsWrittenAndReadInItsLayout)
{
    const TestFolder folder;
    CreateArchive(Edition::Of(GameType::KV5), folder.Path("5.fat"), {{"Graphics/Sky.xml", "blue"}});
    CreateArchive(Edition::Of(GameType::KV2), folder.Path("2.fat"), {{"Graphics/Sky.xml", "blue"}});
    EXPECT_EQ(folder.Read("5.fat"), IndexOfSky("0000000000000000 04000000 04000000 00000000"));
    EXPECT_EQ(folder.Read("2.fat").first(20), "FAT2" + Hex("05000000 01000000 0D3D661C00000000"));

    EXPECT_EQ(ReadSky(IndexOfSky("0200000000000000 04000000 04000000 00000000"), "..blue.."), "blue");
    EXPECT_EQ(ReadSky(IndexOfSky("0000000000000000 08000000 04000000 01000000"), Hex("15 626C7565 110000")), "blue");
    EXPECT_EQ(ReadSky(IndexOfSky("0000000000000000 05000000 04000000 02000000"), Hex("40 626C7565")), "blue");
    EXPECT_EQ(ReadSky("FAT2" + Hex("0A000000 00000000"), ""), std::nullopt);
}

TEST(Archive, DamageIsAnError)
{
    const QByteArray sound = IndexOfSky("0000000000000000 04000000 04000000 00000000");
    const std::pair<const char*, QByteArray> indexes[] = {
        {"magic", "FAT3" + sound.mid(4)},
        {"version", "FAT2" + Hex("09") + sound.mid(5)},
        {"count", "FAT2" + Hex("0A000000 FFFFFFFF") + sound.mid(12)},
        {"hash twice", "FAT2" + Hex("0A000000 02000000") + sound.mid(12).repeated(2)},
        {"method", IndexOfSky("0000000000000000 04000000 04000000 03000000")},
        {"offset", IndexOfSky("FFFFFFFFFFFFFFFF 04000000 04000000 00000000")},
        {"stored size", IndexOfSky("0000000000000000 FFFFFFFF FFFFFFFF 00000000")},
        {"original size", IndexOfSky("0000000000000000 05000000 FFFFFFFF 02000000")},
        {"short LZ4", IndexOfSky("0000000000000000 05000000 05000000 02000000")},
        {"not LZO", IndexOfSky("0000000000000000 05000000 04000000 01000000")}};
    for (const auto& [name, index] : indexes)
        EXPECT_THROW(ReadSky(index, Hex("40 626C7565")), FormatError) << name;
}

TEST(Backup, HasItsLayoutAndGivesTheGamesOwnFiles)
{
    TestInstall game;
    const QByteArray sky = game.ReadGameFile(SampleGames::SkyFile);
    game.Write("data_win32/a.fat", "index");
    game.Write("data_win32/a.dat", "abc");
    Backup::OfArchive(game.Path("data_win32/a.fat"));
    EXPECT_EQ(game.Read("data_win32/a.fat.zentBak"),
              "Zent" + Hex("01 0300000000000000 0500000000000000") + Md5::Of("index") + "index");
    QFile::remove(game.Path("data_win32/a.fat.zentBak"));

    game.AddPackageOfEveryKind("every.k3", 1);
    game.Select({"every.k3"});
    ASSERT_EQ(game.Install(), PackResult::Installed);
    EXPECT_EQ(game.Read("bin/Launcher.cfg.zentBak"),
              "Zent" + Hex("02 0000000000000000 0600000000000000") + Md5::Of("mods=0") + "mods=0");
    EXPECT_EQ(game.Read("mods/flavour1/new.ini.zentBak"), "Zent" + Hex("03") + QByteArray(16, 0) + Md5::Of(""));
    EXPECT_EQ(game.Core.GetFileFromDat(game.Location.PatchFile, SampleGames::SkyFile), "sky 1");
    EXPECT_EQ(game.Core.GetFileFromDat(game.Location.PatchFile + ".zentBak", SampleGames::SkyFile), sky);
}

TEST(Records, HaveTheirLayouts)
{
    const TestInstall game;
    const GameFolder folder = game.Core.RequiredGame();
    EXPECT_EQ(game.Core.InstallStateOp(CoreClass::StateOp::Read), InstallState::None);
    game.Core.InstallStateOp(CoreClass::StateOp::WriteInstalled);
    EXPECT_EQ(game.Read("ModInstallerInstallState.bin"), Hex("02000000"));

    Records::WriteExternalFiles(folder, {"a", "ä"});
    EXPECT_EQ(game.Read("ModInstallerExternalFiles.bin"), Hex("02000000 6100 C3A400"));

    const std::vector<InstalledPackage> packages{{"a", "A"}, {"b", "B", {{"0", 2, "O", "V"}}}};
    const QByteArray bytes = Hex("02000000 6100 4100 00 6200 4200 01 01000000 3000 02000000 4F00 5600");
    Records::WriteInstalledPackages(folder, packages);
    EXPECT_EQ(game.Read("ModInstallerInstalled.bin"), bytes);
    EXPECT_EQ(Records::ReadInstalledPackages(folder), packages);

    game.Write("data_win32/ModInstallerInstalled.bin", bytes.chopped(6));
    EXPECT_THROW(Records::ReadInstalledPackages(folder), FormatError) << "the one beside the patch archive counts";
}
