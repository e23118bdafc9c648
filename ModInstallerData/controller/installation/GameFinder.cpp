/*
 * Searches the registry and Steam's files for the folder of an edition's game. The constructor
 * runs the whole search: AskLauncher first, then AskSteam if nothing was found, which goes through
 * the libraries one by one. Both hand the folders they come across to Consider, which sets
 * `listed` and, if the game is there, `found`.
 */
#include "ModInstallerData/controller/installation/GameFinder.h"

#include "ModInstallerDataCore/formats/Logging.h"
#include "ModInstallerDataCore/game/AcfReader.h"
#include "ModInstallerDataCore/game/GameFiles.h"
#include "ModInstallerDataCore/game/GameLocation.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/Paths.h"
#include "ModInstallerDataCore/platform/Registry.h"

// The edition is kept as a reference and has to outlive the finder.
GameFinder::GameFinder(const Edition& edition) : edition(edition)
{
    try
    {
        AskLauncher();
        if (!found)
            AskSteam();
    }
    catch (const std::exception&)
    {
        Logging::WriteCaught();
    }
}

void GameFinder::AskLauncher()
{
    Logging::Write("Trying to find the game via Covlink registry keys...");
    const QString key = LauncherInstallsKey + FindLauncherGameId(edition);
    if (std::optional<QString> root = Platform::Registry::LocalMachine().Value(key, "InstallDir"))
        Consider(root->replace('/', '\\'), "Covlink");
}

void GameFinder::AskSteam()
{
    Logging::Write("Trying to find the game via Steam registry keys...");
    const std::optional<QString> steam = Platform::SteamInstallPath(Platform::Registry::LocalMachine());
    const GameFiles knownFiles = GameFiles::Load();
    const KnownGame* known = knownFiles.Find(edition);
    if (!steam || !known)
        return;

    const ACF_Struct file = AcfReader(*steam + R"(\steamapps\libraryfolders.vdf)").ACFFileToStruct();
    const ACF_Struct& libraries = file.Block("libraryfolders");
    // The blocks are looked up by their number as a name: with two of them, "0" and "1". The loop
    // does not stop at a hit.
    for (std::size_t number = 0; number < libraries.SubACF.size(); ++number)
        AskSteamLibrary(libraries.Block(QString::number(number)).Item("path"), known->SteamAppId);
}

void GameFinder::AskSteamLibrary(const QString& library, const QString& appId)
{
    // Turns doubled backslashes into single ones: a library given as E:\\Lib becomes
    // E:\Lib\steamapps\.
    const QString apps = QString(library + R"(\steamapps\)").replace(R"(\\)", R"(\)");
    const QString manifest = apps + "appmanifest_" + appId + ".acf";
    if (!Platform::FileExists(manifest))
        return;
    const ACF_Struct app = AcfReader(manifest).ACFFileToStruct();
    Consider(Platform::JoinOutsideName(apps + "common\\", app.Block("AppState").Item("installdir")), "Steam");
}

void GameFinder::Consider(const QString& root, const QString& source)
{
    // Set before the check, so that a folder without the game still counts as listed.
    listed = true;
    const GameFolder game(edition, root);
    if (Platform::FileExists(game.PatchFile()) || (edition.PatchIsOptional && Platform::FileExists(game.Executable())))
    {
        found = game;
        Logging::Write("Got game path from " + source + " registry key.");
    }
}

QString GameFinder::PatchFileOfExecutable(const Edition& edition, const QString& executable)
{
    const QString ending = edition.RelativeExe();
    // The separator is part of the comparison but is not chopped off. If the ending is
    // bin\game.exe, D:\Game\bin\game.exe loses 12 characters and leaves the root D:\Game\.
    // Replacing the slashes in a copy keeps the length, so the count fits the original too.
    const bool liesInGame = QString(executable).replace('/', '\\').endsWith('\\' + ending, Qt::CaseInsensitive);
    return (liesInGame ? GameFolder(edition, executable.chopped(ending.size())).PatchFile() : executable).toLower();
}
