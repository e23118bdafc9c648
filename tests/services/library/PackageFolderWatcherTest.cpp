/*
 * Changes files in a temporary folder and waits until a PackageFolderWatcher has noticed them. The
 * watcher gets two callbacks: one says whether the client is idle, the other counts reloads, and a
 * step of 5 ms keeps the waits short. Disarm and Arm enclose a load of the packages, and a file
 * that arrives between them must still be noticed.
 */
#include "ModInstallerData/controller/library/PackageFolderWatcher.h"

#include "ModInstallerDataCore/platform/Files.h"
#include "tests/support/Printers.h"
#include "tests/support/TestFolder.h"
#include "tests/support/Waiting.h"

#include <QElapsedTimer>

namespace
{
class Watching : public testing::Test
{
protected:
    Watching()
    {
        // Written before Disarm, since a package file that arrives between Disarm and Arm counts
        // as a change and would cause a reload of its own.
        folder.Write("old.k3", "old");
        watcher.Disarm();
        watcher.Arm();
    }

    bool IsIdle()
    {
        ++timesAsked;
        return idle;
    }

    const TestProgramFolder program;
    const TestFolder folder;
    bool idle = true;
    int timesAsked = 0;
    int reloads = 0;
    // Declared last, so it is destroyed before the counters and the flag that its callbacks reach
    // through this.
    PackageFolderWatcher watcher{Platform::NativePath(folder.Path()),
                                 {[this] { return IsIdle(); }, [this] { ++reloads; }},
                                 std::chrono::milliseconds(5)};
};

TEST_F(Watching, EveryKindOfChangeToAPackageFileCounts)
{
    // The order matters: the rename needs old.k3 and creates the new.k4 that the last change
    // removes.
    const std::pair<QString, std::function<void()>> changes[] = {
        {"Set_KV5_1.bin", [&] { folder.Write("Set_KV5_1.bin", "new"); }},
        {"old.k3", [&] { Platform::AppendToFile(folder.Path("old.k3"), "in place"); }},
        {"new.k4", [&] { QFile::rename(folder.Path("old.k3"), folder.Path("new.k4")); }},
        {"new.k4", [&] { Platform::RemoveFile(folder.Path("new.k4")); }},
    };
    for (const auto& [name, change] : changes)
    {
        reloads = 0;
        folder.Write("Notes.txt", name.toUtf8());
        change();
        ASSERT_TRUE(WaitUntil([&] { return reloads > 0; })) << name.toStdString();
        EXPECT_THAT(program.Log(), HasText("Catched file: " + folder.Path(name)));
        watcher.Disarm();
        watcher.Arm();
    }
    EXPECT_THAT(program.Log(), testing::Not(HasText("Notes.txt")));
}

TEST_F(Watching, TheReloadWaitsUntilTheClientIsIdle)
{
    idle = false;
    folder.Write("a.k3", "a");
    // Three questions show that the watcher keeps asking while the client is busy; without them, a
    // count of 0 could simply mean that the file was not noticed yet.
    ASSERT_TRUE(WaitUntil([&] { return timesAsked >= 3; }));
    EXPECT_EQ(reloads, 0);

    idle = true;
    EXPECT_TRUE(WaitUntil([&] { return reloads == 1; }));
}

TEST(WatchingAtItsStep, TheChangedFileIsLoggedOnlyOnceTheFirstStepIsOver)
{
    const TestProgramFolder program;
    const TestFolder folder;
    // Long enough to measure: the check below asks for at least 500 * 19 / 20 = 475 ms.
    const auto step = std::chrono::milliseconds(500);
    PackageFolderWatcher watcher(Platform::NativePath(folder.Path()), {[] { return true; }, [] {}}, step);
    watcher.Arm();

    QElapsedTimer clock;
    clock.start();
    folder.Write("a.k3", "a");
    ASSERT_TRUE(WaitUntil([&] { return program.Log().contains("Catched file: "); }));
    // A timer may fire a twentieth early.
    EXPECT_GE(clock.elapsed(), step.count() * 19 / 20);
}

TEST_F(Watching, AFileThatArrivesDuringALoadIsNotMissed)
{
    watcher.Disarm();
    folder.Write("a.k3", "a");
    watcher.Arm();

    EXPECT_TRUE(WaitUntil([&] { return reloads == 1; }));
}
} // namespace
