#pragma once

#include "ModInstallerDataCore/packages/install/EntryWriter.h"
#include "ModInstallerDataCore/packages/install/InstallPlan.h"

#include <map>

/// By the archive's `ComparableName`.
using ArchiveUpdates = std::map<QString, ArchiveUpdate>;

/// Everything here has its backup already.
struct CopyDestinations
{
    const GameFolder& Game;
    ArchiveUpdates& Archives;
};

/// Streams the plan's copies into the game on several threads. Where a file lands in an archive depends on the plan
/// alone, not on the threads' timing. A package that cannot be installed as it is ends the copying with
/// `PackageRefused`. `checkpoint` is called between blocks, on any of the threads, and ends the copying by throwing.
void CopyPackageFiles(const InstallPlan& plan, CopyDestinations destinations, int workers,
                      const std::function<void()>& checkpoint);
