/*
 * Lists an edition's package files, loads them in parallel and merges the results into one
 * numbered list. The order from ListPackageFiles decides which of several files with the same name
 * wins: results are stored by position and merged in sequence afterwards, so the timing of the
 * threads has no influence. TakeInModPacks is a separate step, and a Load sees the modpacks that
 * it moves only if it ran before.
 */
#include "ModInstallerDataCore/packages/loading/PackageFolder.h"

#include "ModInstallerDataCore/formats/Logging.h"
#include "ModInstallerDataCore/formats/ProgramFolder.h"
#include "ModInstallerDataCore/packages/containers/ModPack.h"
#include "ModInstallerDataCore/packages/containers/PackageKind.h"
#include "ModInstallerDataCore/packages/loading/PackageFileLoader.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Parallel.h"
#include "ModInstallerDataCore/platform/SafeReplace.h"

#include <map>

using ModInstallerDataCore::Helpers::BaseDir;

namespace PackageFolder
{
namespace
{
// A modpack that can't be used gives no members, and its own name goes into the contents in their
// place.
std::vector<PackageLoadData> ModPackMembers(const Edition& edition, const QString& fileName, Contents& contents)
{
    try
    {
        // The game is compared first, so the members of another game's modpack are not listed at
        // all.
        if (ModPack::ReadInfo(Path(edition) + fileName).GameType == edition.Game)
            return ModPack::ReadPackages(edition.PackagesFolder() + u'/' + fileName);
        Logging::Write(fileName + " - The modpack is for a different game.");
        contents.ForOtherGame << fileName;
    }
    catch (const Error&)
    {
        Logging::WriteCaught(fileName + " - Can't load the modpack.");
        contents.Damaged << fileName;
    }
    return {};
}

/// Those inside modpacks, then the loose ones.
std::vector<PackageLoadData> ListPackageFiles(const Edition& edition, Contents& contents)
{
    std::vector<PackageLoadData> files;
    const QStringList names = Platform::ListFiles(Path(edition));
    // Two passes over one listing put loose files behind all modpack members. Load lets later
    // files replace earlier ones, so merging these loops would change which file wins.
    for (const QString& name : names)
    {
        if (ModPack::IsFileName(name, edition.Code))
            std::ranges::move(ModPackMembers(edition, name, contents), std::back_inserter(files));
    }
    for (const QString& name : names)
    {
        if (PackageKindOf(name) != PackageKind::NoPackage)
            files.push_back({.FileName = name, .Directory = edition.PackagesFolder()});
    }
    return files;
}
} // namespace

Platform::NativePath Path(const Edition& edition)
{
    return Platform::NativePath(BaseDir()) + edition.PackagesFolder() + '/';
}

void TakeInModPacks(const Edition& edition)
{
    const Platform::NativePath programFolder(BaseDir());
    for (const QString& name : Platform::ListFiles(programFolder))
    {
        if (!ModPack::IsFileName(name, edition.Code))
            continue;
        // The handler is inside the loop so that one failure doesn't keep the other modpacks from
        // being moved. ReadInfo is called only for its check: when it throws, the move is skipped
        // and the file stays where it is.
        try
        {
            // Only a modpack may take the place of one.
            ModPack::ReadInfo(programFolder + name);
            Platform::MoveFileOver(programFolder + name, Platform::EntryOf(Path(edition), name));
            Logging::Write(name + " - Moved into " + edition.PackagesFolder() + u'.');
        }
        catch (const Error&)
        {
            Logging::WriteCaught(name + " - Can't move the modpack into " + edition.PackagesFolder() + u'.');
        }
    }
}

Contents Load(const Edition& edition, int workers)
{
    Contents contents;
    const std::vector<PackageLoadData> files = ListPackageFiles(edition, contents);
    const PackageFileLoader loader(edition);
    // There is one slot per file from the start. Each call writes only its own element and the
    // vector never grows meanwhile, so the threads need no lock.
    std::vector<LoadedFile> loaded(files.size());
    Platform::ParallelFor(std::ssize(files), workers,
                          [&](qsizetype index) { loaded[index] = loader.Load(files[index]); });

    // Lower-cased keys make names that differ only in case count as the same, and the map's order
    // becomes the order of the package list.
    std::map<QString, PackageList> byFileName;
    for (size_t index = 0; index < files.size(); ++index)
    {
        const QString& name = files[index].FileName;
        switch (loaded[index].Outcome)
        {
        case LoadOutcome::Loaded:
            // The second part of the result is false when an entry was replaced. If a modpack
            // holds "Tank" and a loose "tank" follows, the loose one's packages take over and the
            // message names its folder. Only loaded files get here, so a damaged loose file is
            // reported while the modpack's copy stays in the list.
            if (!byFileName.insert_or_assign(name.toLower(), std::move(loaded[index].Packages)).second)
                Logging::Write(name + " - There are several of this name; using that in " + files[index].Directory);
            break;
        case LoadOutcome::Damaged:
            contents.Damaged << name;
            break;
        case LoadOutcome::ForOtherGame:
            contents.ForOtherGame << name;
            break;
        case LoadOutcome::OutsideItsModPack:
            contents.OutsideTheirModPack << name;
            break;
        }
    }

    // The index is taken before the package is added, so it equals its position, starting at 0.
    // The packages of one file stay together, in the order that the loader gave them.
    for (const auto& [name, packages] : byFileName)
    {
        for (const auto& package : packages)
        {
            package->Index = static_cast<int>(contents.Packages.size());
            contents.Packages.push_back(package);
        }
    }
    return contents;
}
} // namespace PackageFolder
