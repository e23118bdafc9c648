#include "ModInstallerDataCore/game/GameFiles.h"
#include "ModInstallerDataCore/game/Restore.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "tests/support/ObeyPermissions.h"
#include "tests/support/Printers.h"
#include "tests/support/TestInstall.h"

namespace
{
using Damage = std::function<void(TestInstall&)>;

Damage Flip(const QString& file, qsizetype position)
{
    return [=](TestInstall& game) {
        QByteArray bytes = game.Read(file);
        bytes[position] = char(~bytes[position]);
        game.Write(file, bytes);
    };
}

Damage Resize(const QString& file, qint64 change)
{
    return [=](TestInstall& game) { QFile::resize(game.Path(file), game.Read(file).size() + change); };
}

Damage Remove(const QString& file)
{
    return [=](TestInstall& game) { Platform::RemoveFolderTree(game.Path(file)); };
}

Damage Permit(const QString& file, QFile::Permissions permissions)
{
    return [=](TestInstall& game) { QFile::setPermissions(game.Path(file), permissions); };
}

void Install(TestInstall& game)
{
    game.AddPackageOfEveryKind("every.k3", 1);
    game.Select({"every.k3"});
    ASSERT_EQ(game.Install(), PackResult::Installed);
}

void AddUnknownArchive(TestInstall& game)
{
    game.Write("data_win32/extra.fat", game.Read("data_win32/common.fat"));
    game.Write("data_win32/extra.dat", game.Read("data_win32/common.dat"));
}

void Interrupt(TestInstall& game)
{
    game.Core.InstallStateOp(CoreClass::StateOp::WriteInstalling);
}

const QString Library = "bin/KorvathEngine.dll";
const QString Index = "data_win32/patch.fat";
const QString Data = "data_win32/patch.dat";
} // namespace

TEST(Verification, EachKindOfDamageHasItsCode)
{
    using enum VerifyResult;
    const struct
    {
        const char* Name;
        VerifyResult Expected;
        std::vector<Damage> Steps;
        QStringList EditList = {};
    } cases[] = {
        {"untouched", Passed, {}, {"Worlds/INSTALLPKG.fat"}},
        {"installed", Passed, {Install}},
        {"damage in an archive that is not concerned", Passed, {Remove("data_win32/common.dat")}},
        {"lower-cased path", Passed, {[](auto& game) { game.Core.PatchFile = game.Core.PatchFile.toLower(); }}},
        {"no checksums", UnsupportedVersion, {[](auto&) { GameFiles().Save(); }}},
        {"changed binary", UnsupportedVersion, {Flip(Library, 9)}},
        {"changed binary backup", UnsupportedVersion, {Install, Flip(Library + ".zentBak", 99)}},
        {"missing binary", BinaryMissing, {Remove("bin/Korvath5.exe"), Flip(Library, 9), Remove(Data)}},
        {"changed index", ArchiveNotRecognised, {Flip(Index, 14), Flip(Data, 0)}},
        {"unknown archive", ArchiveNotRecognised, {AddUnknownArchive}, {"extra.fat"}},
        {"backup lost", ArchiveNotRecognised, {Install, Remove(Index + ".zentBak")}},
        {"unreadable binary", HashingError, {Permit(Library, QFile::WriteOwner), Remove("bin/Korvath5.exe")}},
        {"patched binary grew", BinarySizeChanged, {Install, Resize(Library, 1)}},
        {"backup cut short", BadArchiveBackup, {Install, Resize("data_win32/common.fat.zentBak", -1)}},
        {"backup of another length", BadArchiveBackup, {Install, Flip(Index + ".zentBak", 5)}},
        {"interrupted with a damaged backup", BadArchiveBackup, {Install, Interrupt, Flip(Index + ".zentBak", 50)}},
        {"unreadable index", ArchiveCheckFailed, {Install, Flip(Index, 0)}},
        {"installed data cut short", ArchiveCheckFailed, {Install, Resize(Data, -1)}},
        {"changed data", ArchiveDataNotRecognised, {Install, Flip(Data, 3)}},
        {"data too short", ArchiveDataNotRecognised, {Resize(Data, -1)}},
        {"data too long", ArchiveDataNotRecognised, {Resize("data_win32/common.dat", 1)}, {"common.fat"}},
        {"missing data", ArchivePairIncomplete, {Remove(Data)}},
        {"missing index", ArchivePairIncomplete, {Install, Remove("data_win32/common.fat")}},
        {"not located", NotThePatchArchive, {[](auto& game) { game.Core.PatchFile.clear(); }}},
        {"another archive", NotThePatchArchive, {[](auto& game) { game.Core.PatchFile.replace("patch", "common"); }}},
        {"read-only data", NotWritable, {Permit(Data, QFile::ReadOwner)}},
        {"read-only folder", NotWritable, {Permit("bin", QFile::ReadOwner | QFile::ExeOwner)}},
        {"no data folder", DataFolderMissing, {Remove("data_win32")}},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.Name);
        TestInstall game;
        for (const Damage& step : test.Steps)
            step(game);

        const ObeyPermissions obey;
        EXPECT_EQ(int(game.Core.VerifyPatchFiles(test.EditList)), int(test.Expected));
        EXPECT_EQ(game.Core.ReadyToPack, test.Expected == Passed);
        EXPECT_EQ(game.Core.WritePermissionA(), test.Expected != NotWritable);
    }
}

TEST(Verification, AnOptionalPatchArchiveIsCreatedEmpty)
{
    auto contents = SampleGames::StandardContents(GameType::KV6);
    contents.PatchArchive().clear();
    TestInstall game(contents);
    Remove(Index)(game);
    Remove(Data)(game);

    EXPECT_EQ(game.Core.VerifyPatchFiles(), VerifyResult::Passed);
    EXPECT_EQ(game.Snapshot(), game.Original);
}

TEST(Restore, ADamagedBackupIsNeverWrittenOverAnything)
{
    const std::pair<QString, Damage> cases[] = {
        {Index, Flip(Index + ".zentBak", 0)},
        {Index, Flip(Index + ".zentBak", 4)},
        {Index, Flip(Index + ".zentBak", 60)},
        {Index, Resize(Index + ".zentBak", -1)},
        {Index, Flip(Index + ".zentBak", 11)},
        {Library, Flip(Library + ".zentBak", 60)},
        {Library, Resize(Library + ".zentBak", 1)},
        {Index, [](auto& game) {
             game.Write(Index + ".zentBak", game.Read(Index + ".zentBak").replace(5, 8, QByteArray(8, 0)));
         }}};
    for (const auto& [file, damage] : cases)
    {
        TestInstall game;
        const QByteArray hud = game.ReadGameFile(SampleGames::HudFile, SampleGames::CommonArchive);
        Install(game);
        damage(game);
        const QByteArray installed = game.Read(file), backup = game.Read(file + ".zentBak"), data = game.Read(Data);

        EXPECT_THAT(RestoreGame(game.Core.RequiredGame()), testing::ElementsAre(QString(file).replace('/', '\\')));
        EXPECT_EQ(game.Read(file), installed);
        EXPECT_EQ(game.Read(file + ".zentBak"), backup);
        EXPECT_EQ(game.Read(Data) == data, file == Index);
        EXPECT_EQ(game.ReadGameFile(SampleGames::HudFile, SampleGames::CommonArchive), hud) << "the rest is restored";
    }
}

TEST(Restore, WorksStepByStepAndWithADamagedListOfFiles)
{
    using enum CoreClass::BinaryBackupOp;
    TestInstall game(GameType::KV4);
    EXPECT_FALSE(game.Core.RestoreBinaryBackup(AnyExists));
    Install(game);
    game.Write(Records::ExternalFilesName, "\xFF\xFF\xFF\x7F");
    game.Write("data_win32/common.fat.skippack.zentBak", "left by another installer");

    EXPECT_TRUE(game.Core.RestoreBinaryBackup(AnyExists));
    game.Core.RestoreBinaryBackup(Restore);
    for (const QString& archive : {game.Path("data_win32/patch_hd"), game.Path("data_win32/common")})
    {
        CoreClass::RestoreOnlyZentBakBackup(archive + ".fat.zentBak", archive + ".dat", archive + ".fat");
        CoreClass::CreateSkipPack(CoreClass::SkipPackOp::Delete, archive + ".fat.skippack.zentBak");
    }
    game.Core.KV4PatchFix(false);
    game.Core.InstalledPackagesOps(CoreClass::RecordOp::Delete);
    EXPECT_EQ(game.Snapshot(), game.Original);
}
