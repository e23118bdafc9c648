#pragma once

#include <QString>

#include <optional>

struct Edition;

/// The game's savegame folder inside the folder of one launcher user, with a trailing separator.
QString ProfileFolderOfUser(const QString& userFolder, const QString& gameId);

/// What the launcher says of the profile folder.
struct LauncherProfile
{
    /// Empty when the launcher has none for the edition.
    QString Folder;
    /// The search reached a launcher user's folder, so its answer, even an empty one, is worth saving.
    bool Save = true;
};

/// The profile folder of the launcher's first user. No result when there is no launcher or no user to ask.
std::optional<LauncherProfile> FindLauncherProfileFolder(const Edition& edition);

/// The profile folder that a settings file names. Throws when the file is none.
QString ReadProfileFolder(const QString& settingsPath);

/// Changes these two values of an existing settings file and keeps everything else.
void WriteSavesSettings(const QString& settingsPath, const QString& profileFolder, const QString& lastSnapshot);
