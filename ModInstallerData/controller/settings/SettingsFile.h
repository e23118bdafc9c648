#pragma once

#include "ModInstallerData/controller/settings/Preferences.h"
#include "ModInstallerDataCore/formats/DocumentLimits.h"

#include <optional>
#include <utility>
#include <vector>

/// What the settings keep of one package file.
struct SavedPackage
{
    QString FileName;
    bool Include = false;
    /// The selected value's index for each option ID.
    std::vector<std::pair<QString, int>> Options;

    bool operator==(const SavedPackage&) const = default;
};

/// What the settings keep of the package list.
struct SavedList
{
    std::vector<SavedPackage> Packages;
    /// Whether it is collapsed, for each category ID.
    std::vector<std::pair<QString, bool>> Categories;

    bool operator==(const SavedList&) const = default;
};

/// The content of an edition's settings file, or of one of its profiles.
struct Settings : Preferences
{
    QString PatchLocation;
    QString PatchLocationLinux;
    SavedList List;
};

namespace SettingsFile
{
/// As much as any document from outside may have: far above what any selection needs. A larger file is taken for a
/// damaged one, so that reading it cannot take the memory, and saving it again cannot fill the dated backups.
inline constexpr qint64 LargestFile = DocumentLimits::Bytes;

/// The file of a settings name such as "SettingsKV5", in the program folder.
QString PathOf(const QString& settingsName);

/// The document of a settings file, for any reader of it. Throws `FormatError` for a file larger than `LargestFile`
/// before it is read, as for a malformed one.
MIXDocument Load(const QString& path);

/// Reads value after value into `settings`. A fault throws, and what was read before it stays. Where a file name, an
/// option or a category is given twice, the first counts.
void Read(const QString& path, Settings& settings);

void Write(const QString& path, const Settings& settings);

/// In lower case; none when the file names no language or cannot be read, which is logged.
std::optional<QString> LanguageOf(const QString& path);
} // namespace SettingsFile
