/*
 * Packs one small set of files in several kinds of container, reads it back and checks that intact
 * archives give their contents, while damaged, encrypted or oversized ones give an error.
 * ReadEverything returns all contents, and Refusal turns an error into its message. The fixture
 * writes the installation's password and the packages into a program folder of its own and runs
 * under the "C" locale. Archives come from real packers, from RarBuilder or from bytes put
 * together by hand. Modpacks are tested both as wrappers of other packages and on their own.
 */
#include "ModInstallerDataCore/formats/ArchiveLimits.h"
#include "ModInstallerDataCore/packages/containers/ModPack.h"
#include "ModInstallerDataCore/packages/containers/PackageArchive.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/System.h"
#include "tests/engine/packages/RarBuilder.h"
#include "tests/support/HandMadeSevenZips.h"
#include "tests/support/PeakMemory.h"
#include "tests/support/Printers.h"
#include "tests/support/TestFolder.h"
#include "tools/samples/PackageBuilder.h"
#include "tools/samples/SampleFiles.h"

#include <QProcess>
#include <QtEndian>

#include <clocale>

namespace
{
using Files = QMap<QString, QByteArray>;

// Begins like an option and holds a space, a quote and shell characters, so it would come out
// changed if it passed through a shell unquoted.
const QByteArray Password = "-p $(a) 'b";
// Covers a name that is not ASCII, an empty file, a folder, and an entry so large that the middle
// of a packed copy falls within its data.
const Files Content = {{"info.xml", "<PackageInfo/>"},
                       {"Sub/Grüße.bin", SampleGames::Noise("large", 300'000)},
                       {"Sub/empty", ""},
                       {"z.txt", "last"}};

Files ReadEverything(const PackageLoadData& loadData)
{
    const auto archive = PackageArchive::LoadArchive(loadData);
    std::vector<const PackageArchiveEntry*> all;
    for (const PackageArchiveEntry& entry : archive->Entries())
        all.push_back(&entry);
    Files files;
    archive->Visit(all, [&](const PackageArchiveEntry& entry, const PackageArchive::EntryReader& read) {
        files[entry.FullName] = PackageArchive::ReadAll(read);
    });
    return files;
}

/// What refused the package, or "read" when nothing did.
std::string Refusal(const PackageLoadData& loadData)
{
    try
    {
        ReadEverything(loadData);
        return "read";
    }
    catch (const Error& error)
    {
        return error.what();
    }
}

class Containers : public testing::Test
{
protected:
    Containers()
    {
        SetPassword(Password);
        // Where the user has chosen no locale, names that are not ASCII must come through all the same.
        std::setlocale(LC_ALL, "C");
    }
    // The locale belongs to the whole process, so without this later tests would run under "C"
    // too.
    ~Containers() override { std::setlocale(LC_ALL, ""); }

    // The password is read when a package is loaded, so a test can change it between two loads.
    // The text goes into the XML as it is and must hold no "<" or "&".
    void SetPassword(const QByteArray& password) const
    {
        program.Write("bin/Installation.xml",
                      "<Installation><PackagePassword>" + password + "</PackagePassword></Installation>");
    }

    /// `Content` and a link, packed by another program.
    static QByteArray PackedBy(const QString& packer, const QStringList& options)
    {
        const TestFolder folder;
        for (const auto& [name, bytes] : Content.asKeyValueRange())
            folder.Write("in/" + name, bytes);
        // The target exists, so a packer or reader that followed the link would add a file, and
        // the comparison with Content would fail.
        QFile::link("/etc/passwd", folder.Path("in/link"));
        QProcess process;
        process.setWorkingDirectory(folder.Path("in"));
        // Packing "." from within the folder keeps the names relative, and writing the result one
        // level up keeps the archive out of itself.
        process.start(packer, options + QStringList{"../packed.out", "."});
        EXPECT_TRUE(process.waitForFinished(-1) && process.exitCode() == 0) << packer.toStdString();
        return folder.Read("packed.out");
    }

    static QByteArray PackedAsRar(const QByteArray& password)
    {
        RarBuilder rar(password);
        rar.Link("link", "/etc/passwd");
        for (const auto& [name, bytes] : Content.asKeyValueRange())
            rar.File(name, bytes);
        return rar.ToBytes();
    }

    // --symlinks and -snl store the link as a link. The capital in "a.K5" shows that the case of
    // the extension does not matter, and "a.ke" is the one packed with the installation's
    // password.
    static Files EveryKind()
    {
        return {{"a.k3", PackedBy("zip", {"-q", "-r", "--symlinks"})},
                {"a.K5", PackedBy("7zz", {"a", "-t7z", "-snl"})},
                {"a.k4", PackedAsRar({})},
                {"a.ke", PackedAsRar(Password)}};
    }

    PackageLoadData Loose(const QString& name, const QByteArray& bytes) const
    {
        return PackageLoadData::AtPath(program.Write(name, bytes));
    }

    // The package lies between two others, so a wrong offset or length would bring in a
    // neighbour's bytes. Each call overwrites pack.bin, so use one result before asking for the
    // next.
    PackageLoadData InModpack(const QString& name, const QByteArray& bytes) const
    {
        program.Write("pack.bin",
                      SampleGames::ModpackBytes(GameType::KV5, {}, {{"x.k3", "x"}, {name, bytes}, {"y.k3", "y"}}));
        return ModPack::ReadPackages("pack.bin").at(1);
    }

    TestProgramFolder program;
};

TEST_F(Containers, EveryKindGivesItsFilesAndNoLinkLooseAndInsideAModpack)
{
    const Files kinds = EveryKind();
    for (const auto& [name, bytes] : kinds.asKeyValueRange())
    {
        SCOPED_TRACE(name.toStdString());
        for (const PackageLoadData& loadData : {Loose(name, bytes), InModpack(name, bytes)})
        {
            EXPECT_EQ(ReadEverything(loadData), Content);
            const auto archive = PackageArchive::LoadArchive(loadData);
            EXPECT_EQ(archive->Required("Z.TXT").Read(4), "last");
            // Found although the separator and the case differ, with Ü for ü even under the "C"
            // locale. Name is the last part of the path as the archive spells it.
            EXPECT_EQ(archive->Required("sub\\GRÜßE.bin").Name, "Grüße.bin");
        }
    }
    EXPECT_EQ(ReadEverything(Loose("old.k4", Rar4Bytes("a.txt", "text", false))), (Files{{"a.txt", "text"}}));
    // A .k2 package is bare XML, shown as an archive of one entry with a fixed name.
    EXPECT_EQ(ReadEverything(InModpack("a.k2", "<a/>")), (Files{{"info_replace.xml", "<a/>"}}));
    EXPECT_THAT(Platform::ListFiles(Platform::NativePath(Platform::TempFolder())), testing::IsEmpty());
}

TEST_F(Containers, DamageIsAnErrorAndNeverContent)
{
    const Files kinds = EveryKind();
    for (const auto& [name, bytes] : kinds.asKeyValueRange())
    {
        QByteArray flipped = bytes;
        flipped[bytes.size() / 2] = char(~bytes[bytes.size() / 2]);
        // A flipped byte in the middle may leave the structure sound, so a checksum has to catch
        // it. The shortened copies have lost the directory that ZIP and 7z keep at the end.
        for (const QByteArray& damaged : {flipped, bytes.first(bytes.size() / 2), bytes.first(10), QByteArray()})
            EXPECT_THROW(ReadEverything(Loose(name, damaged)), Error) << name.toStdString() << ' ' << damaged.size();
    }
}

TEST_F(Containers, EncryptionIsRefusedWithoutTheInstallationsPassword)
{
    // An encrypted RAR is read only as .ke and with the right password: the same bytes fail as
    // .k4, another password fails, and so does a ZIP named .ke.
    const Files refused = {{"new.k4", PackedAsRar(Password)},
                           {"old.k4", Rar4Bytes("a.txt", "0123456789abcdef", true)},
                           {"a.k3", PackedBy("zip", {"-q", "-r", "--symlinks", "-P", "secret"})},
                           {"a.k5", PackedBy("7zz", {"a", "-t7z", "-snl", "-psecret"})},
                           {"other.ke", PackedAsRar("another password")},
                           {"no rar.ke", PackedBy("zip", {"-q", "-r", "--symlinks"})}};
    for (const auto& [name, bytes] : refused.asKeyValueRange())
        EXPECT_THROW(ReadEverything(Loose(name, bytes)), Error) << name.toStdString();

    SetPassword({});
    EXPECT_THROW(ReadEverything(Loose("a.ke", PackedAsRar(Password))), Error);

    // Whether 7z hides the names too or only the contents, the archive is encrypted, not damaged.
    for (const QStringList& hidden : {QStringList{}, QStringList{"-mhe=on"}})
    {
        const QByteArray bytes = PackedBy("7zz", QStringList{"a", "-t7z", "-snl", "-psecret"} + hidden);
        // Without its first letter, "amaged" matches "Damaged" and "damaged" alike.
        EXPECT_THAT(Refusal(Loose("a.k5", bytes)),
                    testing::AllOf(testing::HasSubstr("encrypted"), testing::Not(testing::HasSubstr("amaged"))))
            << hidden.join(' ').toStdString();
    }
    // So is a ZIP archive, of which libzip would only say that no password was given.
    EXPECT_THAT(Refusal(Loose("a.k3", PackedBy("zip", {"-q", "-r", "-P", "secret"}))),
                testing::AllOf(testing::HasSubstr("is encrypted"), testing::Not(testing::HasSubstr("password"))));
}

// The archive's directory states how every file is packed, so a package with a file that the libraries cannot unpack
// is refused when it is opened, even when its info document can be read: "info.xml" is packed plainly, the rest with
// the method. The error names the method rather than calling the archive damaged.
TEST_F(Containers, AMethodThatTheLibrariesLackIsFoundWhenThePackageIsOpened)
{
    struct Case
    {
        QString Name;
        // The first option must be the container type, as it is also used alone to pack info.xml.
        QStringList Options;
        /// Null for a method that they have.
        const char* Method = nullptr;
    };
    // The whole chain counts, not each method alone. ARM is accepted with the default method and
    // BCJ with Deflate, yet ARM with Deflate is refused; and Swap4 is refused although the LZMA2
    // beside it is supported.
    const Case cases[] = {
        {"a.k3", {"-tzip", "-mm=Deflate64"}, "(Deflate64)"},
        {"a.k3", {"-tzip", "-mm=PPMd"}, "(PPMd)"},
        {"a.k3", {"-tzip", "-mm=BZip2"}},
        {"a.k5", {"-t7z", "-mf=ARM64"}, "(ARM64)"},
        {"a.k5", {"-t7z", "-mf=RISCV"}, "(RISCV)"},
        {"a.k5", {"-t7z", "-m0=Deflate64"}, "(Deflate64)"},
        {"a.k5", {"-t7z", "-m0=Swap4", "-m1=LZMA2"}, "(Swap4)"},
        {"a.k5", {"-t7z", "-m0=Deflate", "-mf=ARM"}, "(ARM with Deflate)"},
        {"a.k5", {"-t7z", "-m0=Deflate", "-mf=BCJ"}},
        {"a.k5", {"-t7z", "-mf=ARM"}},
        {"a.k5", {"-t7z", "-mf=BCJ2"}},
        {"a.k5", {"-t7z", "-mf=Delta:4"}},
        {"a.k5", {"-t7z", "-m0=LZMA", "-mf=SPARC"}},
        {"a.k5", {"-t7z", "-m0=PPMd"}},
        {"a.k5", {"-t7z", "-m0=BZip2"}},
        {"a.k5", {"-t7z", "-m0=Copy", "-mhc=off"}},
    };
    for (const Case& each : cases)
    {
        const QString options = each.Name + " " + each.Options.join(' ');
        SCOPED_TRACE(options.toStdString());
        const TestFolder folder;
        // What a packer keeps as it stands tells nothing of the method.
        Files files = Content;
        files["Sub/words.txt"] = QByteArray("packed ").repeated(10'000);
        for (const auto& [name, bytes] : files.asKeyValueRange())
            folder.Write("in/" + name, bytes);
        const auto pack = [&](const QStringList& options, const QStringList& files) {
            QProcess process;
            process.setWorkingDirectory(folder.Path("in"));
            process.start("7zz", QStringList{"a"} + options + QStringList{"../packed.out"} + files);
            ASSERT_TRUE(process.waitForFinished(-1) && process.exitCode() == 0) << process.readAll().toStdString();
        };
        pack({each.Options.first()}, {"info.xml"});
        // Adds to the archive that the first run made, so info.xml keeps its plain packing and
        // could still be read.
        pack(each.Options, {"Sub", "z.txt"});
        const PackageLoadData package = Loose(each.Name, folder.Read("packed.out"));

        if (!each.Method)
        {
            EXPECT_EQ(ReadEverything(package), files);
            continue;
        }
        try
        {
            // No entry is read here, so the refusal has to come from opening alone.
            PackageArchive::LoadArchive(package);
            ADD_FAILURE() << "opened";
        }
        catch (const FormatError& error)
        {
            EXPECT_THAT(error.what(),
                        testing::AllOf(testing::HasSubstr("not supported"), testing::HasSubstr(each.Method),
                                       testing::Not(testing::HasSubstr("amaged"))));
        }
    }
}

// A 7z directory may state millions of blocks of three bytes each: they are checked as they are read, not held.
TEST_F(Containers, A7zDirectoryOfMillionsOfBlocksIsCheckedInLittleMemory)
{
    // Each block with one coder, Copy; the directory ends after them, before their sizes.
    const QByteArray directory =
        QByteArray::fromHex("0104070BE0404B4C00") + QByteArray::fromHex("010100").repeated(5'000'000);
    // The checksum of the rest, where the directory is, its length, and its checksum; no checksum is looked at.
    QByteArray lengths(24, '\0');
    qToLittleEndian<quint64>(directory.size(), lengths.data() + 12);
    const PackageLoadData package = Loose("a.k5", QByteArray::fromHex("377ABCAF271C0004") + lengths + directory);

    // Created after the package is built, so the growth measured is that of loading it, not of
    // putting together its 15 MB directory.
    const PeakMemory memory;
    EXPECT_THROW(PackageArchive::LoadArchive(package), FormatError);
    // 64 MiB is about 13 bytes for each of the five million blocks, less than a record of each
    // would take.
    EXPECT_LT(memory.MiBAboveStart(), 64);
}

// libarchive allocates for what a 7z directory states before it reads it, and keeps what it allocated while it
// lists the archive, so each count is refused beyond its limit, whatever the directory holds.
TEST_F(Containers, A7zDirectoryThatStatesMoreThanTheLimitsIsRefusedBeforeItIsListed)
{
    using Bytes = QByteArray;
    const auto number = SevenZipNumber;
    // Joins the coder's own streams in a chain: in 1 to out 0, in 2 to out 1, up to in 31 to out
    // 30. That makes 31 pairs for 32 streams.
    Bytes pairs;
    for (char in = 1; in < 32; ++in)
        pairs += Bytes(1, in) + Bytes(1, char(in - 1));
    // A count stated once is refused as it stands; counts that add up over the blocks are refused
    // at the first block beyond the limit. Four coders a block give 131,068 after 32,767 blocks,
    // still allowed, and the next block makes 131,072. With 32 streams each way, 4,095 blocks give
    // 262,080 and the next makes 262,144. Both rows state fewer than 65,535 blocks, so the limit
    // on blocks does not answer first.
    const struct
    {
        const char* Case;
        QByteArray Directory;
        const char* Refusal;
    } cases[] = {
        {"ten million empty entries", EmptyEntriesDirectory(10'000'000), "10000000 entries, more than 65535"},
        {"entries and nothing of them", "\x01\x05" + number(50'000'000) + Bytes(2, '\0'),
         "50000000 entries, more than 65535"},
        {"three million blocks of Copy", BlocksDirectory(3'000'000, CopyBlock, 1), "3000000 blocks, more than 65535"},
        {"packed streams", Bytes::fromHex("01040600") + number(100'000'000) + '\x09' + Bytes(4, '\0'),
         "100000000 packed streams, more than 65535"},
        {"files in one block",
         Bytes::fromHex("0104070B0100010100") + '\x0C' + Bytes(2, '\0') + "\x08\x0D" + number(100'000'000) +
             Bytes(4, '\0'),
         "100000000 files in its blocks, more than 65535"},
        {"blocks of four coders", BlocksDirectory(40'000, Bytes::fromHex("040100010001000100010002010302"), 4),
         "131072 coders, more than 131070"},
        // libarchive unpacks a link's target as it lists the archive.
        {"a link in a block of LZMA2 with a dictionary of 4 GiB",
         Bytes::fromHex("010406000109010007"
                        "0B01000121210128"
                        "0C0100"
                        "0800"
                        "00"
                        "0501"
                        "1506010020"
                        "80FFA1"
                        "00"
                        "00"),
         "4294967295 bytes of memory for the block of a link, more than 268435456"},
        {"blocks of a coder of 32 streams each way", BlocksDirectory(5'000, Bytes::fromHex("0111002020") + pairs, 32),
         "262144 streams of coders, more than 262140"},
    };
    // The directories above already exist at this point. One figure covers the whole loop, so no
    // row may allocate for what its directory states.
    const PeakMemory memory;
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.Case);
        EXPECT_THAT(Refusal(Loose("a.k5", HandMadeSevenZip(row.Directory))),
                    testing::HasSubstr(std::string("The archive states ") + row.Refusal));
    }
    EXPECT_LT(memory.MiBAboveStart(), 64);

    // A packed directory whose coder states a dictionary of 4 GiB, which libarchive would allocate to unpack it.
    EXPECT_THAT(Refusal(Loose("a.k5", HandMadeSevenZip(EmptyEntriesDirectory(8), true, 40))),
                testing::HasSubstr("The archive states 4294967295 bytes of dictionary for its directory"));
}

/// What `packer` writes of as many files as the limit allows, loaded; each in a test of its own, as they take a while.
qsizetype EntriesOfTheMostThatAPackerWrites(const QString& name, const QString& packer, const QStringList& arguments)
{
    const TestFolder folder;
    // Writes exactly as many files as the limit, so a single extra entry, such as one for a
    // folder, would have the archive refused.
    for (int number = 0; number < ArchiveLimits::Entries; ++number)
        folder.Write("in/" + QString::number(number), QByteArray::number(number));
    QProcess process;
    process.setWorkingDirectory(folder.Path("in"));
    process.start(packer, arguments);
    EXPECT_TRUE(process.waitForFinished(-1) && process.exitCode() == 0) << process.readAll().toStdString();
    const TestProgramFolder program;
    return std::ssize(
        PackageArchive::LoadArchive(PackageLoadData::AtPath(program.Write(name, folder.Read("packed.out"))))
            ->Entries());
}

// What 7-Zip, Info-ZIP and Python write at the limits still loads: a 7z archive of as many blocks as entries, and ZIP
// archives whose classic end record states them all.
TEST(ArchiversAtTheLimits, A7zArchiveOfABlockForEachEntry)
{
    // -ms=off gives each file a block of its own, so blocks and entries reach the limit together;
    // -mx=1 only saves time.
    EXPECT_EQ(EntriesOfTheMostThatAPackerWrites("a.k5", "7zz", {"a", "-t7z", "-ms=off", "-mx=1", "../packed.out", "."}),
              ArchiveLimits::Entries);
}

TEST(ArchiversAtTheLimits, AZipArchiveOfInfoZip)
{
    // -D leaves out entries for folders, which would count along with the files.
    EXPECT_EQ(EntriesOfTheMostThatAPackerWrites("a.k3", "zip", {"-q", "-r", "-D", "../packed.out", "."}),
              ArchiveLimits::Entries);
}

TEST(ArchiversAtTheLimits, AZipArchiveOfPython)
{
    // The archive goes to the parent folder, so listdir does not find it among the files.
    const QString script = "import os, zipfile\n"
                           "with zipfile.ZipFile('../packed.out', 'w') as archive:\n"
                           "    for name in os.listdir('.'): archive.write(name)";
    EXPECT_EQ(EntriesOfTheMostThatAPackerWrites("a.k3", "python3", {"-c", script}), ArchiveLimits::Entries);
}

TEST_F(Containers, ReadingAnEntryWithAHostileNameWritesNothing)
{
    const TestFolder outside;
    // Climbing stops at the root, so enough steps followed by an absolute path reach `outside`
    // from a folder that is not too deep.
    const QString climbing = "../../../../../../../../.." + outside.Path("climbed");
    const PackageLoadData package = Loose("a.ke", RarBuilder(Password)
                                                      .File(outside.Path("absolute"), "1")
                                                      .File(climbing, "2")
                                                      .Link("door", outside.Path())
                                                      .File("door/through", "3")
                                                      .ToBytes());
    // Taken after the package is written, as that file lies in the program folder too.
    const auto before = FolderContents(program.Path());

    EXPECT_THAT(ReadEverything(package).values(), testing::UnorderedElementsAre("1", "2", "3"));
    EXPECT_TRUE(FolderContents(outside.Path()).isEmpty());
    EXPECT_EQ(FolderContents(program.Path()), before);
}

TEST_F(Containers, AModpackIsCheckedAgainstItsOwnBytes)
{
    const QByteArray modpack =
        SampleGames::ModpackBytes(GameType::KV6, "Näme", {{"a.k2", "first"}, {"b.k2", "second"}});
    const ModPackInfo info = ModPack::ReadInfo(program.Write("pack.bin", modpack));
    EXPECT_EQ(info.Name, "Näme");
    EXPECT_EQ(info.GameType, GameType::KV6);

    // Tries each shorter length, from nothing to all but the last byte, so a cut is noticed even
    // when it only touches the end of the file.
    for (qsizetype length = 0; length < modpack.size(); ++length)
        EXPECT_THROW(ModPack::CheckTable(program.Write("pack.bin", modpack.first(length))), FormatError) << length;

    // The replacement is as long as the original, so the table still fits the file and the second
    // package's checksum has to tell.
    program.Write("pack.bin", QByteArray(modpack).replace("second", "sec0nd"));
    EXPECT_NO_THROW(ModPack::VerifyChecksum(ModPack::ReadPackages("pack.bin").at(0)));
    EXPECT_THROW(ModPack::VerifyChecksum(ModPack::ReadPackages("pack.bin").at(1)), FormatError);
}

TEST_F(Containers, AModpackListsTenThousandPackagesAtMost)
{
    std::vector<std::pair<QString, QByteArray>> members;
    members.reserve(10'001);
    for (int i = 0; i < 10'000; ++i)
        members.emplace_back(QString("p%1.k2").arg(i), "x");
    program.Write("pack.bin", SampleGames::ModpackBytes(GameType::KV5, {}, members));
    EXPECT_EQ(ModPack::ReadPackages("pack.bin").size(), 10'000u);

    // One past the limit: with 10,001 members CheckTable refuses the table, where 10,000 were
    // still listed.
    members.emplace_back("one more.k2", "x");
    program.Write("pack.bin", SampleGames::ModpackBytes(GameType::KV5, {}, members));
    EXPECT_THROW(ModPack::CheckTable(program.Path("pack.bin")), FormatError);
}
} // namespace
