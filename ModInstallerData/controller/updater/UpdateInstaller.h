#pragma once

#include "ModInstallerData/controller/updater/UpdatePlan.h"

#include <functional>

/// Puts the outdated files into `backupFolder`, and those of the downloaded archives, which lie in the program folder,
/// in their place. When it throws, the program folder holds the files that it held before.
void InstallUpdate(const UpdatePlan& plan, const QString& backupFolder,
                   const std::function<void(const QString& archive)>& onUnpacking);
