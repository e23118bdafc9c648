#pragma once

#include "ModInstallerDataCore/packages/containers/PackageArchive.h"

// The kinds of container behind `PackageArchive::LoadArchive`.
namespace Containers
{
std::unique_ptr<PackageArchive> OpenZip(const PackageLoadData& loadData);
std::unique_ptr<PackageArchive> OpenSevenZip(const PackageLoadData& loadData);
/// Refuses an archive with anything encrypted in it.
std::unique_ptr<PackageArchive> OpenRar(const PackageLoadData& loadData);
std::unique_ptr<PackageArchive> OpenEncryptedRar(const PackageLoadData& loadData, const QString& password);
/// A container whose one entry, "info_replace.xml", is the file itself.
std::unique_ptr<PackageArchive> OpenBareDocument(const PackageLoadData& loadData);
} // namespace Containers
