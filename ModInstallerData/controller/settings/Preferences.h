#pragma once

#include <QString>

/// The controller's own values in the settings file, as they are while there is no such file.
struct Preferences
{
    bool DebugMode = false;
    /// A language code, "detect", or empty while none is chosen.
    QString Language;
    /// The remembered height of the window; 0 for none.
    int Scale = 0;
    /// The game's savegame folder.
    QString ProfileLocation;
    QString LastSelectedSaveSlot;
    bool EnableDiscordPresence = true;
    bool PackCredits = true;
    bool UseBgVideo = true;
    int SnowEE = 1;
    int BackgroundImage = 1;

    /// Only carried from the file back into it.
    int ScaleLinux = 0;
    QString ProfileLocationLinux;
};
