#pragma once

#include <QStringList>

namespace Platform
{
/// "ModInstallerTemp" in a place that only this user can write, with a trailing separator. Created when missing.
QString TempFolder();
/// From now on `TempFolder` is the folder of this name below it. Call it before any other thread asks for that.
void SetTempSubfolder(const QString& name);

/// A folder of this user's for locks and sockets, with a trailing separator. Created when missing.
QString RuntimeFolder();

/// The libraries that must lie in "bin", without their ending.
QStringList RequiredNativeLibraries();

/// The file of trusted certificates that takes the place of the system's store; empty to use the system's.
QString TrustStoreOverride();

int ProcessorCount();
} // namespace Platform
