#pragma once

/// What the setting "BackgroundImage" asks for. Below 100 it is the position of the picture whose turn it is; from
/// 100 on it holds on to the position that is 100 less. A position that the list does not have means the first.
struct BackgroundChoice
{
    static constexpr BackgroundChoice Of(int setting, int sceneCount)
    {
        constexpr int FixedFrom = 100;
        const bool fixed = setting >= FixedFrom;
        const int wanted = fixed ? setting - FixedFrom : setting;
        const int position = wanted >= 0 && wanted < sceneCount ? wanted : 0;
        return {.Position = position, .NextSetting = position + (fixed ? FixedFrom : 1)};
    }

    int Position;
    int NextSetting;
};
