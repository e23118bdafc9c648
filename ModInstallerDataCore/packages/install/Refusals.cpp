#include "ModInstallerDataCore/packages/install/Refusals.h"

#include "ModInstallerDataCore/packages/containers/ModPack.h"
#include "ModInstallerDataCore/packages/containers/PackageFileStream.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/Parallel.h"

#include <algorithm>
#include <set>

namespace
{
using Problem = ReplacerEngine::Problem;

/// An external file whose target is a folder of the game, or one that another external file needs as its folder.
const PlannedCopy* CopyOverFolder(const InstallPlan& plan, const GameFolder& game)
{
    std::set<QString> madeFolders;
    for (const PlannedCopy& copy : plan.Copies)
    {
        if (!copy.Archive.isEmpty())
            continue;
        const QString target = ComparableName(copy.Target);
        for (qsizetype end = target.indexOf('\\'); end > 0; end = target.indexOf('\\', end + 1))
            madeFolders.insert(target.left(end));
    }
    const auto found = std::ranges::find_if(plan.Copies, [&](const PlannedCopy& copy) {
        return copy.Archive.isEmpty() &&
               (madeFolders.contains(ComparableName(copy.Target)) || Platform::FolderExists(game.File(copy.Target)));
    });
    return found == plan.Copies.end() ? nullptr : &*found;
}

/// One package of each package file.
std::vector<const Package*> PackageFiles(const InstallPlan& plan)
{
    std::vector<const Package*> files = plan.Included;
    // The packages of one file are neighbours in the list. Not std::ranges::unique, which clang 14 cannot compile.
    const auto sameFile = [](const Package* a, const Package* b) { return a->LoadData == b->LoadData; };
    files.erase(std::unique(files.begin(), files.end(), sameFile), files.end());
    return files;
}

/// Throws `PackageRefused` when the package's file is not the one that the list read, or is damaged in its modpack.
void RequireAsLoaded(const Package& package)
{
    const PackageLoadData& loadData = package.LoadData;
    try
    {
        // Only a modpack member has its bytes read here; it lies in the modpack, which is opened for that.
        if (!loadData.InModpack && loadData.Identity && Platform::IdentityOf(loadData.Path()) != *loadData.Identity)
            throw PackageFileChanged(loadData);
        ModPack::VerifyChecksum(loadData);
    }
    catch (const PackageFileChanged& changed)
    {
        throw PackageRefused(package, PackageFileShown(loadData), Problem::Changed, changed.what());
    }
    catch (const FormatError& damaged)
    {
        throw PackageRefused(package, PackageFileShown(loadData), Problem::Damaged, damaged.what());
    }
}
} // namespace

QString PackageFileShown(const PackageLoadData& loadData)
{
    return Platform::FileNameOf(loadData.InModpack ? loadData.Directory : loadData.FileName);
}

bool RefusedBeforeTheRun(const InstallPlan& plan, const GameFolder& game, const KnownGame& known, int workers,
                         ReplacerEngine& replacer)
{
    replacer.ClearResults();
    try
    {
        if (const PlannedCopy* copy = plan.CopyToMissingArchive(game, known))
            throw PackageRefused(*copy->Owner, copy->Archive, Problem::NoSuchArchive, "The game has no such archive.");
        if (const PlannedCopy* copy = CopyOverFolder(plan, game))
            throw PackageRefused(*copy->Owner, copy->Target, Problem::FolderInTheWay,
                                 "A folder of the game has the name of the file.");
        const std::vector<const Package*> files = PackageFiles(plan);
        Platform::ParallelFor(std::ssize(files), workers, [&](qsizetype i) { RequireAsLoaded(*files[i]); });
        return false;
    }
    catch (const PackageRefused& refused)
    {
        QString reason = refused.what();
        if (!reason.endsWith('.'))
            reason += '.';
        replacer.ReportError(refused.Owner, refused.File, reason + " Nothing was installed.", refused.Kind);
        return true;
    }
}
