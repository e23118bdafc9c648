#pragma once

#include "ModInstallerData/controller/extras/SnowViewModel.h"
#include "ModInstallerDataCore/formats/GameType.h"

/// When it snows, and where the snow stays.
namespace SnowSeason
{
/// 0 for no snow. `setting` is "SnowEE": 0 for never, 3000 for every day, anything else for the end of December.
int FlakeCount(int setting, QDate today);

/// They lie hidden under the search box, so that the snow seems to rest on that.
std::vector<Ledge> LedgesOf(GameType game);
} // namespace SnowSeason
