#pragma once

#include "ModInstallerData/editors/savegames/SavesEntry.h"

/// The snapshot's name and a table of its files, as BBCode.
QString SnapshotDescription(const SavesEntry& snapshot);
