/*
 * Installs packages into sample games and checks the result code, the names the engine keeps for
 * the message and the state the game's files are left in. A test writes packages into a
 * TestInstall, selects them, which also loads them, runs Install and compares snapshots taken
 * before and after. Many failures are rows of one table that a single test runs; others need a
 * setup and a test of their own. The Containment tests also look at the folders around the game.
 */
#include "ModInstallerDataCore/game/Backup.h"
#include "ModInstallerDataCore/game/GameFiles.h"
#include "ModInstallerDataCore/game/Restore.h"
#include "ModInstallerDataCore/platform/SafeReplace.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/HandMadeZips.h"
#include "tests/support/Printers.h"
#include "tests/support/TestInstall.h"
#include "tools/samples/SampleFiles.h"

#include <QProcess>

#include <list>

using namespace SampleGames;

namespace
{
const QString AddsAnObject =
    R"(<object hash="0000AAAA" addNode="1"><primaryKey hash="00000001">01</primaryKey></object>)";
// Noise hardly shrinks when packed, so offset 100,000 of a package that holds it falls within the
// entry's data rather than in a header or the directory at the end.
const QByteArray Texture = Noise("texture", 200'000);

void FlipByte(const QString& path, qsizetype position)
{
    QByteArray bytes = Platform::ReadFile(path);
    bytes[position] = char(~bytes[position]);
    Platform::ReplaceFile(path, bytes);
}

/// What the engine keeps for the message.
QString Details(const ReplacerEngine& replacer)
{
    QStringList details = replacer.DuplicateIdPackages;
    // The expected text must not depend on the order in which the engine met the packages: it is
    // "X, Y" either way.
    details.sort();
    if (replacer.ReplaceError)
        details << replacer.ReplaceError->PackageName << replacer.ReplaceError->GameFile;
    // An error's package and file were added after the sort, so they keep that order. When the
    // engine kept nothing, the text is empty.
    return details.join(", ");
}

/// A ZIP package whose info document names, as the external file `target`, an entry of `size` zero bytes.
QByteArray PackageWithZeros(const QString& target, qint64 size)
{
    const QByteArray document = QString(R"(<PackageInfo><Name>Zeros</Name><ExternalFiles>
        <File Source="zeros.bin" Target="%1"/></ExternalFiles></PackageInfo>)")
                                    .arg(target)
                                    .toUtf8();
    return HandMadeZip({StoredEntry("info.xml", document), DeflatedZeros("zeros.bin", size)});
}

// One failure to provoke. The hooks choose the moment: BeforeLoading finds the packages only as
// files on disk, AfterLoading runs when they are loaded and selected but not yet installed.
struct Case
{
    const char* Name;
    PackResult Expected;
    /// Saved as "x.k3" and "y.k5".
    const PackageBuilder& First;
    const PackageBuilder& Second;
    QString Details = {};
    std::function<void(TestInstall&)> AfterLoading = {};
    std::function<void(TestInstall&)> BeforeLoading = {};
    /// Refused before the run, which would begin by taking the earlier install out of the game.
    bool KeepsTheEarlierInstall = false;
};

/// `builders` keeps the packages that the cases refer to.
std::vector<Case> Cases(std::list<PackageBuilder>& builders)
{
    using enum PackResult;
    // A std::list does not move its elements as it grows, so a reference from an earlier call
    // stays valid while later rows add builders; in a vector it could dangle. The return type
    // `auto&` keeps the lambda from handing out a copy.
    const auto x = [&]() -> auto&
    {
        return builders.emplace_back("X");
    };
    const auto y = [&]() -> auto&
    {
        return builders.emplace_back("Y");
    };
    const auto flipsByteOf = [](const QString& fileName) {
        return [=](TestInstall& game) { FlipByte(game.PackagePath(fileName), Texture.size() / 2); };
    };
    // Loading has to accept the packages of every row, as the test asserts. So the two that break
    // half-way are damaged in the data of a file, which loading does not check, not in the info
    // document or the directory.
    return {
        {"cancelled", Cancelled, x(), y(), {}, [](TestInstall&) { CoreClass::UserCancelled = true; }},
        {"two of one group", Conflicts, x().OnlyOne("sky"), y().OnlyOne("sky")},
        {"missing dependency", Conflicts, x().Dependency("and", {"absent.k3"}), y()},
        {"same object added twice", DuplicatedIds, x().Replace(RulesFile, AddsAnObject),
         y().Replace(RulesFile, AddsAnObject), "X, Y"},
        {"object not found", ReplaceError, x().Replace(RulesFile, RuleNodes("Absent", "1")), y(), "X, " + RulesFile},
        {"not an object file", ReplaceError, x().Replace(HudFile, AddsAnObject), y(), "X, " + HudFile},
        {"file in no archive", ReplaceError, x(), y().Replace("absent.kvb", AddsAnObject), "Y, absent.kvb"},
        {"pattern not found", ReplaceError, x().BinaryReplace(EngineLibrary, IntroCheck, "00 00 00 00 00"), y(),
         "X, " + EngineLibrary},
        {"ZIP breaks half-way", Failed, x().File("a.tex", Texture), y(), {}, {}, flipsByteOf("x.k3")},
        {"7z breaks half-way", Failed, x(), y().ExternalFile("new\\a.tex", Texture), {}, {}, flipsByteOf("y.k5")},
        {"package deleted",
         ReplaceError,
         x().File("a.tex", "a"),
         y(),
         "X, x.k3",
         [](TestInstall& game) { Platform::RemoveFile(game.PackagePath("x.k3")); },
         {},
         true},
        {"file in place of a folder", ReplaceError, x().ExternalFile("bin", "file"), y(), "X, bin", {}, {}, true},
        {"file and folder of one name",
         ReplaceError,
         x().ExternalFile("new", "file"),
         y().ExternalFile("new\\a", "a"),
         "X, new",
         {},
         {},
         true},
        {"binary of another size", Failed, x().ExternalFile(EngineLibrary, "short"), y()},
    };
}
} // namespace

TEST(PackResult, EachFailureHasItsCodeAndLeavesTheGamesOwnFiles)
{
    std::list<PackageBuilder> builders;
    for (const Case& test : Cases(builders))
    {
        SCOPED_TRACE(test.Name);
        TestInstall game;
        game.AddPackageOfEveryKind("every.k3", 1);
        game.Select({"every.k3"});
        ASSERT_EQ(game.Install(), PackResult::Installed);
        const QStringList before = game.Snapshot();

        game.AddPackage("x.k3", test.First);
        game.AddPackage("y.k5", test.Second);
        if (test.BeforeLoading)
            test.BeforeLoading(game);
        game.Select({"every.k3", "x.k3", "y.k5"});
        ASSERT_EQ(game.Core.ErrorPackages, "");
        if (test.AfterLoading)
            test.AfterLoading(game);

        EXPECT_EQ(game.Install(), test.Expected);
        EXPECT_EQ(Details(game.Core.Replacer), test.Details);
        // "two of one group" is refused before the run, so every.k3 must still be in place.
        // "object not found" fails during the run, which has taken every.k3 out by then, so the
        // game must be back at its own files.
        const bool unchanged = test.Expected == PackResult::Conflicts || test.KeepsTheEarlierInstall;
        EXPECT_EQ(game.Snapshot(), unchanged ? before : game.Original);
        EXPECT_EQ(game.Core.VerifyPatchFiles(), VerifyResult::Passed);
    }
}

TEST(PackResult, AFileOfFourGiBOrMoreIsRefusedBeforeAByteOfItIsWritten)
{
    TestInstall game;
    game.AddPackageOfEveryKind("every.k3", 1);
    // The cast matters, as 10 << 30 does not fit in an int. Cut to 32 bits, ten GiB would read as
    // two GiB, so a size check in too narrow a type would let this file through and run into the
    // limit below.
    Platform::ReplaceFile(game.PackagePath("zeros.k3"), PackageWithZeros("bin\\zeros.bin", qint64(10) << 30));
    game.Select({"every.k3", "zeros.k3"});
    ASSERT_EQ(game.Core.Packages.size(), 4);

    {
        // Writing even a part of the file would fail otherwise, and give another result.
        const FileSizeLimit limit(256 << 20);
        EXPECT_EQ(game.Install(), PackResult::ReplaceError);
    }
    EXPECT_EQ(Details(game.Core.Replacer), "Zeros, bin\\zeros.bin");
    EXPECT_EQ(game.Core.Replacer.ReplaceError->Kind, ReplacerEngine::Problem::TooLarge);
    EXPECT_EQ(game.Snapshot(), game.Original);
}

TEST(PackResult, APackageForAnArchiveThatTheGameDoesNotHaveIsNamedAndTheInstallStays)
{
    TestInstall game;
    GameFiles known = GameFiles::Load();
    // Now "addon.fat" is a known archive without a file in the game, while "PWNED.fat" is not
    // known at all. Both must be refused in the same way.
    known.Games.front().Archives.push_back({.Path = "addon.fat", .IndexMD5 = "0", .DataSize = 1, .DataMD5 = "0"});
    known.Save();
    game.AddPackageOfEveryKind("every.k3", 1);
    game.Select({"every.k3"});
    ASSERT_EQ(game.Install(), PackResult::Installed);
    const QStringList installed = game.Snapshot();

    for (const QString archive : {"PWNED.fat", "AddOn.fat"})
    {
        SCOPED_TRACE(archive.toStdString());
        game.AddPackage("stray.k3", PackageBuilder("Stray").File(SkyFile, "x", {{"Archive", archive}}));
        game.Select({"every.k3", "stray.k3"});

        EXPECT_EQ(game.Install(), PackResult::ReplaceError);
        EXPECT_EQ(Details(game.Core.Replacer), "Stray, " + archive.toLower());
        EXPECT_EQ(game.Core.Replacer.ReplaceError->Kind, ReplacerEngine::Problem::NoSuchArchive);
        EXPECT_EQ(game.Snapshot(), installed);
    }
}

// The modpack installs while it is intact, so the later refusal comes from the one byte that is
// flipped. That byte is found from the member's name: sizeof "member.k3" is 10, nine characters
// and the terminator, which makes it the second byte after the name.
TEST(PackResult, APackageOfAModpackMustHaveItsChecksum)
{
    TestInstall game;
    const QByteArray member = PackageBuilder("Member").File(SkyFile, "member").ToBytes();
    const QByteArray modpack = ModpackBytes(GameType::KV5, "Pack", {{"member.k3", member}});
    const QString path = game.PackagePath("Pack_KV5_1.bin");
    Platform::ReplaceFile(path, modpack);
    game.Select({"member.k3"});
    ASSERT_EQ(game.Install(), PackResult::Installed);
    EXPECT_EQ(game.ReadGameFile(SkyFile), "member");

    const QStringList installed = game.Snapshot();

    // Its claimed checksum, which loading does not read.
    FlipByte(path, modpack.indexOf("member.k3") + sizeof "member.k3");
    game.Select({"member.k3"});
    EXPECT_EQ(game.Install(), PackResult::ReplaceError);
    EXPECT_EQ(Details(game.Core.Replacer), "Member, Pack_KV5_1.bin");
    EXPECT_EQ(game.Core.Replacer.ReplaceError->Kind, ReplacerEngine::Problem::Damaged);
    EXPECT_EQ(game.Snapshot(), installed);
}

TEST(PackResult, APackageFileThatChangedSinceTheListReadItIsRefusedAndNamed)
{
    TestInstall game;
    game.AddPackageOfEveryKind("every.k3", 1);
    game.Select({"every.k3"});
    ASSERT_EQ(game.Install(), PackResult::Installed);
    const QStringList installed = game.Snapshot();
    const GameFolder folder = game.Core.RequiredGame();

    PackageBuilder first("First");
    first.File(SkyFile, "first");
    const QByteArray other = PackageBuilder("Second").File(SkyFile, "second").ToBytes();
    const auto moveOver = [&](const QByteArray& bytes) {
        // As a download that finishes puts its file in place.
        const QString download = game.PackagePath("download.part");
        Platform::ReplaceFile(download, bytes);
        Platform::MoveFileOver(download, game.PackagePath("first.k3"));
    };
    // Moving the same bytes over the file counts as a change too, so a check that compared only
    // contents would fail the second row.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"another package moved over it", [&] { moveOver(other); }},
        {"the same bytes moved over it", [&] { moveOver(first.ToBytes()); }},
        {"deleted", [&] { Platform::RemoveFile(game.PackagePath("first.k3")); }},
    };
    for (const auto& [name, change] : changes)
    {
        SCOPED_TRACE(name);
        // The file is written anew because the round before replaced or deleted it. The change has
        // to follow Select: made earlier, it would simply be what the list read.
        game.AddPackage("first.k3", first);
        game.Select({"every.k3", "first.k3"});
        change();

        EXPECT_EQ(game.Install(), PackResult::ReplaceError);
        EXPECT_EQ(Details(game.Core.Replacer), "First, first.k3");
        EXPECT_EQ(game.Core.Replacer.ReplaceError->Kind, ReplacerEngine::Problem::Changed);
        EXPECT_EQ(game.Snapshot(), installed);
        EXPECT_EQ(Records::ReadInstalledPackages(folder), (std::vector<InstalledPackage>{{"every.k3", "Flavour 1"}}));
    }
}

TEST(PackResult, TheArchiveThatIsSetAsideTakesNoFiles)
{
    TestInstall game(GameType::KV4);
    GameFiles known = GameFiles::Load();
    // The archive is listed with its own description, so it is not refused as unknown. The package
    // spells the name in capitals, which a comparison that minds case would miss.
    known.Games.front().Archives.push_back(DescribeArchive(game.Core.RequiredGame(), "patch_chn.fat"));
    known.Save();
    game.AddPackage("x.k3", PackageBuilder("X").File(SkyFile, "x", {{"Archive", "PATCH_CHN.fat"}}));
    game.Select({"x.k3"});

    EXPECT_EQ(game.Install(), PackResult::Failed);
    EXPECT_EQ(game.Snapshot(), game.Original);
}

TEST(Containment, NoNameInAPackageLeadsOutOfTheGameOrToItsBackups)
{
    TestInstall game;
    const QString victim = game.Games.Write("victim.txt", "mine");
    const auto before = FolderContents(game.Games.Path());
    QStringList names;
    const auto add = [&](const PackageBuilder& package) {
        game.AddPackage(names.emplace_back(QString("hostile%1.k3").arg(names.size())), package);
    };
    for (const QString& target :
         QStringList{"..\\victim.txt", "bin/../../victim.txt", victim, "Z:" + victim, "./DATA_WIN32//patch.dat",
                     "bin\\KorvathEngine.dll.zentBak", ".\\modinstallerexternalfiles.bin"})
        add(PackageBuilder("Hostile").ExternalFile(target, "theirs"));
    add(PackageBuilder("Hostile").File(SkyFile, "theirs", {{"Archive", "..\\..\\victim.fat"}}));
    // 6D is the letter m, with which the victim's text begins, so the pattern would match if the
    // path were followed.
    add(PackageBuilder("Hostile").BinaryReplace("..\\victim.txt", "6D", "00"));

    game.Select(names);
    // Loading refuses all nine packages and lists them in the order they were added. Install then
    // has nothing to do and still succeeds.
    EXPECT_EQ(game.Core.ErrorPackages, names.join(", "));
    ASSERT_EQ(game.Install(), PackResult::Installed);
    RestoreGame(game.Core.RequiredGame());
    auto after = FolderContents(game.Games.Path());
    // A restore may leave the state file in the game folder. It was not there when `before` was
    // taken, so it is left out of the comparison.
    after.remove("KV5/" + Records::StateName);
    EXPECT_EQ(after, before);
}

TEST(Containment, ALinkInAContainerIsNeitherFollowedNorCreated)
{
    TestInstall game;
    const TestFolder outside, staging;
    // The document asks for the link itself as "door" and then for a file at a path through it. If
    // the link were created and followed, "planted" would land in `outside`.
    staging.Write("info.xml", R"(<PackageInfo><Name>Link</Name><ExternalFiles><File Source="link" Target="door"/>
        <File Source="info.xml" Target="door\planted"/></ExternalFiles></PackageInfo>)");
    ASSERT_TRUE(QFile::link(outside.Path(), staging.Path("link")));
    // -y stores the link as a link; without it zip would pack what the link points to. -j drops
    // the folder names, so both entries lie at the top.
    ASSERT_EQ(
        QProcess::execute("zip", {"-qyj", game.PackagePath("link.k3"), staging.Path("info.xml"), staging.Path("link")}),
        0);

    game.Select({"link.k3"});
    // Either outcome will do: a package refused at loading leaves the list empty, and then Install
    // is not even called.
    EXPECT_TRUE(game.Core.Packages.empty() || game.Install() == PackResult::Failed);
    EXPECT_EQ(game.Snapshot(), game.Original);
    EXPECT_TRUE(FolderContents(outside.Path()).isEmpty());
}

TEST(Containment, AForgedRecordRestoresNothingOutsideTheGame)
{
    TestInstall game;
    const QString victim = game.Games.Path("victim.txt");
    // The backup is made before the text is written, so a restore that believed the record would
    // not leave "mine" in place.
    Backup::OfFile(victim);
    game.Games.Write("victim.txt", "mine");
    Records::WriteExternalFiles(game.Core.RequiredGame(), {"..\\victim.txt", victim});

    RestoreGame(game.Core.RequiredGame());
    EXPECT_EQ(game.Games.Read("victim.txt"), "mine");
}
