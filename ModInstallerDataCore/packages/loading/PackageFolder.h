#pragma once

#include "ModInstallerDataCore/game/Edition.h"
#include "ModInstallerDataCore/packages/model/Package.h"

/// The folder that holds an edition's package files and modpacks.
namespace PackageFolder
{
struct Contents
{
    /// In list order and numbered; none is included yet.
    PackageList Packages;

    // The names of the unusable files.
    QStringList Damaged;
    QStringList ForOtherGame;
    QStringList OutsideTheirModPack;
};

/// With a trailing separator.
Platform::NativePath Path(const Edition& edition);

/// Moves the edition's modpacks here from the program folder. A failure is logged.
void TakeInModPacks(const Edition& edition);

/// Settings, presets and dependencies know a package by its file name, so each name is listed once: a loose file
/// takes the place of one inside a modpack, and a later modpack's that of an earlier one's.
Contents Load(const Edition& edition, int workers);
} // namespace PackageFolder
