/*
 * Exercises the store that keeps snapshots of savegames in one ZIP archive, whose saves.xml lists
 * each snapshot and the entries holding its files. Tests either let the archive store files from a
 * temporary profile folder or write a prepared archive to the path where the store expects it.
 * They then load, rename, delete or write back snapshots. Most failure cases compare the archive
 * or the profile with its earlier content, because a refused operation has to leave it unchanged.
 * The last test covers the tick counts in which file times are kept.
 */
#include "ModInstallerData/editors/savegames/SavegameArchive.h"

#include "ModInstallerData/editors/savegames/Ticks.h"
#include "ModInstallerDataCore/formats/ArchiveLimits.h"
#include "ModInstallerDataCore/formats/ZipWriter.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "tests/support/HandMadeZips.h"
#include "tests/support/Printers.h"
#include "tests/support/SavesArchives.h"
#include "tests/support/TestFolder.h"

#include <thread>

using testing::ElementsAre;

namespace
{
class Snapshots : public testing::Test
{
protected:
    std::vector<SavesEntry> Load(GameType game = GameType::KV5) const
    {
        // A new SavegameArchive is created for each call, so the result comes from the file and
        // not from anything that `archive` may hold. Copying into a vector drops IsWhole, which
        // tests query on the loaded object itself.
        const SavesEntries loaded = SavegameArchive(game).Load();
        return {loaded.begin(), loaded.end()};
    }

    QStringList Names() const
    {
        QStringList names;
        // Keeps the order of Load, which puts the latest snapshot first. Tests rely on this when
        // they take front() or back().
        for (const SavesEntry& snapshot : Load())
            names << snapshot.Name;
        return names;
    }

    const TestProgramFolder program;
    const TestFolder profile;
    const SavegameArchive archive{GameType::KV5};
    const QString path = program.Path("ModInstallerSavesKV5.bin");
};

QByteArray Save(const QByteArray& name, const QByteArray& index, const QByteArray& items = {})
{
    // Nothing is escaped, so arguments must not contain quotes or markup characters, apart from
    // `items`, which is markup.
    return "<Save Name='" + name + "' Index='" + index + "'>" + items + "</Save>";
}

// The default time is 14:00:00 on 30 March 2024 by the local clock, in units of 100 nanoseconds.
QByteArray Item(const QByteArray& name, const QByteArray& id, const QByteArray& time = "638474040000000000")
{
    return "<Item Name='" + name + "' Time='" + time + "' ID='" + id + "'/>";
}

/// Stated as one KiB, which the reader holds it to.
HandMadeEntry LongerThanStated(const QByteArray& name)
{
    HandMadeEntry entry = DeflatedZeros(name, 64 << 20);
    // Changes the stated size and not the data, which still unpack to 64 MiB. A check of the
    // stated size therefore passes, and the excess shows up during unpacking.
    entry.Size = 1024;
    return entry;
}

// Returns the message, so that a test can check which limit was hit. Other exception types pass
// through and fail the test, and "nothing" makes a missing failure readable in the mismatch.
QString FailureOf(const std::function<void()>& work)
{
    try
    {
        work();
    }
    catch (const FormatError& error)
    {
        return error.what();
    }
    return "nothing";
}
} // namespace

// All editions see the same folder. KV2 ignores the case of the extension, puts capitals first and
// skips the subfolder. KVO sorts by number, since sorting by text would put 10.save before 4.save,
// and leaves out 24.save. KV6 puts the save slot before the character, against the alphabet.
TEST_F(Snapshots, EachEditionStoresItsOwnFilesInItsOwnOrder)
{
    for (const char* name : {"1.save", "4.save", "7.save", "10.save", "24.save", "a.sav", "B.SAV", "below/c.sav",
                             "saveSlot0_2.sav.save", "character2_1.char.save"})
        profile.Write(name, name);
    const QMap<GameType, QStringList> expected = {
        {GameType::KV2, {"B.SAV", "a.sav"}},
        {GameType::KV3, {"1.save", "7.save"}},
        {GameType::KV4, {"1.save"}},
        {GameType::KVO, {"1.save", "4.save", "7.save", "10.save"}},
        {GameType::KV6, {"saveSlot0_2.sav.save", "character2_1.char.save"}},
    };
    for (const auto& [game, files] : expected.asKeyValueRange())
    {
        SavegameArchive(game).Store(profile.Path(), "stored");
        EXPECT_EQ(Load(game).at(0).Files, files);
    }
}

TEST_F(Snapshots, SizesAreInWholeKiBRoundedDown)
{
    // 1023 bytes are one short of a KiB and give 0, while 2048 bytes give exactly 2.
    profile.Write("1.save", QByteArray(1023, 'a'));
    profile.Write("2.save", QByteArray(2048, 'b'));
    archive.Store(profile.Path(), "sized");
    EXPECT_EQ(Load().at(0).Sizes, QStringList({"0", "2"}));
}

// The number is the count of quick snapshots that already exist. The second store finds one and
// becomes 1. Renaming the oldest takes it out of the count, so the third store again finds one and
// also becomes 1. The new name contains markup characters and must come back unchanged from the
// XML index.
TEST_F(Snapshots, QuickNamesCountTheQuickSnapshots)
{
    archive.Store(profile.Path(), {});
    archive.Store(profile.Path(), {});
    archive.Rename(Load().back().Index, "<a> & \"b\"");
    archive.Store(profile.Path(), {});
    EXPECT_THAT(Names(), ElementsAre("Quick Savegame 1", "Quick Savegame 1", "<a> & \"b\""));
}

// Storing reads the archive and writes it again with one more snapshot. If two writers overlapped,
// the later one would overwrite the other's snapshot and fewer than ten would remain.
TEST_F(Snapshots, TwoWritersAtOnceLoseNone)
{
    profile.Write("1.save", "progress");
    const auto storeFive = [&] {
        for (int stored = 0; stored < 5; ++stored)
            archive.Store(profile.Path(), {});
    };
    {
        // The jthread joins at the end of this block, so the archive is not examined until both
        // writers have finished.
        const std::jthread other(storeFive);
        storeFive();
    }
    EXPECT_EQ(Load().size(), 10U);
    EXPECT_TRUE(UnzipAccepts(path));
}

TEST_F(Snapshots, DeletingTakesOnlyTheFilesThatNoOtherSnapshotNames)
{
    WriteSavesArchive(path,
                      Save("kept", "1", Item("1.save", "shared")) +
                          Save("gone", "2", Item("1.save", "shared") + Item("2.save", "own")),
                      {{"shared", "s"}, {"own", "o"}, {"unlisted", "u"}});
    // The front is "gone", which has the higher index. Its entry "shared" is still named by "kept"
    // and stays, while "own" goes. "unlisted" belongs to no snapshot and is left alone, because
    // deletion looks just at the files of the deleted snapshot.
    archive.Delete(Load().front());

    QStringList entries;
    const ZipReader reader(path);
    for (const ZipEntry& entry : reader.Entries())
        entries << entry.FullName;
    EXPECT_THAT(entries, ElementsAre("shared", "unlisted", "saves.xml"));
    EXPECT_THAT(Names(), ElementsAre("kept"));
}

TEST_F(Snapshots, ADamagedIndexIsListedUpToTheDamageAndNeverRewritten)
{
    const QByteArray older = "<Save name='older' file1='a' file2='a' changeTime1='1' changeTime2='2'/>";
    // The four kinds of damage are an index that is no number, an index already used by "newest",
    // an item whose ID differs in case from the entry "a", and a snapshot in the older notation
    // that names a missing entry.
    for (const QByteArray& damaged : {Save("x", "no number"), Save("x", "2"), Save("x", "3", Item("1.save", "A")),
                                      QByteArray(older).replace("file2='a'", "file2='b'")})
    {
        SCOPED_TRACE(damaged.constData());
        WriteSavesArchive(path, Save("hidden", "1") + damaged + older + Save("newest", "2"), {{"a", "bytes"}});
        const QByteArray before = Platform::ReadFile(path);
        // Snapshots are read from the end of the index towards its start. "newest" and "older"
        // stand behind the damage and are listed, while "hidden" stands before it and is not
        // reached.
        EXPECT_THAT(Names(), ElementsAre("newest", "older"));
        EXPECT_FALSE(SavegameArchive(GameType::KV5).Load().IsWhole());
        EXPECT_EQ(Platform::ReadFile(path), before);
    }
    // Each of the four archives is loaded twice, once by Names and once for IsWhole, and each load
    // logs the message once.
    EXPECT_EQ(program.Log().count("Can't read saves!"), 8);
    WriteSavesArchive(path, Save("newest", "2"), {});
    EXPECT_TRUE(SavegameArchive(GameType::KV5).Load().IsWhole());
}

// The file begins with the letters of a ZIP signature but is no archive. Loading treats it as
// empty, yet storing must throw, since writing a new archive would destroy the content.
TEST_F(Snapshots, AFileThatIsNoArchiveIsLeftAsItIs)
{
    program.Write("ModInstallerSavesKV5.bin", "PK, and perhaps still of use");
    EXPECT_TRUE(Load().empty());
    EXPECT_THROW(archive.Store(profile.Path(), "new"), FormatError);
    EXPECT_EQ(Platform::ReadFile(path), "PK, and perhaps still of use");
}

TEST_F(Snapshots, AFailureAtTheSecondFileLeavesTheFirstAsItWas)
{
    profile.Write("1.save", "current");
    profile.Write("folder/inside", "x");
    const auto before = FolderContents(profile.Path());
    // The second file fails through a wrong checksum, an unreadable time, a folder that already
    // has its name, or a subfolder that doesn't exist. The first could be written each time, so
    // finding "current" afterwards shows that it was not replaced on its own.
    for (const QByteArray& second : {Item("2.save", "rotten"), Item("2.save", "good", "yesterday"),
                                     Item("folder", "good"), Item("missing/2.save", "good")})
    {
        SCOPED_TRACE(second.constData());
        WriteSavesArchive(path, Save("s", "1", Item("1.save", "good") + second),
                          {{"good", "stored"}, {"rotten", "checksummed"}});
        // Both texts have the same length, so the positions recorded in the archive stay right and
        // just the checksum of "rotten" is wrong.
        program.Write("ModInstallerSavesKV5.bin", Platform::ReadFile(path).replace("checksummed", "CHECKSUMMED"));
        const SavesEntry snapshot = Load().at(0);
        EXPECT_THROW(archive.WriteBack(snapshot, profile.Path()), Error);
        EXPECT_EQ(FolderContents(profile.Path()), before);
    }
}

TEST_F(Snapshots, AnArchiveBeyondTheLimitsIsNotReadAndLeftAsItIs)
{
    ZipWriter markup;
    // The root element counts too, which makes 250,001 elements, one more than allowed.
    markup.Add("saves.xml", "<ModInstallerSaves>" + QByteArray("<a/>").repeated(250'000) + "</ModInstallerSaves>");
    // With saves.xml there are 65,536 entries, one beyond the limit. A 16-bit count of them wraps
    // around to 0, so without Zip64 records the excess is found by going through the directory
    // itself.
    std::vector<HandMadeEntry> many = EmptyEntries(ArchiveLimits::Entries);
    many.push_back(StoredEntry("saves.xml", "<ModInstallerSaves/>"));
    const struct
    {
        const char* index;
        QByteArray archive;
        QString logged;
    } cases[] = {
        {"of 64 MiB", HandMadeZip({DeflatedZeros("saves.xml", 64 << 20)}),
         "saves.xml in " + path + " is larger than 16 MiB"},
        {"longer than stated", HandMadeZip({LongerThanStated("saves.xml")}),
         path + ": Cannot read saves.xml: it is longer than the archive says"},
        {"of too many elements", markup.ToBytes(), "has more than 250000 elements and attributes"},
        {"of too many entries", HandMadeZip(many), path + ": The archive states 65536 entries, more than 65535"},
        {"whose Zip64 record lies before its directory", HandMadeZip(many, Zip64Records::BeforeDirectory),
         path + ": The archive states 65536 entries, more than 65535"},
        {"that states its entries modulo 65,536", HandMadeZip(many, Zip64Records::None),
         path + ": The archive's directory lists more than 65535 entries"},
    };
    profile.Write("1.save", "current");
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.index);
        program.Write("ModInstallerSavesKV5.bin", row.archive);
        // The log grows from row to row, so just the part added by this load is searched.
        const qsizetype logged = program.Log().size();
        EXPECT_TRUE(Load().empty());
        EXPECT_THAT(program.Log().mid(logged), HasText(row.logged));
        EXPECT_THROW(archive.Store(profile.Path(), "new"), FormatError);
        // Compared as a boolean because EXPECT_EQ would print both archives in full on a mismatch.
        EXPECT_TRUE(Platform::ReadFile(path) == row.archive) << "the archive changed";
    }
}

TEST_F(Snapshots, NoSnapshotIsStoredThatWouldTakeTheArchiveBeyondTheLimitsThatItIsReadWith)
{
    // Together with saves.xml this is exactly the 65,535 entries that can still be read. Storing
    // 1.save would add one more. The other archive has 249,999 elements including the root, so a
    // new Save element takes the last place and its attributes go beyond it.
    std::vector<HandMadeEntry> full = EmptyEntries(ArchiveLimits::Entries - 1);
    full.push_back(StoredEntry("saves.xml", "<ModInstallerSaves/>"));
    const struct
    {
        const char* archive;
        QByteArray bytes;
        QString refused;
    } cases[] = {
        {"of the most entries", HandMadeZip(full), path + " would hold 65536 entries, more than the 65535"},
        {"whose index has the most markup",
         HandMadeZip({StoredEntry("saves.xml", "<ModInstallerSaves>" + QByteArray("<a/>").repeated(249'998) +
                                                   "</ModInstallerSaves>")}),
         "saves.xml of " + path + " has more than 250000 elements and attributes"},
    };
    profile.Write("1.save", "current");
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.archive);
        program.Write("ModInstallerSavesKV5.bin", row.bytes);
        EXPECT_THAT(FailureOf([&] { archive.Store(profile.Path(), "new"); }), HasText(row.refused));
        EXPECT_TRUE(Platform::ReadFile(path) == row.bytes) << "the archive changed";
    }
}

TEST_F(Snapshots, AStoredFileBeyondTheLimitsIsRefusedBeforeAByteIsWritten)
{
    QByteArray fiveTimes;
    // All five files share one stored entry, but each counts in full towards the total. Four times
    // 64 MiB is exactly 256 MiB and still allowed, so the message names 5.save.
    for (const char* name : {"1.save", "2.save", "3.save", "4.save", "5.save"})
        fiveTimes += Item(name, "full");
    // The entry "small" unpacks to 64 MiB, which is within the limit for one file, so it is
    // refused for exceeding its stated size. The huge entry needs the qint64, because 2 GiB
    // doesn't fit in a 32-bit int.
    const struct
    {
        const char* snapshot;
        QByteArray items;
        HandMadeEntry stored;
        QString refused;
    } cases[] = {
        {"a file of 2 GiB", Item("1.save", "huge"), DeflatedZeros("huge", qint64(2) << 30),
         "1.save, stored as huge in " + path + ", is larger than 64 MiB"},
        {"a file longer than stated", Item("1.save", "small"), LongerThanStated("small"),
         path + ": Cannot read small: it is longer than the archive says"},
        {"the largest file five times", fiveTimes, DeflatedZeros("full", SavegameArchive::LargestFile),
         "The files of the snapshot s in " + path + " are larger than 256 MiB, from 5.save on"},
    };
    profile.Write("1.save", "current");
    const auto before = FolderContents(profile.Path());
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.snapshot);
        const QByteArray index = "<ModInstallerSaves>" + Save("s", "1", row.items) + "</ModInstallerSaves>";
        program.Write("ModInstallerSavesKV5.bin", HandMadeZip({StoredEntry("saves.xml", index), row.stored}));
        const SavesEntry snapshot = Load().at(0);
        EXPECT_THAT(FailureOf([&] { archive.WriteBack(snapshot, profile.Path()); }), HasText(row.refused));
        EXPECT_EQ(FolderContents(profile.Path()), before);
    }
}

TEST_F(Snapshots, SavegameFilesThatCouldNotBeWrittenBackAreNotStored)
{
    archive.Store(profile.Path(), "small");
    const QByteArray stored = Platform::ReadFile(path);
    // One byte more than WriteBack would accept. Storing it would create a snapshot that can't be
    // restored.
    profile.Write("1.save", QByteArray(SavegameArchive::LargestFile + 1, 's'));
    EXPECT_THROW(archive.Store(profile.Path(), "large"), IoError);
    EXPECT_EQ(Platform::ReadFile(path), stored);
}

TEST(Ticks, AreTheLocalClockSinceTheYearOne)
{
    // Fixes the local zone at one hour ahead of UTC, with summer time from the last Sunday in
    // March. 13:00 UTC thus counts as 14:00, and the 250 milliseconds add 2,500,000 ticks.
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    const QDateTime time({2024, 3, 30}, {13, 0, 0, 250}, Qt::UTC);
    EXPECT_EQ(Ticks::Of(time), 638474040002500000);
    EXPECT_EQ(Ticks::ToTime("638474040002500000"), time);

    // This is 02:30 on 31 March 2024, which the local clock skips when it goes from 02:00 to
    // 03:00. It must still give a valid time.
    const char* const skippedInSpring = "638474490000000000";
    EXPECT_TRUE(Ticks::ToTime(skippedInSpring).value().isValid());
    // The last text fits in a signed 64-bit integer but lies some 29,000 years after the year one,
    // and is refused as well.
    for (const char* text : {"", "30.03.2024", "-1", "9223372036854775807"})
        EXPECT_FALSE(Ticks::ToTime(text)) << text;
}
