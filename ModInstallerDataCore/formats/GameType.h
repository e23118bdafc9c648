#pragma once

/// The edition numbers, as stored in modpacks and presets.
enum class GameType : int
{
    Unknown = -1,
    KV2 = 1,
    KV3 = 2,
    KV4 = 4,
    KVO = 5,
    KV5 = 6,
    KVGT = 7,
    KV6 = 8
};
