/*
 * Finds the game's savegame folder through the launcher's registry entry, and reads or writes the
 * folder stored in a settings file. The search goes from the install folder to "savegames", then
 * to the first user listed there and to the game's ID within it. Where it stops decides whether
 * the caller gets no result, an empty answer or a folder.
 */
#include "ModInstallerData/editors/savegames/ProfileFolder.h"

#include "ModInstallerData/controller/settings/SettingsFile.h"
#include "ModInstallerDataCore/formats/Logging.h"
#include "ModInstallerDataCore/formats/MIXDocument.h"
#include "ModInstallerDataCore/game/GameLocation.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/Paths.h"
#include "ModInstallerDataCore/platform/Registry.h"

namespace
{
// Reuses an existing element, so that the key does not appear twice, and removes its children so
// that only the text remains.
void SetValue(MIXElement& settings, const QString& key, const QString& value)
{
    MIXElement& element = settings.Element(key) ? *settings.Element(key) : settings.Add(key);
    element.ClearAllMIXElemets();
    element.Value = value;
}
} // namespace

QString ProfileFolderOfUser(const QString& userFolder, const QString& gameId)
{
    return userFolder + '\\' + gameId + '\\';
}

std::optional<LauncherProfile> FindLauncherProfileFolder(const Edition& edition)
{
    Logging::Write("Trying to find the profile path via Covlink registry keys...");
    const std::optional<QString> launcher =
        Platform::Registry::LocalMachine().Value("Software\\Wow6432Node\\Corvane\\Launcher", "InstallDir");
    if (!launcher)
        return std::nullopt;

    const QString savegames = Platform::JoinOutsideName(*launcher, "savegames").replace('/', '\\') + '\\';
    // Without this folder no user was reached, so the empty answer is marked as not worth saving.
    if (!Platform::FolderExists(savegames))
        return LauncherProfile{.Save = false};
    // The profile folder is kept as a stored path, which cannot name a folder whose name holds a "\".
    QStringList users = Platform::ListFolders(Platform::DiskPath(savegames));
    users.removeIf([](const QString& user) { return user.contains('\\'); });
    if (users.isEmpty())
        return std::nullopt;

    const QString gameId = FindLauncherGameId(edition);
    // `savegames` already ends in a separator. Only the first user is tried, even if another one
    // has a folder for this game.
    const QString folder = ProfileFolderOfUser(savegames + users.first(), gameId);
    // A user was reached here, so the empty answer keeps `Save` true, unlike the one for a missing
    // "savegames" folder.
    if (gameId == "bad" || !Platform::FolderExists(folder))
        return LauncherProfile{};
    Logging::Write("Got profile path from Covlink registry key.");
    return LauncherProfile{.Folder = folder};
}

QString ReadProfileFolder(const QString& settingsPath)
{
    return SettingsFile::Load(settingsPath).RequiredRoot("Settings").RequiredElement("ProfileLocation").Value;
}

void WriteSavesSettings(const QString& settingsPath, const QString& profileFolder, const QString& lastSnapshot)
{
    MIXDocument settings = SettingsFile::Load(settingsPath);
    // Throws for a file with another root before anything is changed or written.
    settings.RequiredRoot("Settings");
    SetValue(settings.Root, "ProfileLocation", profileFolder);
    SetValue(settings.Root, "LastSelectedSaveSlot", lastSnapshot);
    settings.Save(settingsPath);
    Logging::Write("Saved only Saves settings.");
}
