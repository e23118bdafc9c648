/*
 * Disturbs installs and restores at their individual write steps and checks that the game ends up
 * either as it was or completely modded. A watch on the game folder reports each step to a
 * function, which can let it pass or answer with an error number. The loops move the disturbance
 * one step further each round, until the work finishes before it is reached. Results are compared
 * by snapshot with the original game and with a finished install of "one.k3".
 */
#include "ModInstallerDataCore/game/Archive.h"
#include "ModInstallerDataCore/game/Restore.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/Paths.h"
#include "tests/faults/WriteSteps.h"
#include "tests/support/Printers.h"
#include "tests/support/TestInstall.h"

#include <QSet>

/// KV4, because only it has every kind of step.
class InterruptedInstall : public testing::Test, public TestInstall
{
protected:
    InterruptedInstall() : TestInstall(GameType::KV4)
    {
        AddPackageOfEveryKind("one.k3", 1);
        AddPackageOfEveryKind("two.k3", 2);
        Select({"one.k3"});
        EXPECT_EQ(Install(true), PackResult::Installed);
        // Keeps what a complete install looks like, then gives the game back, so that a test
        // starts from the original with "one.k3" selected.
        installed = Snapshot();
        RestoreGame(folder);
    }

    /// Kills `work` at each of its steps in turn, each time with "one.k3" installed and "two.k3" selected.
    void ExpectToSurviveEveryKill(const std::function<void()>& work, int leastSteps)
    {
        int step = 0;
        // The first round in which the work ends without being killed is the last. That round is
        // checked like the others.
        for (bool killed = true; killed && !HasFailure(); ++step)
        {
            SCOPED_TRACE(step);
            Select({"one.k3"});
            // An installed package has to be there first, so that the kill can also strike while
            // the old install is being replaced.
            ASSERT_EQ(Core.Pack(true), PackResult::Installed);
            Select({"two.k3"});
            killed = KilledAtStep(Location.Root, step, work);

            // Read before anything has had the chance to repair the game.
            EXPECT_NE(ReadGameFile(SampleGames::SkyFile), "") << "the game can read its archives at every instant";
            EXPECT_NE(ReadGameFile(SampleGames::HudFile, SampleGames::CommonArchive), "");
            EXPECT_EQ(Core.VerifyPatchFiles(), VerifyResult::Passed);
            // If the state no longer says Installed, nothing is restored here, and the game must
            // already equal the original.
            if (Records::ReadInstallState(folder) == InstallState::Installed)
            {
                EXPECT_TRUE(Records::ReadInstalledPackages(folder).has_value());
                EXPECT_THAT(RestoreGame(folder), testing::IsEmpty());
            }
            EXPECT_EQ(Snapshot(), Original);
        }
        // Without this, a watch that saw no steps would let the loop end after one round and the
        // test pass.
        EXPECT_GT(step, leastSteps);
    }

    /// Disturbs an install at each of its steps in turn. It must end as `stopped`, or else be complete.
    void ExpectAllOrNothing(const std::function<int()>& disturb, PackResult stopped)
    {
        int stops = 0;
        // `left` starts at -1 only to enter the loop. It counts down to the step to disturb and
        // turns negative once that is reached: with step 2 it is 2, 1, 0 at the first three steps
        // and the third is disturbed. An install with fewer steps leaves it at 0 or more, which
        // ends the loop.
        for (int step = 0, left = -1; left < 0 && !HasFailure(); ++step)
        {
            SCOPED_TRACE(step);
            left = step;
            // The flag is static and would still be set from the round before, cancelling this one
            // too early.
            CoreClass::UserCancelled = false;
            const PackResult result = PackWhile([&](const WriteStep&) { return left-- == 0 ? disturb() : 0; });
            EXPECT_THAT(result, testing::AnyOf(stopped, PackResult::Installed));
            // Compared before the restore below, since a stopped install has to undo its changes
            // by itself. A disturbance that comes too late to stop it must leave a complete
            // install.
            EXPECT_EQ(Snapshot(), result == stopped ? Original : installed);
            stops += result == stopped;
            RestoreGame(folder);
        }
        EXPECT_GT(stops, 40);
    }

    // `decide` gets each step before it is done and returns 0 to allow it or the error it shall
    // fail with. The watch lasts until Pack has returned.
    PackResult PackWhile(const std::function<int(const WriteStep&)>& decide)
    {
        const WriteStepWatch watch(Location.Root, decide);
        return Core.Pack(true);
    }

    qint64 BytesInUse() const
    {
        qint64 bytes = 0;
        for (const QString& name : Platform::ListFiles(Platform::NativePath(Location.Root), Platform::Depth::Recursive))
            bytes += Platform::FileSize(Path(name));
        return bytes;
    }

    // The constructor's body already uses this. It can be initialised here because the base class,
    // and Core with it, is complete before the members.
    const GameFolder folder = Core.RequiredGame();
    QStringList installed;
};

TEST_F(InterruptedInstall, AKillAtAnyStepOfAnInstallIsRepaired)
{
    ExpectToSurviveEveryKill([&] { Core.Pack(true); }, 100);
}

TEST_F(InterruptedInstall, AKillAtAnyStepOfARestoreIsRepaired)
{
    ExpectToSurviveEveryKill([&] { RestoreGame(folder); }, 40);
}

TEST_F(InterruptedInstall, AnErrorAtAnyStepGivesTheGameBack)
{
    // Only the one step fails; the steps that undo the install afterwards are let through.
    ExpectAllOrNothing([] { return EIO; }, PackResult::Failed);
}

TEST_F(InterruptedInstall, CancellingAtAnyStepGivesTheGameBack)
{
    const auto cancel = [] {
        CoreClass::UserCancelled = true;
        // The write itself succeeds, so the install has to notice the flag and not an error.
        return 0;
    };
    ExpectAllOrNothing(cancel, PackResult::Cancelled);
}

TEST_F(InterruptedInstall, ADiskThatIsTooSmallByAnyAmountGivesTheGameBack)
{
    // Each round has just the room that the first refused write of the round before asked for.
    int rounds = 0;
    // Starts with no free space at all. If 1,000 bytes are in use and the first refused step needs
    // 300 more, the next round has 1,300. Capacity grows each time, so the loop ends.
    for (qint64 capacity = BytesInUse(); !HasFailure(); ++rounds)
    {
        SCOPED_TRACE(capacity);
        std::optional<qint64> refused;
        const PackResult result = PackWhile([&](const WriteStep& step) {
            const qint64 needed = BytesInUse() + step.Growth;
            // Only the first refusal is kept, but later steps are still measured, so undoing has
            // to manage within the same space.
            if (needed > capacity && !refused)
                refused = needed;
            return needed > capacity ? ENOSPC : 0;
        });
        EXPECT_EQ(result, refused ? PackResult::Failed : PackResult::Installed);
        EXPECT_EQ(Snapshot(), refused ? Original : installed);
        // Leaves before `rounds` is raised, which therefore counts only the rounds that were
        // refused something.
        if (!refused)
            break;
        capacity = *refused;
    }
    EXPECT_GT(rounds, 8);
}

// A power cut loses whatever was not flushed, which a kill does not show.
TEST_F(InterruptedInstall, NothingReliesOnWhatIsNotYetOnDisk)
{
    QSet<QString> unflushedFiles, unflushedFolders;
    // Keeps account of what a power cut could still lose. Written files and the folders of renamed
    // ones are noted until they are flushed, and later steps are checked against both sets.
    const auto check = [&](const WriteStep& step) {
        SCOPED_TRACE(qPrintable(step.Path + " " + step.NewPath));
        if (step.Kind == WriteStep::Flush)
        {
            unflushedFiles.remove(step.Path);
            // Flushing a folder reports its path without the final slash, while FolderOf returns
            // one with it.
            unflushedFolders.remove(step.Path + '/');
            return 0;
        }
        // A step other than a flush may come only after the folder of the last rename has been
        // flushed, or the rename could be lost while the later step survives.
        EXPECT_THAT(unflushedFolders, testing::IsEmpty()) << "a backup, an index or the state is still in flight";
        if (step.Kind == WriteStep::Write || step.Kind == WriteStep::Cut)
            unflushedFiles << step.Path;
        if (step.Kind == WriteStep::Rename)
        {
            EXPECT_FALSE(unflushedFiles.contains(step.Path));
            // An index points into its data file. If it reached the disk before that data, it
            // could refer to content that is not there.
            EXPECT_FALSE(IsIndexName(step.NewPath) && unflushedFiles.contains(DataFileOf(step.NewPath)));
            unflushedFolders << Platform::FolderOf(step.NewPath);
        }
        // Nothing may be removed while new content is in flight, since a power cut could then take
        // both.
        EXPECT_FALSE(step.Kind == WriteStep::Remove && !unflushedFiles.isEmpty());
        return 0;
    };

    // With several threads, one archive could be half written while another is renamed, and these
    // shared sets could not tell the two apart.
    Core.ThreadsPacking = 1;
    EXPECT_EQ(PackWhile(check), PackResult::Installed);
    EXPECT_EQ(PackWhile(check), PackResult::Installed) << "this one restores first";
    // Once Pack has reported success, nothing may be left that a power cut could undo.
    EXPECT_THAT(unflushedFiles + unflushedFolders, testing::IsEmpty());
}
