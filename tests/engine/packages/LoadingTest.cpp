/*
 * Puts packages and modpacks into the folder of a test game, loads them with a CoreClass and
 * checks which ones end up in the list, in which order, and how the others are reported. Every
 * test gets its own game and core from the fixture. Files, accepted issuers, saved selections and
 * translations have to be in place before the load, whose outcome is then read from the packages,
 * from the three lists of refused files and from the log. The last test builds a second core,
 * because there the construction itself does the work.
 */
#include "ModInstallerDataCore/CoreClass.h"
#include "ModInstallerDataCore/formats/ArchiveLimits.h"
#include "ModInstallerDataCore/formats/ZipWriter.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "tests/support/HandMadeSevenZips.h"
#include "tests/support/HandMadeZips.h"
#include "tests/support/PeakMemory.h"
#include "tests/support/Printers.h"
#include "tests/support/TestGame.h"
#include "tools/samples/SevenZip.h"

#include <QFile>

using SampleGames::ModpackBytes;
using SampleGames::PackageBuilder;

namespace
{
class Loading : public testing::Test
{
protected:
    // The bytes are written as they are, so a test can also store files that no builder would
    // produce.
    void Put(const QString& fileName, const QByteArray& bytes) const
    {
        game.Program.Write("ModifiedFilesKV5/" + fileName, bytes);
    }

    /// "file: name" for each package, in list order.
    QStringList Load()
    {
        // Several threads share the work, so a fixed expected order also shows that it doesn't
        // matter which of them finishes first.
        core.ThreadsPackages = 4;
        core.LoadPackagesC();
        QStringList list;
        for (const auto& package : core.Packages)
        {
            // The list holds as many lines as packages already passed, so the first package must
            // have index 0, the next 1 and so on.
            EXPECT_EQ(package->Index, list.size());
            list << package->LoadData.FileName + ": " + package->Name;
        }
        return list;
    }

    // Must stay declared ahead of the core: members are constructed in this order and destroyed in
    // reverse, so the core never outlives the game that it works on.
    TestGame game;
    CoreClass core{GameType::KV5};
};

TEST_F(Loading, OrdersByFileThenNamedThenEntryAndLinksChildren)
{
    // The children go in as "Z", then "m", but "m" is listed first, as case doesn't count. The
    // root has no name and therefore comes behind both, as "--noname--". Of a name with several
    // lines, the list shows the first.
    game.AddPackage("b.k3",
                    PackageBuilder()
                        .Child("Z", PackageBuilder("Last"))
                        .Child("m", PackageBuilder("First\nsecond line").Option("0", "Tint", {{"Red", {"r"}}})));
    game.AddPackage("C.k5", PackageBuilder("Seven").File("a.xml", "a"));
    game.AddPackage("d.k2", PackageBuilder("Bare").Replace(SampleGames::RulesFile, ""));
    // The first member names its modpack in other letter case and is still accepted. The second
    // has the name of the loose d.k2 apart from case, and the loose file wins.
    Put("Set_KV5_1.bin",
        ModpackBytes(GameType::KV5, "Set",
                     {{"A.k3", PackageBuilder("Packed").Set("ParentDir", "set_kv5_1.bin").ToBytes()},
                      {"D.k2", PackageBuilder("Hidden by the loose file").Replace("a", "").Document()}}));
    // Neither listed nor reported: all error lists are expected to be empty below.
    Put("readme.txt", "no package");

    EXPECT_EQ(Load(), (QStringList{"A.k3: Packed", "b.k3: First", "b.k3: Last", "b.k3: --noname--", "C.k5: Seven",
                                   "d.k2: Bare"}));
    // Index 3 is the unnamed root of b.k3, and its parent is the package of that file that is
    // listed first. The next check compares pointers, so both must hold the same options, not
    // equal copies.
    EXPECT_EQ(core.Packages[3]->Parent, core.Packages[1]);
    EXPECT_EQ(core.Packages[3]->Options, core.Packages[1]->Options);
    EXPECT_EQ(core.ErrorPackages + core.DifferentGamePackages + core.ParentDirPackages, "");
}

TEST_F(Loading, AnUnusableFileIsNamedWithItsReasonLoggedAndTheOthersLoad)
{
    const auto mod = [] { return PackageBuilder("Mod"); };
    // Stores the info document unchanged, so that broken or foreign markup gets into an otherwise
    // proper archive.
    const auto bare = [](const QByteArray& info) { return PackageBuilder("Mod").Entry("x/info.xml", info).ToBytes(); };
    // The keys are both the names of the files and the expected list of errors, so a new case
    // needs no other change, but its name must be unique and hold no ", ". In "two large.k3", the
    // texts of 9 and 8 MiB are each within the 16 MiB allowed and only exceed it together.
    // "dense.k3" has just 1,000,000 bytes of elements, so it is their number that counts.
    QMap<QString, QByteArray> unusable = {
        {"no zip.k3", "text"},
        // Executable, and it would leave a trace if it ran.
        {"program.bf", "#!/bin/sh\ntouch \"$0.ran\"\n"},
        {"encrypted.k1", "?"},
        {"malformed.k3", bare("<PackageInfo>")},
        {"unknown issuer.k3", bare("<PackageInfo_who/>")},
        {"no source.k3", bare("<PackageInfo><Files><File Source='gone' Target='a'/></Files></PackageInfo>")},
        {"no name.k3", PackageBuilder().ToBytes()},
        {"action.k3", mod().Dependency("xor", {"a.k3"}).ToBytes()},
        {"unknown binary.k3", mod().BinaryReplace("bin\\other.dll", "00", "01").ToBytes()},
        {"two lengths.k3", mod().BinaryReplace(SampleGames::EngineLibrary, "00", "0102").ToBytes()},
        {"data folder.k3", mod().ExternalFile("./DATA_WIN32//patch.dat", "x").ToBytes()},
        {"record.k3", mod().ExternalFile("modinstallerinstalled.bin", "x").ToBytes()},
        {"backup.k3", mod().ExternalFile("bin\\Korvath5.exe.zentBak", "x").ToBytes()},
        {"short_KV5_1.bin", "IMVK"},
        // Beyond the limits of info documents: by the size that the container states, and by the markup.
        {"large.k3", mod().Set("Description", QString(16 << 20, u'a')).ToBytes()},
        {"two large.k3", mod()
                             .Set("Description", QString(9 << 20, u'a'))
                             .Child("b", PackageBuilder().Set("Description", QString(8 << 20, u'a')))
                             .ToBytes()},
        {"dense.k3", bare("<PackageInfo>" + QByteArray("<a/>").repeated(250'000) + "</PackageInfo>")},
    };
    int number = 0;
    // Paths that leave their folder, with either slash, or that start at a root or a drive.
    // "a/../../x" enters one folder and climbs two. Each is tried as the target of a file, as the
    // name of an archive and as a member of a modpack, which makes 18 files.
    for (const QString name : {"..\\x", "a/../../x", "/x", "\\x", "C:\\x", "c:x"})
    {
        // The files are numbered because the paths themselves can't be part of a file name.
        const QString id = QString::number(++number);
        unusable["target " + id + ".k3"] = mod().ExternalFile(name, "x").ToBytes();
        unusable["archive " + id + ".k3"] = mod().File("a", "x", {{"Archive", name + ".fat"}}).ToBytes();
        unusable["member_KV5_" + id + ".bin"] = ModpackBytes(GameType::KV5, {}, {{name + ".k3", mod().ToBytes()}});
    }
    for (const auto& [name, bytes] : unusable.asKeyValueRange())
        Put(name, bytes);
    // Without the right to execute, the script could not run on Unix in any case, and the missing
    // trace would prove nothing.
    QFile::setPermissions(game.PackagePath("program.bf"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A package may name several games; one match is enough.
    game.AddPackage("good.k3", mod().ForGame(GameType::KV6).ForGame(GameType::KV5));
    game.AddPackage("six.k3", mod().ForGame(GameType::KV6));
    // The file name says KV5 but the content says KV6, and the content decides.
    Put("six_KV5_1.bin", ModpackBytes(GameType::KV6, {}, {}));
    // States that it belongs to a modpack but lies in the folder as a loose file.
    game.AddPackage("strayed.k3", mod().Set("ParentDir", "Set_KV5_1.bin"));

    EXPECT_EQ(Load(), QStringList{"good.k3: Mod"});
    // The order of the errors is left open, unlike that of the packages of other games below,
    // where the modpack comes first.
    EXPECT_THAT(core.ErrorPackages.split(", "), testing::UnorderedElementsAreArray(unusable.keys()));
    EXPECT_EQ(core.DifferentGamePackages, "six_KV5_1.bin, six.k3");
    EXPECT_EQ(core.ParentDirPackages, "strayed.k3");
    EXPECT_FALSE(Platform::FileExists(game.PackagePath("program.bf.ran")));
    const QString log = game.Program.Log();
    for (const QString& name : unusable.keys())
        EXPECT_THAT(log, HasText(name + " - Can't load"));
}

TEST_F(Loading, TheMemoryOfALoadIsBoundedWhateverTheNumberOfThreads)
{
    // Documents that deflate to a few hundred KiB: 300 MiB, past the limit, and 12 MiB, within it, which each take
    // several times their size while they are parsed, so only the threads' shared budget keeps sixteen of them apart.
    const auto packed = [](qsizetype size) {
        // The long run of one letter shrinks to almost nothing, so the file's own size gives no
        // hint of what it unpacks to.
        ZipWriter zip;
        zip.Add("info.xml", "<PackageInfo><Name>Bloated</Name><Description>" + QByteArray(size, 'a') +
                                "</Description></PackageInfo>");
        return zip.ToBytes();
    };
    QStringList names;
    {
        // The block frees these bytes before the measurement starts.
        const QByteArray bytes = packed(300 << 20);
        ASSERT_LT(bytes.size(), 1 << 20);
        for (int number = 0; number < 10; ++number)
            Put(names.emplace_back(QString("bloated %1.k3").arg(number)), bytes);
    }
    {
        // Sixteen documents of 12 MiB are 192 MiB of text alone, so parsing all of them at once
        // would go well beyond the 256 MiB allowed below.
        const QByteArray bytes = packed(12 << 20);
        for (int number = 0; number < 16; ++number)
            Put(QString("large %1.k3").arg(number), bytes);
    }
    game.AddPackage("fine.k3", PackageBuilder("Fine"));

    // Created after the archives are written, so that building them lies before the start of the
    // measurement.
    const PeakMemory memory;
    // As many threads as large documents, so that without a budget all of these could be parsed at
    // the same time.
    core.ThreadsPackages = 16;
    core.LoadPackagesC();

    EXPECT_LT(memory.MiBAboveStart(), 256);
    // The sixteen large packages and the fine one: waiting for memory must not turn into an error.
    ASSERT_EQ(core.Packages.size(), 17);
    EXPECT_THAT(core.ErrorPackages.split(", "), testing::UnorderedElementsAreArray(names));
    EXPECT_THAT(game.Program.Log(), HasText("larger than 16 MiB, from info.xml on"));
}

TEST_F(Loading, APackageOfMoreEntriesThanTheLimitIsRefusedByTheNumberThatItStates)
{
    // The info document comes on top of the empty entries, so 65534 of them make exactly the 65535
    // allowed, and 65535 make one too many.
    const auto withInfo = [](qsizetype emptyEntries) {
        std::vector<HandMadeEntry> entries = EmptyEntries(emptyEntries);
        entries.push_back(StoredEntry("info.xml", "<PackageInfo><Name>Many</Name></PackageInfo>"));
        return entries;
    };
    std::vector<std::pair<QString, QByteArray>> sevenZip;
    for (const HandMadeEntry& entry : withInfo(ArchiveLimits::Entries))
        sevenZip.emplace_back(entry.Name, entry.Bytes);
    Put("at the limit.k3", HandMadeZip(withInfo(ArchiveLimits::Entries - 1)));
    Put("beyond.k3", HandMadeZip(withInfo(ArchiveLimits::Entries)));
    Put("beyond.k5", SampleGames::SevenZipBytes(sevenZip));
    // libzip takes a Zip64 record that lies before its directory, and reads on past a count that wrapped around.
    Put("before.k3", HandMadeZip(withInfo(ArchiveLimits::Entries), Zip64Records::BeforeDirectory));
    // The count in a ZIP end record has 16 bits, so 65536 entries are stated as 0. The entries in
    // the directory have to be counted instead, which is why this file gets a message of its own.
    Put("wrapped.k3", HandMadeZip(withInfo(ArchiveLimits::Entries), Zip64Records::None));
    // Empty entries are no files, but libarchive holds them as it lists the archive.
    Put("empty.k5", HandMadeSevenZip(EmptyEntriesDirectory(10'000'000)));
    // An end record's signature inside an entry, stating a directory that could not end before it, states nothing.
    const QByteArray byChance =
        QByteArray("PK\x05\x06", 4) + QByteArray(8, '\0') + QByteArray("\xff\xff\xff\x7f", 4) + QByteArray(6, '\0');
    // The 22 bytes have the length of a real end record, and the size of the directory in them
    // reads 0x7FFFFFFF, far more than the bytes in front of it. The package must load as if they
    // were ordinary content.
    Put("chance.k3", HandMadeZip({StoredEntry("info.xml", "<PackageInfo><Name>Chance</Name></PackageInfo>"),
                                  StoredEntry("tail.bin", byChance)}));

    EXPECT_EQ(Load(), (QStringList{"at the limit.k3: Many", "chance.k3: Chance"}));
    EXPECT_THAT(core.ErrorPackages.split(", "),
                testing::UnorderedElementsAre("before.k3", "beyond.k3", "beyond.k5", "empty.k5", "wrapped.k3"));
    // Each is refused before the library lists it, by what its directory states.
    const QString log = game.Program.Log();
    // Cuts out the part of the log from this file's message up to the next arrow, so that the
    // reason given for another file can't satisfy the check. For a file that isn't in the log it
    // is empty, and the check fails.
    const auto refusal = [&](const QString& name) {
        return log.section(name + " - Can't load the package.", 1).section(" -> ", 0, 0);
    };
    for (const char* name : {"beyond.k3", "beyond.k5", "before.k3"})
        EXPECT_THAT(refusal(name), HasText("The archive states 65536 entries, more than 65535")) << name;
    EXPECT_THAT(refusal("wrapped.k3"), HasText("The archive's directory lists more than 65535 entries"));
    EXPECT_THAT(refusal("empty.k5"), HasText("The archive states 10000000 entries, more than 65535"));
}

TEST_F(Loading, ARootMayCarryAnAcceptedIssuer)
{
    // The core exists by now, so the accepted issuers must still take effect when they are written
    // after its construction.
    game.Program.Write("bin/Installation.xml", "<Installation><IssuerIds><Id>A1</Id></IssuerIds></Installation>");
    Put("a.k2", "<PackageInfoReplace_A1><Name>Issued</Name></PackageInfoReplace_A1>");
    // "A12" begins with the accepted "A1", but the whole id has to match.
    Put("b.k2", "<PackageInfoReplace_A12><Name>Forged</Name></PackageInfoReplace_A12>");

    EXPECT_EQ(Load(), QStringList{"a.k2: Issued"});
}

TEST_F(Loading, TheSavedSelectionTakesThePlaceOfTheDefaults)
{
    game.AddPackage("a.k3", PackageBuilder("A").Set("DefaultInclude", "true"));
    game.AddPackage("b.k3", PackageBuilder("B").Option("x", "X", {{"1"}, {"2"}}).Child("child", PackageBuilder()));
    // Loads again on each call, so the second result shows what the saved selection changes.
    const auto includes = [&] {
        Load();
        return std::vector{core.Packages.at(0)->Include, core.Packages.at(1)->Include, core.Packages.at(2)->Include};
    };
    EXPECT_EQ(includes(), (std::vector{true, false, false}));

    // Once a selection is saved, a file that is missing from it is off, even a.k3, which is on by
    // default. The entry for b.k3 also covers its child.
    core.SavedIncludes = {{"b.k3", true}};
    // Index 1 selects the second value, "2". The option "gone" doesn't exist in the package and is
    // passed over.
    core.SavedOptionIndexes["b.k3"] = {{"x", 1}, {"gone", 1}};
    EXPECT_EQ(includes(), (std::vector{false, true, true}));
    EXPECT_EQ(core.Packages[2]->Options->at(0).SelectedValue(), "2");
}

TEST_F(Loading, TranslationsReplaceTheTextsThatTheyHave)
{
    game.AddPackage("Sky.k3",
                    PackageBuilder("Sky").Set("Description", "Blue").Option("0", "Tint", {{"Red"}, {"Green"}}));
    // The file is found despite the other letter case. There is no translated description and only
    // one of two values, so "Blue" and "Green" stay.
    LanguagePackageTexts::Set({{"sky.k3", {.Name = "Himmel", .Options = {{"0", {"Farbe", {"Rot"}}}}}}});

    EXPECT_EQ(Load(), QStringList{"Sky.k3: Himmel"});
    EXPECT_EQ(core.Packages[0]->Description, "Blue");
    EXPECT_EQ(core.Packages[0]->Options->at(0).Values, (QStringList{"Rot", "Green"}));
    // The texts are shared by the whole process and would otherwise reach later tests. A failed
    // EXPECT doesn't end the test, so this line is still reached.
    LanguagePackageTexts::Set({});
}

TEST_F(Loading, TheEditionsModpacksAreTakenInFromTheProgramFolder)
{
    game.Program.Write("Set_KV5_1.bin", ModpackBytes(GameType::KV5, {}, {}));
    game.Program.Write("Set_KV6_1.bin", ModpackBytes(GameType::KV6, {}, {}));
    game.Program.Write("Notes_KV5_1.bin", "no modpack");

    // The fixture's core was built before these files were written, so it takes a new one to bring
    // them in.
    const CoreClass next(GameType::KV5);

    // Only the modpack of the core's own game is moved. The one for KV6 stays, and so does the
    // file that has a fitting name but isn't a modpack.
    EXPECT_EQ(Platform::ListFiles(Platform::NativePath(game.PackagePath())), QStringList{"Set_KV5_1.bin"});
    EXPECT_EQ(Platform::ListFiles(Platform::NativePath(game.Program.Path())),
              (QStringList{"Notes_KV5_1.bin", "Set_KV6_1.bin"}));
}
} // namespace
