/*
 * Carries out an install request and leaves the game either fully installed or restored.
 * RunInstall clears the engine's results, TryInstall turns whatever ends a run into a PackResult,
 * and InstallRun does the steps. Changes to archives go through the shared `archives` map and are
 * committed near the end, while binaries are patched in place. A stop travels as an exception, and
 * RunInstall then restores the game for every result but Installed.
 */
#include "ModInstallerDataCore/packages/install/InstallRun.h"

#include "ModInstallerDataCore/formats/Logging.h"
#include "ModInstallerDataCore/game/Backup.h"
#include "ModInstallerDataCore/game/Restore.h"
#include "ModInstallerDataCore/packages/Credits.h"
#include "ModInstallerDataCore/packages/install/FileCopier.h"
#include "ModInstallerDataCore/packages/install/Refusals.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Parallel.h"
#include "ModInstallerDataCore/platform/SafeReplace.h"

#include <span>

namespace
{
/// Ends the run early. What stopped it is in the request's cancel flag or in its replace engine.
struct Stopped
{
};

// RestoreGame returns the names it could not restore. Throwing on them keeps a run from starting
// on, or ending with, a half-restored game.
void RestoreCompletely(const GameFolder& game)
{
    if (const QStringList failed = RestoreGame(game); !failed.isEmpty())
        throw IoError("Cannot restore " + failed.join(", "));
}

class InstallRun
{
public:
    explicit InstallRun(const InstallRequest& request)
        : request(request), game(request.Game), plan(game.Game().Game, request.Packages)
    {
    }

    void Run()
    {
        // Every step below counts on the game's own files: the byte patterns and edits of an
        // earlier install must not be applied on top of themselves.
        RestoreCompletely(game);
        plan.LocateEditedFiles(game, request.Known);
        ReportFilesFoundNowhere();
        // Comes before the first backup, so an edit whose archive is unknown ends the run while
        // the game is still untouched. Edit later looks the archive up by that name.
        StopIfNeeded();

        BackUpArchives();
        BackUpLooseFiles();
        // Copies need the backups made above. They also precede the patches, because PatchBinary
        // reads the binary from disk and so works on one that a package has supplied.
        CopyPackageFiles(plan, {game, archives}, request.Workers, [this] { StopIfCancelled(); });
        RequireBinariesKeepTheirSize();
        EditObjectFiles();
        for (const PlannedPatch& patch : plan.Patches)
            PatchBinary(patch);
        // PatchBinary reports a missing pattern and returns instead of throwing, so such errors
        // take effect only here, before any archive is committed.
        StopIfNeeded();
        if (WritesCredits())
            WriteCredits();

        for (auto& [name, archive] : archives)
            archive.Commit();
        // The last point at which a cancel counts. The archives are committed by now, and
        // RunInstall's restore takes them back.
        StopIfCancelled();
        if (!plan.Included.empty())
            SetSecondPatchAside(game, true);
        Records::WriteInstalledPackages(game, DescribeInstalled(request.Packages));
        // Written last, after everything it stands for, and also for an empty selection, which
        // skips only the credits and the second patch.
        Records::WriteInstallState(game, InstallState::Installed);
    }

private:
    void StopIfCancelled() const
    {
        if (request.Cancelled)
            throw Stopped();
    }

    void StopIfNeeded() const
    {
        StopIfCancelled();
        if (request.Replacer.ReplaceError || !request.Replacer.DuplicateIdPackages.isEmpty())
            throw Stopped();
    }

    bool WritesCredits() const { return request.WriteCredits && !plan.Included.empty(); }
    QString PatchArchive() const { return ComparableName(game.Game().PatchIndexName()); }

    void ReportFilesFoundNowhere() const
    {
        for (const PlannedEdit& edit : plan.Edits)
            if (edit.Archive.isEmpty())
                request.Replacer.ReportError(*edit.Edits.front().Owner, edit.GameFile, "No archive holds the file.");
    }

    void BackUpArchives()
    {
        QStringList names = plan.Archives();
        // WriteCredits fetches this archive with `at`, so it must be in the map even when no
        // package changes it.
        if (WritesCredits() && !names.contains(PatchArchive()))
            names << PatchArchive();
        for (const QString& name : names)
        {
            // With a backup, either would fail every later verification.
            if (!request.Known.FindArchive(name))
                throw Error(name + " is not a known archive.");
            if (name == game.Game().SecondPatchName + ".fat")
                throw Error(name + " is set aside by the install, and can't be changed.");
            Logging::Write("THREAD 1 - Backing up " + name + "...");
            archives.try_emplace(name, game.Game(), game.Archive(name));
        }
    }

    void BackUpLooseFiles() const
    {
        const QStringList names = plan.LooseFiles();
        // The list is on record before the first of these files is backed up or overwritten, so a
        // run that breaks off still leaves it behind.
        if (!names.isEmpty())
            Records::WriteExternalFiles(game, names);
        for (const QString& name : names)
        {
            StopIfCancelled();
            Logging::Write("THREAD 2 - Backing up " + name + "...");
            Backup::OfFile(game.File(name));
        }
    }

    /// A binary of another size fails every later verification, and so could never be restored.
    void RequireBinariesKeepTheirSize() const
    {
        // FindBinary gives null for a loose file that is no known binary, and such a file may have
        // any size. Patching later keeps the size, as Find and Replace are of equal length.
        for (const QString& name : plan.LooseFiles())
            if (const KnownBinary* binary = request.Known.FindBinary(name))
                if (Platform::FileSize(game.File(name)) != binary->Size)
                    throw Error("A package replaces " + name + " by a file of another size.");
    }

    /// One file per worker is in memory at a time, and the results are appended in the plan's order.
    void EditObjectFiles()
    {
        // Ten edits with four workers run as batches of 4, 4 and 2. Workers below one count as
        // one, since an empty batch would never shorten `left`.
        for (std::span<const PlannedEdit> left = plan.Edits; !left.empty();)
        {
            const auto batch = left.first(std::min<size_t>(left.size(), std::max(request.Workers, 1)));
            std::vector<std::optional<QByteArray>> edited(batch.size());
            // Each worker writes only its own slot of `edited`, so no lock is needed. Nothing is
            // added to the archives until all of them are done.
            Platform::ParallelFor(std::ssize(batch), request.Workers, [&](qsizetype i) { edited[i] = Edit(batch[i]); });
            // Keeps the results of a batch that a cancel may have cut short out of the archives.
            StopIfCancelled();
            for (size_t i = 0; i < batch.size(); ++i)
                if (edited[i])
                    archives.at(batch[i].Archive).Add(batch[i].GameFile, *edited[i]);
            left = left.subspan(batch.size());
        }
    }

    // Runs on the worker threads. A file that its archive does not hold makes `value()` throw, and
    // the run ends as Failed.
    std::optional<QByteArray> Edit(const PlannedEdit& edit) const
    {
        Logging::Write("THREAD 1 - SUBTHREAD 1 - Editing " + edit.GameFile + "...");
        const QByteArray original = archives.at(edit.Archive).Read(edit.GameFile).value();
        return request.Replacer.ReplacePackage_ProccessOnFile(edit.GameFile, original, edit.Edits, request.Cancelled);
    }

    // The patterns work one after another on the bytes in memory, so a later one sees what an
    // earlier one wrote: AB to CD, then CD to EF, turns AB into EF. Every occurrence is replaced.
    // The file is written once at the end, so a missing pattern leaves it unpatched.
    void PatchBinary(const PlannedPatch& patch) const
    {
        StopIfCancelled();
        Logging::Write("THREAD 2 - Patching " + patch.Binary + "...");
        const QString path = game.File(patch.Binary);
        QByteArray bytes = Platform::ReadFile(path);
        for (const auto& [package, replace] : patch.Replaces)
        {
            if (!bytes.contains(replace->Find))
                return request.Replacer.ReportError(*package, replace->File, "The byte pattern was not found.");
            bytes.replace(replace->Find, replace->Replace);
        }
        Platform::ReplaceFile(path, bytes);
    }

    void WriteCredits()
    {
        Logging::Write("THREAD 1 - SUBTHREAD 2 - Writing the credits...");
        ArchiveUpdate& archive = archives.at(PatchArchive());
        const QByteArray original = archive.Read(Credits::GameFile).value_or(QByteArray());
        archive.Add(Credits::GameFile, Credits::WithModsSection(original, request.Languages, request.Packages));
    }

    // Members are initialised in this order: `game` refers into `request`, and `plan` is built
    // from both. The request must outlive the run.
    const InstallRequest& request;
    const GameFolder& game;
    InstallPlan plan;
    ArchiveUpdates archives;
};

// A cancel outranks any error that was also found, and duplicate ids outrank a replace error.
PackResult ReasonForStop(const InstallRequest& request)
{
    if (request.Cancelled)
        return PackResult::Cancelled;
    return request.Replacer.DuplicateIdPackages.isEmpty() ? PackResult::ReplaceError : PackResult::DuplicatedIds;
}

// Stopped has a handler of its own, so a deliberate stop is not logged as a failure.
// PackageRefused must be caught before the general handler, which would lose its owner and kind.
PackResult TryInstall(const InstallRequest& request)
{
    try
    {
        InstallRun(request).Run();
        Logging::Write("Packages were installed.");
        return PackResult::Installed;
    }
    catch (const Stopped&)
    {
        Logging::Write("The installation was stopped.");
        return ReasonForStop(request);
    }
    catch (const PackageRefused& refused)
    {
        request.Replacer.ReportError(refused.Owner, refused.File, refused.what(), refused.Kind);
        return PackResult::ReplaceError;
    }
    catch (const std::exception&)
    {
        Logging::WriteCaught("Packages weren't installed.");
        return PackResult::Failed;
    }
}
} // namespace

PackResult RunInstall(const InstallRequest& request)
{
    // StopIfNeeded reads these results, so an error left from an earlier run would stop this one.
    request.Replacer.ClearResults();
    const PackResult result = TryInstall(request);
    try
    {
        // The run object is already destroyed here, along with its archive updates. If this
        // restore fails, the result becomes Failed, even after a cancel.
        if (result != PackResult::Installed)
            RestoreCompletely(request.Game);
        return result;
    }
    catch (const std::exception&)
    {
        Logging::WriteCaught("The game's own files are not all back. The next verification tries again.");
        return PackResult::Failed;
    }
}
