/*
 * Checks where the program was started from, and finds the launcher's id for an edition by probing
 * the listed install folders for its executable.
 */
#include "ModInstallerDataCore/game/GameLocation.h"

#include "ModInstallerDataCore/formats/Logging.h"
#include "ModInstallerDataCore/game/GameFolder.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/Registry.h"

LaunchLocation CheckLaunchLocation(const Edition& edition, const QString& programFolder)
{
    // Whole components are compared, already in lower case: "C:\Temp\MI" is caught,
    // "C:\Templates\MI" is not.
    const QStringList folders = ComparableName(programFolder).split('\\');
    if (folders.contains("temp") || folders.contains("tmp"))
    {
        Logging::Write("Mod Installer is in temp directory. Exiting.");
        return LaunchLocation::TempFolder;
    }

    const GameFolder here(edition, programFolder);
    // The three names cover a start from the game's root, from its "bin" and from its data folder,
    // in that order.
    for (const QString& name : {edition.RelativeExe(), edition.GameExe, edition.PatchIndexName()})
    {
        if (Platform::FileExists(here.File(name)))
        {
            Logging::Write("Mod Installer is in game directory. Exiting.");
            return LaunchLocation::GameFolder;
        }
    }
    return LaunchLocation::Fine;
}

QString FindLauncherGameId(const Edition& edition)
{
    if (!edition.FixedGameId.isEmpty())
        return edition.FixedGameId;

    const auto registry = Platform::Registry::LocalMachine();
    // The key is opened without its trailing separator, which is needed again below to append the
    // id.
    for (const QString& id : registry.SubKeys(LauncherInstallsKey.chopped(1)))
    {
        const auto root = registry.Value(LauncherInstallsKey + id, "InstallDir");
        // The executable's name differs between editions, so its presence tells which game an id
        // belongs to and also skips entries whose files are gone.
        if (root && Platform::FileExists(GameFolder(edition, *root).Executable()))
            return id;
    }
    return "bad";
}
