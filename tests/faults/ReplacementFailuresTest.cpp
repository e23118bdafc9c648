#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/GrowingFile.h"
#include "ModInstallerDataCore/platform/SafeReplace.h"
#include "tests/faults/WriteSteps.h"
#include "tests/support/Printers.h"
#include "tests/support/TestFolder.h"

#include <QDir>
#include <QFile>

#include <gmock/gmock.h>

// A write that the system takes without writing anything is a full disk, for an archive's data and for a replacement
// alike, and asking again would never end.
TEST(ReplacementFailures, AWriteWithoutProgressIsAFullDisk)
{
    const TestFolder folder;
    const QString data = folder.Write("patch.dat", "old");
    const QString settings = folder.Path("settings.xml");
    const std::function<void()> writers[] = {
        [&] {
            Platform::GrowingFile file(data);
            file.WriteAt(file.Reserve(4), "more");
        },
        [&] { Platform::ReplaceFile(settings, "new"); },
    };
    for (const auto& write : writers)
    {
        int writes = 0;
        // A writer that asks again and again meets another failure in the end, so that this test ends too.
        const WriteStepWatch watch(folder.Path(), [&](const WriteStep& step) {
            if (step.Kind != WriteStep::Write)
                return 0;
            return ++writes < 100 ? WriteStep::NoProgress : EIO;
        });
        EXPECT_THAT(write, testing::ThrowsMessage<IoError>(testing::HasSubstr(qt_error_string(ENOSPC).toStdString())));
        EXPECT_EQ(writes, 1);
    }
    EXPECT_EQ(folder.Read("patch.dat"), "old");
    EXPECT_FALSE(QFile::exists(settings));
}

// Else a file that only its owner could read would come back readable by all.
TEST(ReplacementFailures, PermissionsThatCannotBeKeptLeaveTheOldFile)
{
    const TestFolder folder;
    const QString secret = folder.Write("sync.xml", "old");
    QFile::setPermissions(secret, QFile::ReadOwner | QFile::WriteOwner);
    {
        const WriteStepWatch watch(folder.Path(),
                                   [](const WriteStep& step) { return step.Kind == WriteStep::Chmod ? EIO : 0; });
        EXPECT_THAT([&] { Platform::ReplaceFile(secret, "new"); },
                    testing::ThrowsMessage<IoError>(testing::HasSubstr("Cannot keep the permissions of")));
    }
    EXPECT_EQ(folder.Read("sync.xml"), "old");
    EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files | QDir::Hidden), QStringList("sync.xml"));
}
