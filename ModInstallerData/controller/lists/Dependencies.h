#pragma once

#include "ModInstallerDataCore/packages/model/Package.h"

/// Gives every dependency the BBCode that a description lists it with. Once for each load.
void BuildPackagesDependencies(const PackageList& packages);

/// For a link "select_deps;a.k3*b.k3,c.k3,": includes the first package of every group of alternatives that has no
/// included one yet. The selection has to be verified afterwards.
void IncludeDependencies(const PackageList& packages, const QString& link);
