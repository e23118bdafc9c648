/*
 * Lays out a Wine prefix beside the sample games, with the registry, drive links and Steam files
 * through which a game's folder can be found, and fills a profile with savegames. The games are
 * not copied: drive G and the links in the Steam library lead back to the folder of games.
 * `MakePrefix` and `MakeSavegames` can run in either order, as they share nothing but the paths,
 * and what exists is kept.
 */
#include "ModInstallerDataCore/game/Edition.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/Paths.h"
#include "tools/samples/SampleFiles.h"
#include "tools/samples/SampleGame.h"

#include <filesystem>

namespace SampleGames
{
namespace
{
// Below drive C. Drive G is the folder of games.
const QString LauncherFolder = QStringLiteral("Program Files (x86)/Corvane/Covlink/");
const QString SteamFolder = QStringLiteral("Program Files (x86)/Steam");
const QString SteamLibrary = QStringLiteral("SteamLibrary");
const QString LauncherAccount = QStringLiteral("5f0c2a1e-7b34-4d69-a8e2-91c6d03b74f5");

QString PrefixOf(const QString& gamesFolder)
{
    return AsFolder(gamesFolder) + "prefix";
}

QString LauncherId(const Edition& edition)
{
    // An edition without a fixed id gets 400 plus its enum value. The registry keys and the
    // savegame folder both take the id from here, so that they agree.
    return edition.FixedGameId.isEmpty() ? QString::number(400 + static_cast<int>(edition.Game)) : edition.FixedGameId;
}

/// A folder on drive C as the registry and Steam's files quote it.
QString Quoted(QString folder)
{
    // Each slash becomes two backslashes, since a single one would start an escape: `A/B` gives
    // `"C:\\A\\B"`, quotes included.
    return R"("C:\\)" + folder.replace('/', R"(\\)") + '"';
}

void MakeLink(const QString& path, const QString& target)
{
    Platform::CreateFolder(Platform::FolderOf(path));
    const std::filesystem::path link = path.toStdString();
    // `exists` follows a link and is false while its target is missing. `is_symlink` catches such
    // a link, on which creating it again would throw.
    if (!is_symlink(link) && !exists(link))
        create_directory_symlink(target.toStdString(), link);
}

QByteArray Registry()
{
    QString text = "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win64\n";
    const auto addKey = [&text](QString key, const QString& values) {
        text += "\n[Software\\\\Wow6432Node\\\\" + key.replace('/', R"(\\)") + "] 1711807200\n#time=1da82aa8f3e5000\n" +
                values + '\n';
    };
    addKey("Corvane/Launcher", "\"InstallDir\"=" + Quoted(LauncherFolder) + "\n\"Version\"=dword:0000008f");
    // Editions with a fixed id get no entry, so the launcher's keys don't lead to them.
    for (const Edition& edition : Edition::All())
        if (edition.FixedGameId.isEmpty())
            addKey("Corvane/Launcher/Installs/" + LauncherId(edition),
                   "\"InstallDir\"=\"G:/" + edition.Code + "/\"\n\"Language\"=\"en-US\"");
    addKey("Valve/Steam", "\"InstallPath\"=" + Quoted(SteamFolder));
    return text.toUtf8();
}

void MakeSteamLibrary(const QString& driveC)
{
    const QString block = "\t\"%1\"\n\t{\n\t\t\"path\"\t\t%2\n\t\t\"label\"\t\t\"\"\n\t}\n";
    const QString libraries = block.arg("0", Quoted(SteamFolder)) + block.arg("1", Quoted(SteamLibrary));
    WriteNewFile(driveC + SteamFolder + "/steamapps/libraryfolders.vdf",
                 "\"libraryfolders\"\n{\n" + libraries.toUtf8() + "}\n");

    const QString apps = driveC + SteamLibrary + "/steamapps/";
    // The name fills two places, "name" and "installdir", and the link made below must bear the
    // same name.
    const QString manifest = "\"AppState\"\n{\n\t\"appid\"\t\t\"%1\"\n\t\"name\"\t\t\"%2\"\n"
                             "\t\"StateFlags\"\t\t\"4\"\n\t\"installdir\"\t\t\"%2\"\n}\n";
    for (const Edition& edition : Edition::All())
    {
        const QString id = SteamAppId(edition.Game);
        const QString name = "Korvath " + edition.Title;
        WriteNewFile(apps + "appmanifest_" + id + ".acf", manifest.arg(id, name).toUtf8());
        // Counted from the link's own folder: five steps up lead through "steamapps",
        // "SteamLibrary", "drive_c" and "prefix" to the folder of games.
        MakeLink(apps + "common/" + name, "../../../../../" + edition.Code);
    }
}

QStringList SavegameNames(GameType game)
{
    static const QMap<GameType, QStringList> special = {
        {GameType::KV2, {"autosave.sav", "quicksave.sav"}},
        {GameType::KV6,
         {"character0_1.char.save", "character0_2.char.save", "saveSlot0_1.sav.save", "saveSlot0_2.sav.save"}}};
    return special.value(game, {"1.save", "2.save"});
}
} // namespace

QString MakePrefix(const QString& gamesFolder)
{
    QString prefix = PrefixOf(gamesFolder);
    WriteNewFile(prefix + "/system.reg", Registry());
    MakeLink(prefix + "/dosdevices/c:", "../drive_c");
    MakeLink(prefix + "/dosdevices/g:", "../..");
    MakeLink(prefix + "/dosdevices/z:", "/");
    Platform::CreateFolder(prefix + "/drive_c/" + LauncherFolder);
    MakeSteamLibrary(prefix + "/drive_c/");
    return prefix;
}

QString MakeSavegames(GameType game, const QString& gamesFolder)
{
    const Edition& edition = Edition::Of(game);
    QString profile = PrefixOf(gamesFolder) + "/drive_c/" + LauncherFolder + "savegames/" + LauncherAccount + '/' +
                      LauncherId(edition) + '/';
    // Grows before each use: the first savegame has 18432 + 5300 = 23732 bytes, the second 29032.
    qsizetype size = 18 * 1024;
    for (const QString& name : SavegameNames(game))
        WriteNewFile(profile + name, Noise(edition.Code + name, size += 5300));
    return profile;
}
} // namespace SampleGames
