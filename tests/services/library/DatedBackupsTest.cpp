/*
 * Creates backups under invented stamps in a temporary program folder and compares the names in
 * backups.xml with the folders on disk. The fixture turns start numbers into stamps, makes a
 * backup for each and reads the list back, so a test can state what it expects as a range of
 * numbers.
 */
#include "ModInstallerData/controller/library/DatedBackups.h"

#include "ModInstallerDataCore/formats/MIXDocument.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "tests/support/Printers.h"
#include "tests/support/TestFolder.h"

namespace
{
class Backups : public testing::Test
{
protected:
    /// The stamps of the starts `first` to `last`.
    static QStringList Stamps(int first, int last)
    {
        // Start 1 gives 20240101_100001; adding 100000 keeps six digits, so sorting the stamps as
        // text keeps the order of the starts.
        QStringList stamps;
        for (int number = first; number <= last; ++number)
            stamps << "20240101_" + QString::number(100000 + number);
        return stamps;
    }

    void StartTimes(int first, int last) const
    {
        for (const QString& stamp : Stamps(first, last))
            DatedBackups(root).Create(stamp);
    }

    QStringList Listed() const
    {
        const MIXDocument list = MIXDocument::Load(root + "backups.xml");
        QStringList names;
        for (const MIXElement* entry : list.RequiredRoot("Backups").Elements("Backup"))
            names << entry->AttributeValue("Name");
        return names;
    }

    const TestProgramFolder program;
    const QString root = program.Path("Backups/");
};

TEST_F(Backups, CopyEveryEditionsFilesOnceEvenForTwoStartsInASecond)
{
    const QStringList kept = {"ModInstallerSavesKV2.bin", "SettingsKV5.xml", "SettingsKVGT_night.xml"};
    for (const QString& name : kept + QStringList{"Backup.xml", "SettingsKV5.txt", "below/SettingsKV4.xml"})
        program.Write(name, "first");
    StartTimes(1, 1);
    program.Write("SettingsKV5.xml", "second");
    // The same stamp again must neither add an entry nor overwrite the copy, so the backup still
    // holds "first".
    StartTimes(1, 1);

    EXPECT_EQ(Listed(), Stamps(1, 1));
    EXPECT_EQ(Platform::ListFiles(Platform::NativePath(root + Listed()[0]), Platform::Depth::Recursive), kept);
    EXPECT_EQ(Platform::ReadFile(root + Listed()[0] + "/SettingsKV5.xml"), "first");
}

TEST_F(Backups, TwentyRemainAndAFolderDeletedByHandStaysListed)
{
    StartTimes(1, 21);
    EXPECT_EQ(Listed(), Stamps(2, 21));

    Platform::RemoveFolderTree(root + Stamps(2, 2)[0]);
    StartTimes(22, 23);
    // Start 22 brings the folders back to twenty, 3 to 22, and start 23 pushes out 3. The entry
    // for 2 stays, since the limit counts folders that exist and not entries.
    EXPECT_EQ(Listed(), Stamps(2, 2) + Stamps(4, 23));
    EXPECT_EQ(Platform::ListFolders(Platform::NativePath(root)), Stamps(4, 23));
}

TEST_F(Backups, AnUnreadableListIsBegunAnewFromTheDatedFoldersSoThatTheOldestStillGo)
{
    StartTimes(1, 20);
    program.Write("Backups/keep/notes.txt", "the user's");
    const char* const lists[] = {"<Backups><Backup", "<Other/>", ""};
    for (int start = 21; const char* list : lists)
    {
        program.Write("Backups/backups.xml", list);
        StartTimes(start, start);
        // For start 21 the list is rebuilt from folders 1 to 20, then 21 is added and 1 goes,
        // which leaves 2 to 21. The folder "keep" has no stamp for a name, so it is neither listed
        // nor removed.
        EXPECT_EQ(Listed(), Stamps(start - 19, start)) << list;
        EXPECT_EQ(Platform::ListFolders(Platform::NativePath(root)), Stamps(start - 19, start) + QStringList("keep"))
            << list;
        ++start;
    }
    EXPECT_THAT(program.Log(), HasText("Can't read the list of backups"));
}
} // namespace
