/*
 * Sets up the engine for one edition and forwards its package path and issuer ids to the classes
 * that know them.
 */
#include "ModInstallerDataCore/CoreClass.h"

#include "ModInstallerDataCore/formats/InstallationSettings.h"
#include "ModInstallerDataCore/game/GameFiles.h"
#include "ModInstallerDataCore/packages/loading/PackageFolder.h"

namespace
{
QString KnownVersion(const Edition& edition)
{
    const GameFiles files = GameFiles::Load();
    // Points into `files`, so the version is returned as a copy.
    const KnownGame* known = files.Find(edition);
    return known ? known->Version : QString();
}
} // namespace

// `GameEdition` is declared before `SupportedVersion`, so it is bound when `KnownVersion` needs
// it.
CoreClass::CoreClass(GameType game) : GameEdition(Edition::Of(game)), SupportedVersion(KnownVersion(GameEdition))
{
    PackageFolder::TakeInModPacks(GameEdition);
}

QStringList CoreClass::IssuerIds()
{
    return InstallationSettings::Load().IssuerIds;
}

Platform::NativePath CoreClass::PackagesPath() const
{
    return PackageFolder::Path(GameEdition);
}
