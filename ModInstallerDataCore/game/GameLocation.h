#pragma once

#include "ModInstallerDataCore/game/Edition.h"

enum class LaunchLocation
{
    Fine,
    TempFolder,
    GameFolder
};

/// Whether the program lies where it must not run. Logs the reason; the caller tells the user and ends the process.
LaunchLocation CheckLaunchLocation(const Edition& edition, const QString& programFolder);

/// The launcher's registry key that has one sub-key per installed game, named by its id.
inline const QString LauncherInstallsKey = QStringLiteral("Software\\Wow6432Node\\Corvane\\Launcher\\Installs\\");

/// The id under which the launcher lists the edition; "bad" when it does not.
QString FindLauncherGameId(const Edition& edition);
