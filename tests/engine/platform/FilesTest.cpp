/*
 * Checks that replacing, appending, moving and cleaning up files never costs the user the old
 * content. Failures are provoked for real, with a file size limit, a foreign owner, a kill or a
 * second file system. A FileReplacement collects the new content in a file of its own and puts it
 * in place at Commit, so tests look both at the target and at what else lies in the folder.
 * RemoveUnfinishedReplacements later deals with the remnants of writers that died.
 */
#include "ModInstallerDataCore/platform/SafeReplace.h"

#include "ModInstallerDataCore/formats/ZipWriter.h"

#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/System.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ObeyPermissions.h"
#include "tests/support/Printers.h"
#include "tests/support/TestFolder.h"

#include <csignal>

#include <sys/file.h>
#include <unistd.h>

using namespace Platform;

namespace
{
constexpr QFile::Permissions OthersMayRead = QFile::ReadGroup | QFile::ReadOther;
}

TEST(SafeReplace, KeepsPermissionsSpellingAndLinks)
{
    const TestFolder folder;
    const QString program = folder.Write("Game.exe", "old");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::link(program, folder.Path("link"));

    // The name differs from the one on disk only in case. The listing below would show a second
    // file if the given spelling were created instead of Game.exe being replaced.
    ReplaceFile(folder.Path("game.exe"), "new");
    EXPECT_EQ(folder.Read("Game.exe"), "new");
    // Writing through the link has to reach the program it points to, and the link keeps its place
    // in the folder.
    ReplaceFile(folder.Path("link"), "newer");
    EXPECT_EQ(folder.Read("Game.exe"), "newer");
    EXPECT_EQ(ListFiles(Platform::NativePath(folder.Path())), QStringList({"Game.exe", "link"}));
    EXPECT_TRUE(QFile::permissions(program).testFlag(QFile::ExeOwner));

    // The file exists beforehand with ordinary permissions, so OwnerOnly must win over the rule
    // that a replaced file keeps its own.
    ReplaceFile(folder.Write("secret", ""), "password", Access::OwnerOnly);
    EXPECT_FALSE(QFile::permissions(folder.Path("secret")) & OthersMayRead);
}

TEST(SafeReplace, AWriteThatFailsMidwayLeavesTheOldFile)
{
    const TestFolder folder;
    const QString path = folder.Write("settings.xml", "old");

    // The system's reason, whether the write fails at once or part of the way, and whether it is a writer of its own
    // or one that seeks, as the writer of a ZIP archive.
    const auto reason = [&](const std::function<void()>& write, rlim_t limit = 1000) {
        // The limit makes a write beyond it fail with EFBIG. It ends with the lambda, before an
        // expectation prints anything.
        const FileSizeLimit fullDisk(limit);
        try
        {
            write();
            return QString("written");
        }
        catch (const IoError& error)
        {
            return QString(error.what());
        }
    };
    for (const qsizetype size : {2'000, 2'000'000})
    {
        EXPECT_THAT(reason([&] { ReplaceFile(path, QByteArray(size, 'x')); }), HasText(qt_error_string(EFBIG))) << size;
        ZipWriter zip;
        // Stored without compression, because 2,000 equal bytes would deflate to far less than the
        // limit of 1,000 and the write would succeed.
        zip.Add("a", QByteArray(size, 'x'), ZipWriter::Method::Store);
        EXPECT_THAT(reason([&] { zip.Save(path); }), HasText(qt_error_string(EFBIG))) << size;
    }
    // A writer that ignores what its writes answer, and the one write of an archive without entries.
    const auto writeUnchecked = [&] {
        // Commit has to remember the earlier failure: the caller ignores both results, and a
        // commit that looked only at its own last step could put a truncated file in place.
        FileReplacement replacement(path);
        replacement.Device().write(QByteArray(2'000, 'x'));
        replacement.Device().write("end");
        replacement.Commit();
    };
    EXPECT_THAT(reason(writeUnchecked), HasText(qt_error_string(EFBIG)));
    // An archive without entries is just the 22 bytes of its end record, which pass under 1,000
    // but not under 10.
    EXPECT_THAT(reason([&] { ZipWriter().Save(path); }, 10), HasText(qt_error_string(EFBIG)));

    EXPECT_EQ(folder.Read("settings.xml"), "old");
    // No unfinished file may stay behind either, after any of the failures.
    EXPECT_EQ(ListFiles(Platform::NativePath(folder.Path())), QStringList("settings.xml"));
}

TEST(IoError, CarriesTheCauseThatTheUserIsToldOf)
{
    const TestFolder folder;
    const QByteArray bytes(2'000, 'x');
    // Errno selects the system's text expected in the message, and Cause the class expected in
    // Reason. The last case writes a single byte, so the size limit plays no part there: its name
    // of 300 characters exceeds the 255 that Linux file systems commonly allow.
    struct Case
    {
        const char* Name;
        std::function<void()> Write;
        int Errno;
        IoError::Cause Cause;
    };
    const std::vector<Case> cases = {
        {"replaced", [&] { ReplaceFile(folder.Path("a"), bytes); }, EFBIG, IoError::Cause::NoRoom},
        // The disk takes a part of the entry, and only the next write says why it takes no more.
        {"appended", [&] { AppendToFile(folder.Path("log"), bytes); }, EFBIG, IoError::Cause::NoRoom},
        {"name too long", [&] { ReplaceFile(folder.Path(QString(300, u'n')), "a"); }, ENAMETOOLONG,
         IoError::Cause::NameTooLong},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.Name);
        // Told once the limit is gone: the test's own output may lie in a file too.
        std::optional<IoError> failure;
        try
        {
            const FileSizeLimit fullDisk(1000);
            test.Write();
        }
        catch (const IoError& error)
        {
            failure = error;
        }
        ASSERT_TRUE(failure) << "written";
        EXPECT_THAT(QString(failure->what()), HasText(": " + qt_error_string(test.Errno)));
        EXPECT_EQ(failure->Reason, test.Cause);
    }
}

TEST(SafeReplace, FileTimesThatCannotBeSetLeaveTheOldFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "Only root can give a file away";
    const TestFolder folder;
    const QString path = folder.Write("Save.sav", "old");
    const QDateTime stored = QDateTime::fromSecsSinceEpoch(1'600'000'000);
    // Neither call is expected to fail by itself. The times are applied later, so the error has to
    // come out of Commit.
    const std::function<void(FileReplacement&)> setTimes[] = {
        [&](FileReplacement& file) { file.SetModificationTime(stored); },
        [&](FileReplacement& file) { file.SetAccessTime(stored); },
    };
    for (const auto& setTime : setTimes)
    {
        FileReplacement replacement(path);
        replacement.Write("new");
        setTime(replacement);
        // Only its owner may set the times of a file.
        ASSERT_EQ(::chown(QFile::encodeName(replacement.Device().fileName()), 65534, 65534), 0);
        // Created after the chown, which needs root's rights; with those rights still in force,
        // setting the times would succeed. It is destroyed before the replacement, being declared
        // later.
        const ObeyPermissions obey;
        EXPECT_THAT([&] { replacement.Commit(); },
                    testing::ThrowsMessage<IoError>(testing::HasSubstr(qt_error_string(EPERM).toStdString())));
    }
    EXPECT_EQ(folder.Read("Save.sav"), "old");
}

TEST(SafeReplace, AKillLeavesTheOldFileAndARemnantThatIsRemovedLater)
{
    const TestFolder folder;
    const QString path = folder.Write("settings.xml", "old");
    const auto dieWhileWriting = [&] {
        FileReplacement replacement(path);
        replacement.Write("half");
        // SIGKILL runs no destructor, so the half-written file stays in the folder beside the old
        // one and the listing below counts two.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(dieWhileWriting(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(folder.Read("settings.xml"), "old");
    EXPECT_EQ(ListFiles(Platform::NativePath(folder.Path())).size(), 2);

    // This writer is alive while the clean-up runs. Its file must be left alone, or the Commit
    // that follows would have nothing to put in place.
    FileReplacement stillBeingWritten(folder.Path("other.xml"));
    RemoveUnfinishedReplacements(folder.Path());
    stillBeingWritten.Commit();
    EXPECT_EQ(ListFiles(Platform::NativePath(folder.Path())), QStringList({"other.xml", "settings.xml"}));
}

/// What `CommitTogether` leaves for the next start, and what a record from outside or a damaged one may do: it renames
/// only an unfinished file beside a name below its own folder, and otherwise the clean-up goes on as without it.
TEST(SafeReplace, ARecordOfRenamesIsFinishedLaterAndCanRenameOnlyUnfinishedFilesInItsFolder)
{
    const TestFolder outside;
    outside.Write("victim", "kept");
    // Only the first record is carried out. The others aim outside the folder by a relative or an
    // absolute path, name a source that is not an unfinished file or lies in a subfolder, or have
    // the wrong shape: one name instead of two, an object instead of a list, a text cut short.
    const struct
    {
        QByteArray record;
        QByteArray finished;
    } rows[] = {
        {R"([[".ModInstaller-1.unfinished","target.sav"]])", "new"},
        {R"([[".ModInstaller-1.unfinished","../victim"]])", "old"},
        {"[[\".ModInstaller-1.unfinished\",\"" + outside.Path("victim").toUtf8() + "\"]]", "old"},
        {R"([["plain.sav","target.sav"]])", "old"},
        {R"([["sub/.ModInstaller-1.unfinished","target.sav"]])", "old"},
        {R"([[".ModInstaller-1.unfinished"]])", "old"},
        {R"({"target.sav":".ModInstaller-1.unfinished"})", "old"},
        {"[[\".ModInstaller-1.unfin", "old"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.record.constData());
        const TestFolder folder;
        folder.Write("target.sav", "old");
        folder.Write("plain.sav", "plain");
        folder.Write(".ModInstaller-1.unfinished", "new");
        folder.Write("sub/.ModInstaller-1.unfinished", "new");
        folder.Write(".ModInstaller-2.renames", row.record);
        RemoveUnfinishedReplacements(folder.Path());
        // The record and the unfinished file beside it are gone in every row, whether renamed or
        // removed. The one in "sub" stays, as the clean-up does not descend.
        EXPECT_EQ(ListFiles(Platform::NativePath(folder.Path()), Depth::Recursive),
                  QStringList({"plain.sav", "sub/.ModInstaller-1.unfinished", "target.sav"}));
        EXPECT_EQ(folder.Read("target.sav"), row.finished);
        EXPECT_EQ(folder.Read("plain.sav"), "plain");
        EXPECT_EQ(outside.Read("victim"), "kept");
    }

    // One whose writer lives is left to it, with the files that it names.
    const TestFolder folder;
    folder.Write(".ModInstaller-1.unfinished", "new");
    const QString record = folder.Write(".ModInstaller-2.renames", R"([[".ModInstaller-1.unfinished","target.sav"]])");
    QFile held(record);
    ASSERT_TRUE(held.open(QIODevice::ReadOnly));
    // A flock belongs to the open file, not to the process, so the clean-up meets it although it
    // runs in the same process. The unfinished file carries no lock itself and is spared only
    // because the held record names it.
    ASSERT_EQ(::flock(held.handle(), LOCK_EX), 0);
    RemoveUnfinishedReplacements(folder.Path());
    EXPECT_EQ(ListFiles(Platform::NativePath(folder.Path())),
              QStringList({".ModInstaller-1.unfinished", ".ModInstaller-2.renames"}));
}

TEST(SafeReplace, MovesAcrossFileSystemsWithTheModificationTime)
{
    // A rename cannot cross file systems, so this move has to copy, and a copy gets a new
    // modification time unless the old one is set on it.
    const QTemporaryDir inMemory("/dev/shm/KorvathTest-XXXXXX");
    if (!inMemory.isValid())
        GTEST_SKIP() << "There is no second file system";
    const TestFolder folder;
    const QString source = inMemory.filePath("new.k3");
    const QDateTime made = QDateTime::fromSecsSinceEpoch(1'600'000'000);
    FileReplacement original(source);
    original.Write("new");
    original.SetModificationTime(made);
    original.Commit();

    MoveFileOver(source, folder.Write("Mod.k3", "old"));
    // Both spellings lead to the same file. A move that cleared the target first would delete its
    // own source.
    MoveFileOver(folder.Path("mod.k3"), folder.Path("Mod.k3"));

    EXPECT_EQ(folder.Read("Mod.k3"), "new");
    EXPECT_EQ(ModificationTime(folder.Path("Mod.k3")), made);
    EXPECT_FALSE(FileExists(source));
}

TEST(TempFolder, IsPrivateAndEmptyingItFollowsNoLink)
{
    const TestProgramFolder program;
    program.Write("Saves/slot.sav", "precious");
    const QString temp = TempFolder();
    EXPECT_TRUE(temp.endsWith("/ModInstallerTemp/"));
    EXPECT_FALSE(QFile::permissions(temp) & (QFile::WriteGroup | QFile::WriteOther | OthersMayRead));

    CreateFolder(temp + "a/b");
    QFile::link(program.Path("Saves"), temp + "a/b/link");
    QFile::link(program.Path("Saves"), temp + "link");
    QFile::link(program.Path("Saves"), temp + "second link");
    // With a slash at the end, the system resolves a link to the folder behind it. EmptyFolder
    // refuses such a path, and RemoveFolderTree must not touch the files behind it.
    EXPECT_THROW(EmptyFolder(temp + "link/"), IoError);
    RemoveFolderTree(temp + "second link/");
    // Two links are left, one at the top and one nested in a/b, so the descent has to recognise
    // links at each level.
    EmptyFolder(temp);

    EXPECT_TRUE(ListFolders(Platform::NativePath(temp)).isEmpty());
    EXPECT_EQ(program.Read("Saves/slot.sav"), "precious");
}
