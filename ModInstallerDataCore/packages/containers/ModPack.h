#pragma once

#include "ModInstallerDataCore/formats/GameType.h"
#include "ModInstallerDataCore/packages/model/PackageLoadData.h"

#include <optional>
#include <vector>

struct ModPackInfo
{
    std::optional<QString> Name;
    ::GameType GameType = ::GameType::Unknown;
};

/// Several package files in one ".bin" file. Reading one that is damaged throws `FormatError`.
namespace ModPack
{
/// Whether the name is that of a modpack of the edition: "*_CODE_*.bin", ignoring case.
bool IsFileName(const QString& fileName, const QString& editionCode);

ModPackInfo ReadInfo(const Platform::FilePath& path);

/// Throws unless every package has a plain file name and lies within the file.
void CheckTable(const Platform::FilePath& path);

/// The packages of the modpack at `relativePath` below the program folder. Each has a plain file name.
std::vector<PackageLoadData> ReadPackages(const QString& relativePath);

/// Throws when a package inside a modpack does not have the MD5 that the modpack claims. Passes any loose package.
void VerifyChecksum(const PackageLoadData& loadData);
} // namespace ModPack
