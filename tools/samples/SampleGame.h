#pragma once

#include "ModInstallerDataCore/formats/GameType.h"

#include <QByteArray>
#include <QMap>
#include <QString>

// Small games to develop and test against. They have the layout of the real ones and take milliseconds to make.
namespace SampleGames
{
// Every edition has its patch archive and these two, relative to the data folder.
inline const QString CommonArchive = QStringLiteral("common.fat");
inline const QString WorldArchive = QStringLiteral("worlds\\installpkg.fat");

// Some of the files that every edition has.
/// A text in the patch archive.
inline const QString SkyFile = QStringLiteral("graphics\\sky.xml");
/// A text in `CommonArchive`.
inline const QString HudFile = QStringLiteral("ui\\hud.xml");
/// A binary object file in the patch archive: the root holds `RuleObject`s, each with a `RuleName` (a string) and a
/// `RuleValue` (a float). Among the names are "CarryWeight", "SprintSeconds" and "FallDamage".
inline const QString RulesFile = QStringLiteral("databases\\generic\\gamerules.ndb");
constexpr quint32 RuleObject = 0x5A1E0001;
constexpr quint32 RuleName = 0x5A1E0002;
constexpr quint32 RuleValue = 0x5A1E0003;
/// The known binary beside the executable, relative to the root. It holds the bytes `IntroCheck` once.
inline const QString EngineLibrary = QStringLiteral("bin\\KorvathEngine.dll");
inline const QString IntroCheck = QStringLiteral("84 C0 74 05 E8");

/// What a game is made of. Start from `StandardContents` and add, change or remove what is needed.
struct GameContents
{
    GameType Game = GameType::Unknown;
    /// Bytes by path relative to the root.
    QMap<QString, QByteArray> Binaries;
    /// Bytes by game path, by index name relative to the data folder. The three methods are used in turn.
    QMap<QString, QMap<QString, QByteArray>> Archives;

    QMap<QString, QByteArray>& PatchArchive();
};

/// The executable is a shell script that runs under the game's process name for $KORVATH_SAMPLE_GAME_SECONDS (8 by
/// default). It first writes its process id, working folder and arguments, a line each, to the file named by
/// $KORVATH_SAMPLE_GAME_REPORT. Every process on the machine sees it run, other tests included.
GameContents StandardContents(GameType game);

/// Where a game lies. Folders end with a separator.
struct GameLocation
{
    /// The edition's game below a folder of games, such as "GAMES/KV5/".
    GameLocation(GameType game, const QString& gamesFolder);

    GameType Game;
    QString Root;
    QString DataFolder;
    QString PatchFile;
    QString Executable;
};

/// Writes the game, unless its root exists, and makes it known in the program folder's "bin/GameFiles.xml", unless
/// the edition is listed there.
GameLocation MakeGame(const GameContents& contents, const QString& gamesFolder, const QString& programFolder);
/// Whether `MakeGame` has nothing left to do.
bool IsMade(GameType game, const QString& gamesFolder, const QString& programFolder);

/// Makes "prefix" in the folder of games, a Wine prefix that leads to all seven roots there, and returns its path.
/// Its Steam library holds them all; the Covlink launcher, which is asked first, knows all but KV2. Files that exist
/// stay as they are.
QString MakePrefix(const QString& gamesFolder);

/// Writes the edition's savegames where the prefix's launcher keeps them, and returns that profile folder.
QString MakeSavegames(GameType game, const QString& gamesFolder);

/// Fills the edition's package folder with mods that show every feature. Files that exist stay as they are.
void MakeSampleMods(GameType game, const QString& programFolder);
} // namespace SampleGames
