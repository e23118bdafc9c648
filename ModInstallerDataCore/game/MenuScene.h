#pragma once

#include "ModInstallerDataCore/formats/GameType.h"

#include <QString>

#include <optional>
#include <vector>

/// One background of an edition's window: a picture of the program's, and the video that may take its place.
struct MenuScene
{
    /// In the order in which they take turns; never empty.
    static std::vector<MenuScene> AllOf(GameType game);

    /// The resource, such as ":/KV5MI/Resources/Backgrounds/tx_mainmenu_kv5.jpg". Empty when the window has none.
    QString Picture;

    /// The video is a file in one of the game's archives...
    QString Archive = {};
    QString GamePath = {};
    /// ...or an entry of the program's video pack, or there is none.
    std::optional<int> PackIndex = {};

    /// How long the last frame stays before the video begins again.
    int PauseSeconds = 0;
};
