#pragma once

#include "ModInstallerDataCore/game/GameFiles.h"
#include "ModInstallerDataCore/game/GameFolder.h"
#include "ModInstallerDataCore/game/VerifyResult.h"

struct VerificationWorkers
{
    int Binaries = 1;
    int Archives = 1;
};

/// Repairs an interrupted install, then checks the binaries, the patch archive, every archive that has a backup and
/// those of `editList` against `known`, which is null for an edition without a supported version. Never throws.
VerifyResult VerifyGame(const GameFolder& game, const KnownGame* known, const QStringList& editList,
                        VerificationWorkers workers);

/// Whether the executable, the patch archive and their folders may be written, as far as they exist. Changes nothing.
bool IsGameWritable(const GameFolder& game);
