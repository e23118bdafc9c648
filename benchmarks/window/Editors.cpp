#include "ModInstallerData/editors/values/EditorPackage.h"
#include "ModInstallerDataCore/CoreClass.h"
#include "ModInstallerDataCore/formats/BinaryObjectFile.h"
#include "ModInstallerDataCore/game/Archive.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "benchmarks/support/Bench.h"
#include "tests/window/harness/EditionDriver.h"
#include "tests/window/harness/FrameGaps.h"
#include "tools/samples/EditorFiles.h"

namespace
{
/// Gives the game that many more rewards, and the player a package that changes every other one.
void PrepareRewards(const EditionDriver& driver, int count)
{
    const CoreClass& core = *driver.Controller().Core;
    CreateArchive(core.GameEdition, core.PatchFile,
                  {{SampleGames::RewardsFile, SampleGames::RewardDatabase(core.Game, count)}});
    const EditorPackage package(RewardEditor(), core);
    Platform::RemoveFile(package.Path);
    const EditorEntries entries = package.Load();
    for (size_t row = 0; row < entries.size(); ++row)
        entries[row]->Edited = row % 2 == 0;
    package.Save(entries);
}

/// The file with that many empty objects after those it has.
QByteArray WithEmptyObjects(const QByteArray& bytes, int count)
{
    BinaryObjectFile file;
    file.Deserialize(bytes);
    for (int object = 0; object < count; ++object)
        file.Root.AddChild(0x0BADF00D);
    return file.Serialize();
}

/// The rise in memory, at its peak while the editor opens on that file and up to the first frame of its list, and
/// the longest time without a frame meanwhile.
struct Opening
{
    double PeakMiB = 0;
    double HeldMiB = 0;
    double LongestGapMs = 0;
    double FileMiB = 0;
};

Opening MeasureOpening(const EditionDriver& driver, EditorKind kind, const char* listName, const QString& gamePath,
                       const QByteArray& file)
{
    const CoreClass& core = *driver.Controller().Core;
    CreateArchive(core.GameEdition, core.PatchFile, {{gamePath, file}});
    QQuickItem* list = driver.Item(listName);
    const EditorControls controls{
        list, driver.Item(kind == EditorKind::Rewards ? "rewardEditorControls" : "weaponsEditorControls"),
        driver.Item("mainControls")};
    Opening opening{.FileMiB = double(file.size()) / (1 << 20)};
    const double before = Bench::ResidentMiB();
    opening.PeakMiB = Bench::ExtraMiB([&] {
        const FrameGaps gaps(*driver.Window);
        QCoro::waitFor(driver.Controller().EditorInit(kind, controls));
        driver.Window->grabWindow();
        opening.LongestGapMs = double(gaps.LongestHeld());
    });
    opening.HeldMiB = Bench::ResidentMiB() - before;
    Bench::Require(list->property("model").value<QAbstractItemModel*>() != nullptr, "the editor opens");
    driver.Controller().EditorClose();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return opening;
}

/// Those out of sight too.
qsizetype CountRows(const QQuickItem* item)
{
    qsizetype rows = item->objectName() == u"editorRow" ? 1 : 0;
    for (const QQuickItem* child : item->childItems())
        rows += CountRows(child);
    return rows;
}

/// Up to the first frame. Returns the number of rows that the list has created.
qsizetype OpenRewards(const EditionDriver& driver, int count, Bench::Timing& timing)
{
    PrepareRewards(driver, count);
    QQuickItem* list = driver.Item("rewardsList");
    const EditorControls controls{list, driver.Item("rewardEditorControls"), driver.Item("mainControls")};
    timing.Measure([&] {
        QCoro::waitFor(driver.Controller().EditorInit(EditorKind::Rewards, controls));
        driver.Window->grabWindow();
    });
    Bench::Require(list->property("model").value<QAbstractItemModel*>()->rowCount() > count, "all rewards are listed");
    const qsizetype created = CountRows(list);
    driver.Controller().EditorClose();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return created;
}
} // namespace

KORVATH_BENCHMARK(OpenRewardEditor, 3)
{
    EditionDriver driver;
    driver.Start();
    Bench::Timing few, many;
    qsizetype created = 0;
    for ([[maybe_unused]] auto round : state)
    {
        created = OpenRewards(driver, 5000, few);
        OpenRewards(driver, 50000, many);
    }
    Bench::AtMost("rows created on opening 5,000 rewards (20 are in sight)", static_cast<double>(created), 22, "rows");
    Bench::Ratio("open 50,000 rewards, half of them edited", many, 15, "5,000", few);
}

// An editor costs a few times the file it reads, however many objects the file holds. A reward of 70 bytes in the
// file becomes a row of some 330 (its object, key, name and values), so 300,000 of them take 6 times their file,
// and the file itself is held while they are made.
KORVATH_BENCHMARK(EditorMemory, 1)
{
    constexpr double MostTimesTheFile = 8;
    EditionDriver driver;
    driver.Start();
    const GameType game = driver.Controller().Core->Game;
    const QByteArray rewards = SampleGames::RewardDatabase(game, 300000);
    const QByteArray emptyRewards = WithEmptyObjects(SampleGames::RewardDatabase(game), 3000000);
    const QByteArray emptyWeapons = WithEmptyObjects(SampleGames::WeaponTemplates(game), 3000000);
    Opening many, empty, weapons;
    for ([[maybe_unused]] auto round : state)
    {
        many = MeasureOpening(driver, EditorKind::Rewards, "rewardsList", SampleGames::RewardsFile, rewards);
        empty = MeasureOpening(driver, EditorKind::Rewards, "rewardsList", SampleGames::RewardsFile, emptyRewards);
        weapons = MeasureOpening(driver, EditorKind::Weapons, "weaponsList", SampleGames::WeaponsFile, emptyWeapons);
    }
    const auto row = [&](const QString& work, const Opening& opening) {
        Bench::AtMost(QString("more memory while the %1 (%2 MB) opens").arg(work).arg(opening.FileMiB, 0, 'f', 0),
                      opening.PeakMiB, MostTimesTheFile * opening.FileMiB, "MiB");
    };
    row("reward editor on 300,000 rewards", many);
    Bench::AtMost("more memory while that editor stays open", many.HeldMiB, MostTimesTheFile * many.FileMiB, "MiB");
    row("reward editor on 3,000,000 empty objects", empty);
    row("weapon editor on 3,000,000 empty objects", weapons);
    Bench::AtMost("longest time without a frame while 300,000 rewards open", many.LongestGapMs, 250, "ms");
}
