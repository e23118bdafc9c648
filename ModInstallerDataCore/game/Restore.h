#pragma once

#include "ModInstallerDataCore/game/GameFolder.h"

/// The archives that have a backup, by the name of their index relative to the data folder.
QStringList BackedUpArchives(const GameFolder& game);

/// The binaries and external files that have a backup, relative to the root.
QStringList BackedUpFiles(const GameFolder& game);

/// Whether there is anything to restore. Skip packs alone do not count.
bool HasBackups(const GameFolder& game);

// The functions below go on after a file that fails, which is logged and keeps its backup. They return those files,
// relative to the root.

/// The binaries and external files only.
QStringList RestoreFiles(const GameFolder& game);

/// Makes the game its original self again: archives, binaries, external files and the second patch pair. Deletes the
/// installed-packages record, skip packs and half-written files. Leaves the state at `Installing`, so that the next
/// verification finishes whatever is left. Throws only when that state cannot be written; nothing has changed then.
QStringList RestoreGame(const GameFolder& game);

/// Removes what a killed process left half-written.
void RemoveUnfinishedFiles(const GameFolder& game);

/// Sets the edition's second patch pair aside, or brings it back. Does nothing for an edition without one.
void SetSecondPatchAside(const GameFolder& game, bool aside);
