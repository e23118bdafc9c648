#include "ModInstallerData/controller/extras/SnowSeason.h"

#include <map>

namespace SnowSeason
{
int FlakeCount(int setting, QDate today)
{
    constexpr int EveryDay = 3000;
    constexpr int December = 12;
    constexpr int FirstDay = 20;
    constexpr int FlakesByDay[] = {1000, 1000, 2000, 3000, 3000, 3000, 3000, 2000, 1000, 2000, 3000, 3000};
    if (setting == EveryDay)
        return EveryDay;
    if (setting == 0 || today.month() != December || today.day() < FirstDay)
        return 0;
    return FlakesByDay[today.day() - FirstDay];
}

std::vector<Ledge> LedgesOf(GameType game)
{
    // Each bears as much snow as lies below the version text above it, or above it the list of packages.
    static const std::map<GameType, std::vector<Ledge>> ledges = {
        {GameType::KV2, {{0.194, 0.104, 140, 1}}}, //
        {GameType::KV3, {{0.194, 0.1, 140, 1, 13}}},
        {GameType::KV4, {{0.194, 0.104, 140, 1, 16}}},
        {GameType::KVO, {{0.196, 0.108, 142, 1, 18}}},
        {GameType::KV5, {{0.194, 0.104, 140, 1, 14}}},
        {GameType::KVGT, {{0.196, 0.104, 140, 1, 16}, {0, 0.95, 800, 2, 10}}},
        {GameType::KV6, {{0.19, 0.125, 140, 1, 10}}},
    };
    return ledges.at(game);
}
} // namespace SnowSeason
