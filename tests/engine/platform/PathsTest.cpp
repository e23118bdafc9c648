/*
 * Checks how path strings in Windows form find files on a disk that tells upper from lower case,
 * and which outside names are refused. A plain string is matched without regard to case and its
 * backslashes separate folders. In a NativePath a backslash is an ordinary character of a name.
 * The tests therefore create files that differ only in case or only in the kind of slash.
 */
#include "ModInstallerDataCore/platform/Paths.h"

#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "tests/support/Printers.h"
#include "tests/support/TestFolder.h"

using namespace Platform;

TEST(Paths, FindsAFileFromItsLowerCasedBackslashedForm)
{
    const TestFolder folder;
    const QString patch = folder.Write("My Games/Korväth/Data_Win32/Patch.fat", "index");
    // A decoy that matches the stored spelling exactly, but leads nowhere.
    folder.Write("my games/other", "");
    // Turns "My Games/Korväth" into "my games\korväth", the form from which the real spelling must
    // be recovered.
    const auto stored = [](const QString& path) { return path.toLower().replace('/', '\\'); };

    EXPECT_EQ(DiskPath(stored(patch)).Text(), patch);
    EXPECT_EQ(DiskPath(patch.toUpper()).Text(), patch);
    EXPECT_EQ(DiskPath(stored(FolderOf(patch))).Text(), FolderOf(patch));
    // FolderOf keeps the final slash, so the name can be appended directly. Parts that do not
    // exist yet keep the spelling given, and only their backslashes turn into slashes.
    EXPECT_EQ(DiskPath(stored(FolderOf(patch)) + "New\\File.Bin").Text(), FolderOf(patch) + "New/File.Bin");
}

TEST(Paths, PrefersTheExactSpelling)
{
    const TestFolder folder;
    folder.Write("Data/A.txt", "upper");
    folder.Write("Data/a.txt", "lower");
    // The folder is found as "Data" despite its case, while the last part must pick the one file
    // that matches exactly.
    EXPECT_EQ(ReadFile(folder.Path("data\\a.txt")), "lower");
    EXPECT_EQ(ReadFile(folder.Path("data\\A.txt")), "upper");
}

TEST(Paths, FollowsADriveLetterThroughThePrefix)
{
    const TestFolder prefix;
    prefix.Write("drive_c/Program Files/Game.exe", "game");
    CreateFolder(prefix.Path("dosdevices"));
    // The link's target is relative to dosdevices, the folder that holds the link. There is no
    // link for D:, so the same path on that drive leads nowhere.
    ASSERT_TRUE(QFile::link("../drive_c", prefix.Path("dosdevices/c:")));
    qputenv("WINEPREFIX", prefix.Path().toUtf8());

    EXPECT_EQ(ReadFile("C:\\program files\\GAME.EXE"), "game");
    EXPECT_FALSE(FileExists("D:\\program files\\GAME.EXE"));
}

TEST(Paths, JoinsOnlyNamesThatStayInsideTheFolder)
{
    // "a/.." is refused too, although it would not leave the folder. "c:a" has no slash but still
    // names a drive.
    for (const char* name : {"", ".", "..", "../a", "a\\..\\..\\b", "a/..", "/etc/passwd", "\\a", "C:\\a", "c:a", "a/"})
        EXPECT_THROW(JoinOutsideName("/folder", name), FormatError) << name;
    EXPECT_THROW(JoinOutsideName("/folder", QString("a") + QChar::Null), FormatError);
    EXPECT_THROW(JoinOutsideName("", "a"), FormatError);

    // Two dots within a longer name are harmless, and a folder that already ends in a backslash
    // gets no further slash.
    EXPECT_EQ(JoinOutsideName("/folder", "a\\b..c.txt"), "/folder/a\\b..c.txt");
    EXPECT_EQ(JoinOutsideName("/folder\\", "..a"), "/folder\\..a");
}

TEST(Paths, ANativePathIsTakenAsItIsAndAnOutsideNameBelowItStaysInside)
{
    const TestFolder folder;
    // Two different files: one called Inner.k3 in the folder "sub", and one whose whole name is
    // "sub\Inner.k3".
    folder.Write("sub/Inner.k3", "below");
    folder.Write("sub\\Inner.k3", "own");
    EXPECT_EQ(ReadFile(NativePath(folder.Path("sub\\Inner.k3"))), "own");
    EXPECT_EQ(ReadFile(folder.Path("sub\\Inner.k3")), "below");
    // EntryOf looks for one entry right in the folder, so the backslash belongs to the name and
    // only the case is adapted. A name with a slash is refused below.
    EXPECT_EQ(ReadFile(EntryOf(NativePath(folder.Path()), "SUB\\inner.k3")), "own");
    EXPECT_EQ(EntryOf(NativePath(folder.Path()), "new\\x.k3").Text(), folder.Path("new\\x.k3"));
    // As the command line holds it.
    EXPECT_EQ(WithCaseOnDisk(NativePath(folder.Path("SUB\\inner.k3").toLower())).Text(), folder.Path("sub\\Inner.k3"));
    for (const char* name : {"", ".", "..", "sub/Inner.k3"})
        EXPECT_THROW(EntryOf(NativePath(folder.Path()), name), FormatError) << name;

    for (const char* name : {"..\\x.k3", "a\\..\\..\\x.k3", "C:\\x.k3", "\\x.k3"})
        EXPECT_THROW(JoinOutsideName(NativePath("/folder/"), name), FormatError) << name;
    // The two backslashes are treated differently: the folder's own is part of its name, hence the
    // added slash, while the one in the outside name becomes a separator.
    EXPECT_EQ(JoinOutsideName(NativePath("/folder\\"), "sub\\x.k3").Text(), "/folder\\/sub/x.k3");
}
