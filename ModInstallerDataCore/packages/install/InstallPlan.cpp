/*
 * Works out what the included packages will do to the game, without writing anything. Construction
 * plans the copies first, dropping those that later ones overwrite, because the edits then take
 * their archive from the copies that remain. `LocateEditedFiles` searches the game's archives for
 * edits still without a place, so `Archives` names the archives of those edits only after it has
 * run.
 */
#include "ModInstallerDataCore/packages/install/InstallPlan.h"

#include "ModInstallerDataCore/formats/Hashes.h"
#include "ModInstallerDataCore/formats/Logging.h"
#include "ModInstallerDataCore/game/Archive.h"
#include "ModInstallerDataCore/game/Backup.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Files.h"

#include <algorithm>
#include <map>
#include <set>

using ModInstallerDataCore::Helpers::FileNameToHash;

namespace
{
/// Says which files the game itself keeps in an archive, whatever is installed at the moment.
std::function<bool(const QString&)> OriginalContents(const GameFolder& game, const QString& archive)
{
    try
    {
        const QString index = game.Archive(archive);
        const QString backup = Backup::PathOf(index);
        // A known archive may belong to an add-on that the player does not own.
        if (!Platform::FileExists(index))
            return [](const QString&) { return false; };
        // An existing backup is preferred, since the live index may list files that packages have
        // added. The reader lives inside the returned function, so one reader answers the lookups
        // for all edits.
        return std::bind_front(&ArchiveReader::Contains,
                               ArchiveReader(game.Game(), Platform::FileExists(backup) ? backup : index));
    }
    catch (const Error&)
    {
        // It may hold anything. This puts it on the edit list, and the verification says what is wrong with it.
        Logging::WriteCaught("Can't read " + archive + ".");
        return [](const QString&) { return true; };
    }
}
} // namespace

// The plan holds plain pointers to the packages and to their replacements, so both must outlive it
// unchanged.
InstallPlan::InstallPlan(GameType game, const PackageList& packages)
{
    for (const auto& package : packages)
        if (package->Include)
            Included.push_back(package.get());
    PlanCopies(game);
    PlanEdits(game);
    PlanPatches();
}

void InstallPlan::PlanCopies(GameType game)
{
    // The order decides who wins: later packages overwrite earlier ones, and within a package
    // external files come after archive files.
    for (const Package* package : Included)
        for (const auto* files : {&package->Files, &package->ExternalFiles})
            for (const PackageFile& file : *files)
                if (package->Applies(file))
                    Copies.push_back({package, file.Source, ComparableName(file.Archive), file.Target});

    // An archive tells its files apart by their hash alone.
    std::set<std::pair<QString, QString>> taken;
    // Remembers each place it has seen and reports a repeat. The archive is part of the key, so
    // the same target in two archives, or in an archive and as a loose file, does not collide.
    const auto isOverwrittenLater = [&](const PlannedCopy& copy) {
        const QString target =
            copy.Archive.isEmpty() ? ComparableName(copy.Target) : QString::number(FileNameToHash(copy.Target, game));
        return !taken.emplace(copy.Archive, target).second;
    };
    // Seen from the back, the first copy to a place is the one that would be written last. Of A1,
    // B, A2, where both A's share a target, the reversed pass keeps A2 and B and drops A1; the
    // second reversal restores the order to B, A2.
    std::ranges::reverse(Copies);
    std::erase_if(Copies, isOverwrittenLater);
    std::ranges::reverse(Copies);
}

void InstallPlan::PlanEdits(GameType game)
{
    // Holds positions in `Edits` rather than pointers, which would dangle when the vector grows.
    std::map<quint64, size_t> editByHash;
    for (const Package* package : Included)
    {
        for (const PkgReplace& replace : package->Replaces)
        {
            if (!package->Applies(replace))
                continue;
            // The current size is the position a new edit will get. For a file already known,
            // `emplace` changes nothing and returns the earlier position, so edits from several
            // packages gather under one file in package order.
            const auto [place, isNew] = editByHash.emplace(FileNameToHash(replace.RequiredFile, game), Edits.size());
            if (isNew)
                Edits.push_back({replace.RequiredFile});
            Edits[place->second].Edits.push_back({package, &replace});
        }
    }

    // A file that a package brings is edited in the archive it is copied to. If copies go to
    // several archives, the last one decides.
    for (const PlannedCopy& copy : Copies)
        if (!copy.Archive.isEmpty())
            if (const auto edited = editByHash.find(FileNameToHash(copy.Target, game)); edited != editByHash.end())
                Edits[edited->second].Archive = copy.Archive;
}

void InstallPlan::PlanPatches()
{
    for (const Package* package : Included)
    {
        for (const BinaryReplace& replace : package->BinaryReplaces)
        {
            if (!package->Applies(replace))
                continue;
            auto patch = std::ranges::find(Patches, ComparableName(replace.File),
                                           [](const PlannedPatch& other) { return ComparableName(other.Binary); });
            // Inserting at the end may move the vector, so the iterator is taken from the result.
            if (patch == Patches.end())
                patch = Patches.insert(patch, {replace.File});
            patch->Replaces.emplace_back(package, &replace);
        }
    }
}

void InstallPlan::LocateEditedFiles(const GameFolder& game, const KnownGame& known)
{
    // The first archive that holds a file gets its edit, so the patch archive is put in front of
    // the known ones. Removing duplicates keeps the first occurrence and with it this order.
    QStringList archives{ComparableName(game.Game().PatchIndexName())};
    for (const KnownArchive& archive : known.Archives)
        archives << ComparableName(archive.Path);
    archives.removeDuplicates();
    // The install sets this one aside, so the game would never see a file that was written to it.
    archives.removeAll(game.Game().SecondPatchName + ".fat");

    const auto isUnplaced = [](const PlannedEdit& edit) { return edit.Archive.isEmpty(); };
    for (const QString& archive : archives)
    {
        // Spares opening the remaining archives once every edit has a place.
        if (std::ranges::none_of(Edits, isUnplaced))
            return;
        const auto holds = OriginalContents(game, archive);
        // Testing for a place first keeps a later archive from taking over an edit. One that no
        // archive holds stays without an archive.
        for (PlannedEdit& edit : Edits)
            if (isUnplaced(edit) && holds(edit.GameFile))
                edit.Archive = archive;
    }
}

QStringList InstallPlan::Archives() const
{
    QStringList names;
    for (const PlannedCopy& copy : Copies)
        names << copy.Archive;
    for (const PlannedEdit& edit : Edits)
        names << edit.Archive;
    names.removeDuplicates();
    // Qt treats a null string as equal to an empty one, so this drops the entry left by loose
    // files and unplaced edits.
    names.removeAll(QString());
    return names;
}

// Returns null when there is none; otherwise the pointer leads into `Copies` and is valid only
// while that list stays unchanged.
const PlannedCopy* InstallPlan::CopyToMissingArchive(const GameFolder& game, const KnownGame& known) const
{
    const auto found = std::ranges::find_if(Copies, [&](const PlannedCopy& copy) {
        return !copy.Archive.isEmpty() && IsMissingArchive(game, known, copy.Archive);
    });
    return found == Copies.end() ? nullptr : &*found;
}

QStringList InstallPlan::LooseFiles() const
{
    // Names that differ only in ways `ComparableName` ignores count as one file. The first
    // spelling stays, so a file both copied and patched appears once, as the copy spells it, and
    // the result is sorted by comparable name.
    std::map<QString, QString> byComparableName;
    for (const PlannedCopy& copy : Copies)
        if (copy.Archive.isEmpty())
            byComparableName.emplace(ComparableName(copy.Target), copy.Target);
    for (const PlannedPatch& patch : Patches)
        byComparableName.emplace(ComparableName(patch.Binary), patch.Binary);

    QStringList names;
    for (const auto& [comparable, name] : byComparableName)
        names << name;
    return names;
}

std::vector<InstalledPackage> DescribeInstalled(const PackageList& packages)
{
    std::vector<InstalledPackage> installed;
    for (const auto& package : packages)
    {
        if (!package->Include || !package->IsNamed())
            continue;
        installed.push_back({package->LoadData.FileName, package->Name});
        if (package->Options)
            for (const PackageOption& option : *package->Options)
                installed.back().Options.push_back(
                    {option.ID, option.EffectiveIndex(), option.Name, option.SelectedValue()});
    }
    return installed;
}

bool IsMissingArchive(const GameFolder& game, const KnownGame& known, const QString& archive)
{
    // An archive the game is not known to have counts as missing even if its files exist.
    if (!known.FindArchive(archive))
        return true;
    // The patch archive is made when it is missing.
    if (ComparableName(archive) == ComparableName(game.Game().PatchIndexName()))
        return false;
    // Missing means that both halves are absent: an index without its data file, or the reverse,
    // still counts as present.
    const QString index = game.Archive(archive);
    return !Platform::FileExists(index) && !Platform::FileExists(DataFileOf(index));
}
