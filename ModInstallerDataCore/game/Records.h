#pragma once

#include "ModInstallerDataCore/game/GameFolder.h"

#include <vector>

enum class InstallState : qint32
{
    None = 0,
    Installing = 1,
    Installed = 2
};

struct InstalledOption
{
    QString ID;
    qint32 SelectedIndex = 0;
    QString Name;
    QString ValueName;

    bool operator==(const InstalledOption&) const = default;
};

struct InstalledPackage
{
    QString FileName;
    QString Name;
    std::vector<InstalledOption> Options;

    bool operator==(const InstalledPackage&) const = default;
};

// What the installer notes in a game's root folder. Reading a damaged record throws `FormatError`.
namespace Records
{
inline const QString StateName = QStringLiteral("ModInstallerInstallState.bin");
inline const QString ExternalFilesName = QStringLiteral("ModInstallerExternalFiles.bin");
inline const QString InstalledName = QStringLiteral("ModInstallerInstalled.bin");

/// Whether a name relative to the game's root is that of a record.
bool IsRecordName(const QString& name);

/// A damaged state counts as `Installing`, which makes the next verification put the game's own files back.
InstallState ReadInstallState(const GameFolder& game);
void WriteInstallState(const GameFolder& game, InstallState state);

/// The patched binaries and the external files, relative to the root; none when the record is missing.
std::optional<QStringList> ReadExternalFiles(const GameFolder& game);
void WriteExternalFiles(const GameFolder& game, const QStringList& names);
void DeleteExternalFiles(const GameFolder& game);

/// Beside the patch archive when the record lies there, else in the root.
QString InstalledPackagesPath(const GameFolder& game);
/// None when the record is missing.
std::optional<std::vector<InstalledPackage>> ReadInstalledPackages(const GameFolder& game);
std::optional<std::vector<InstalledPackage>> ReadInstalledPackagesAt(const QString& path);
void WriteInstalledPackages(const GameFolder& game, const std::vector<InstalledPackage>& packages);
void DeleteInstalledPackages(const GameFolder& game);
} // namespace Records
