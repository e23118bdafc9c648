#include "ModInstallerDataCore/packages/install/FileCopier.h"

#include "ModInstallerDataCore/formats/Logging.h"
#include "ModInstallerDataCore/packages/containers/PackageArchive.h"
#include "ModInstallerDataCore/packages/containers/PackageFileStream.h"
#include "ModInstallerDataCore/packages/install/Refusals.h"
#include "ModInstallerDataCore/packages/model/OptionMarkers.h"
#include "ModInstallerDataCore/platform/Parallel.h"

#include <algorithm>
#include <span>

namespace
{
/// Keeps a selection of thousands of packages within the limit on open files.
constexpr size_t OpenContainerLimit = 64;
/// A container with random access is shared out among the workers in slices of about this size.
constexpr qint64 SliceSize = 16 << 20;

/// What is copied out of one container under one set of options.
struct Job
{
    const Package* Owner;
    OptionMarkers Markers{*Owner};
    std::vector<const PlannedCopy*> Copies;
    std::unique_ptr<PackageArchive> Container;
};

/// Entries of a job that one worker reads in one pass.
struct Slice
{
    const Job* Of;
    /// A container serves one thread, so every slice but a job's first opens the package again.
    bool OpensItsOwn = false;
    std::map<QString, EntryTargets> TargetsByEntry;
    qint64 Size = 0;
};

/// Slices that run one after the other.
using Lane = std::vector<Slice>;

std::vector<Job> GroupIntoJobs(const std::vector<PlannedCopy>& copies)
{
    std::vector<Job> jobs;
    for (const PlannedCopy& copy : copies)
    {
        // The packages of one file are neighbours in the list.
        if (jobs.empty() || jobs.back().Owner->LoadData != copy.Owner->LoadData ||
            jobs.back().Owner->Options != copy.Owner->Options)
            jobs.push_back({copy.Owner});
        jobs.back().Copies.push_back(&copy);
    }
    return jobs;
}

class FileCopier
{
public:
    FileCopier(CopyDestinations destinations, int workers, std::function<void()> checkpoint)
        : destinations(destinations), workers(workers), checkpoint(std::move(checkpoint))
    {
    }

    void Copy(std::span<Job> jobs) const
    {
        Platform::ParallelFor(std::ssize(jobs), workers, [&](qsizetype i) {
            Job& job = jobs[i];
            Logging::Write("THREAD 1 - SUBTHREAD 2 - Copying the files of " + job.Owner->LoadData.FileName + "...");
            ForPackage(*job.Owner, [&] { job.Container = PackageArchive::LoadArchive(job.Owner->LoadData); });
        });

        // Filling markers in changes a file's size, so those files get no room in advance. They share the first lane,
        // which writes behind everything reserved.
        std::vector<Lane> lanes(1);
        for (const Job& job : jobs)
            ForPackage(*job.Owner, [&] {
                for (Slice& slice : SlicesOf(job))
                    (job.Markers.IsEmpty() ? lanes.emplace_back() : lanes.front()).push_back(std::move(slice));
            });

        Platform::ParallelFor(std::ssize(lanes), workers, [&](qsizetype i) {
            for (const Slice& slice : lanes[i])
                ForPackage(*slice.Of->Owner, [&] { CopySlice(slice); });
        });
        for (Job& job : jobs)
            job.Container.reset();
    }

private:
    /// Lets the log say which package a failure came from, and the user which package is refused.
    void ForPackage(const Package& package, const std::function<void()>& work) const
    {
        checkpoint();
        try
        {
            work();
        }
        catch (const std::exception& error)
        {
            Logging::Write("THREAD 1 - SUBTHREAD 2 - Can't install " + package.LoadData.FileName + ".");
            using enum ReplacerEngine::Problem;
            if (const auto* tooLarge = dynamic_cast<const FileTooLarge*>(&error))
                throw PackageRefused(package, tooLarge->Target, TooLarge, error.what());
            if (dynamic_cast<const PackageFileChanged*>(&error))
                throw PackageRefused(package, PackageFileShown(package.LoadData), Changed, error.what());
            throw;
        }
    }

    std::vector<Slice> SlicesOf(const Job& job) const
    {
        // The entries lie in one array, so this is in container order.
        std::map<const PackageArchiveEntry*, EntryTargets> targetsByEntry;
        for (const PlannedCopy* copy : job.Copies)
        {
            EntryTargets& targets = targetsByEntry[&job.Container->Required(copy->Source)];
            if (targets.Name.isEmpty())
                targets.Name = copy->Target;
            if (copy->Archive.isEmpty())
                targets.ExternalPaths << destinations.Game.File(copy->Target);
            else
                targets.AddGamePath(destinations.Archives.at(copy->Archive), copy->Target);
        }

        const bool keepsSizes = job.Markers.IsEmpty();
        std::vector<Slice> slices{{&job}};
        for (auto& [entry, targets] : targetsByEntry)
        {
            // Before anything is written; filling markers in may still make the file grow past the limit.
            targets.RequireFits(entry->Size);
            if (keepsSizes && job.Container->HasRandomAccess() && slices.back().Size >= SliceSize)
                slices.push_back({.Of = &job, .OpensItsOwn = true});
            if (keepsSizes)
                targets.Reserve(entry->Size);
            slices.back().Size += std::clamp<qint64>(entry->Size, 0, SliceSize);
            slices.back().TargetsByEntry.emplace(entry->FullName, std::move(targets));
        }
        return slices;
    }

    void CopySlice(const Slice& slice) const
    {
        const auto own = slice.OpensItsOwn ? PackageArchive::LoadArchive(slice.Of->Owner->LoadData) : nullptr;
        const PackageArchive& container = own ? *own : *slice.Of->Container;
        std::vector<const PackageArchiveEntry*> wanted;
        for (const auto& [name, targets] : slice.TargetsByEntry)
            wanted.push_back(&container.Required(name));

        container.Visit(wanted, [&](const PackageArchiveEntry& entry, const PackageArchive::EntryReader& read) {
            EntryWriter writer(slice.TargetsByEntry.at(entry.FullName));
            OptionMarkers::Stream filled(slice.Of->Markers, [&](QByteArrayView block) { writer.Write(block); });
            read([&](QByteArrayView block) {
                checkpoint();
                filled.Write(block);
            });
            filled.Finish();
            writer.Finish();
        });
    }

    CopyDestinations destinations;
    int workers;
    std::function<void()> checkpoint;
};
} // namespace

void CopyPackageFiles(const InstallPlan& plan, CopyDestinations destinations, int workers,
                      const std::function<void()>& checkpoint)
{
    const FileCopier copier(destinations, workers, checkpoint);

    std::vector<Job> jobs = GroupIntoJobs(plan.Copies);
    for (size_t first = 0; first < jobs.size(); first += OpenContainerLimit)
        copier.Copy(std::span(jobs).subspan(first, std::min(OpenContainerLimit, jobs.size() - first)));
}
