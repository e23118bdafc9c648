#include "ModInstallerData/editors/savegames/SavegameArchive.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/SafeReplace.h"
#include "tests/faults/WriteSteps.h"
#include "tests/support/Printers.h"
#include "tests/support/TestFolder.h"

/// A snapshot of three files, one of which the profile folder lacks before: killed at each step of its write-back in
/// turn, what the next start finds is the old savegame or the new one, never parts of both.
TEST(InterruptedWriteBack, TheNextStartFindsTheWholeOldSavegameOrTheWholeNewOne)
{
    const TestProgramFolder program;
    const TestFolder profile;
    const SavegameArchive archive(GameType::KVO);
    const QStringList names = {"1.save", "2.save", "3.save"};
    for (const QString& name : names)
        profile.Write(name, "new " + name.toUtf8());
    archive.Store(profile.Path(), "new");
    const SavesEntry snapshot = *archive.Load().begin();
    const QMap<QString, QString> newer = FolderContents(profile.Path());

    const auto makeOld = [&] {
        Platform::RemoveFile(profile.Path("3.save"));
        for (const QString& name : names.first(2))
            profile.Write(name, "old " + name.toUtf8());
    };
    makeOld();
    const QMap<QString, QString> older = FolderContents(profile.Path());

    int step = 0;
    for (bool killed = true; killed && !HasFailure(); ++step)
    {
        SCOPED_TRACE(step);
        killed = KilledAtStep(profile.Path(), step, [&] { archive.WriteBack(snapshot, profile.Path()); });
        // What the start of the program does to the profile folder.
        Platform::RemoveUnfinishedReplacements(profile.Path());
        EXPECT_THAT(FolderContents(profile.Path()), testing::AnyOf(older, newer));
        makeOld();
    }
    EXPECT_GT(step, 12);
}
