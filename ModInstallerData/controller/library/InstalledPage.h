#pragma once

#include "ModInstallerDataCore/game/Records.h"
#include "ModInstallerDataCore/packages/model/Package.h"

/// The HTML body that lists the installed packages, with the names and values that they were installed with: first
/// those that are no longer among `loaded`, then the others.
QString InstalledPage(const std::vector<InstalledPackage>& installed, const PackageList& loaded,
                      const QString& mainColor);
