#pragma once

#include "ModInstallerDataCore/packages/install/InstallPlan.h"
#include "ModInstallerDataCore/packages/install/PackResult.h"
#include "ModInstallerDataCore/packages/model/Language.h"

#include <atomic>

struct InstallRequest
{
    /// A game that has passed its verification.
    GameFolder Game;
    const KnownGame& Known;
    /// Those that are included are installed.
    PackageList Packages;
    bool WriteCredits = false;
    std::vector<LanguageClass> Languages;
    int Workers = 1;
    const std::atomic<bool>& Cancelled;
    /// Keeps the details of `DuplicatedIds` and `ReplaceError`.
    ReplacerEngine& Replacer;
};

/// Puts the game's own files back, then installs the selection, which has passed `RefusedBeforeTheRun`. Unless the
/// result is `Installed`, the game's own files are back again when this returns. Never throws.
PackResult RunInstall(const InstallRequest& request);
