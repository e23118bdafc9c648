#include "ModInstallerData/editors/values/EditorPackage.h"
#include "ModInstallerDataCore/CoreClass.h"
#include "ModInstallerDataCore/game/Archive.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "benchmarks/support/Bench.h"
#include "tests/window/harness/EditionDriver.h"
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
