#pragma once

#include "ModInstallerDataCore/formats/GameType.h"

#include <QStringList>

/// The savegame files of an edition in the order in which a snapshot stores them; none where the game names them
/// freely.
QStringList SavesFileNames(GameType game);

/// The savegame files that the profile folder holds now.
QStringList PresentSavegameFiles(GameType game, const QString& profileFolder);
