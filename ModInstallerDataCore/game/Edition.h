#pragma once

#include "ModInstallerDataCore/formats/GameType.h"

#include <QStringList>

#include <span>

/// What the engine knows about one game of the series.
struct Edition
{
    /// In the order of their numbers.
    static std::span<const Edition> All();
    /// Null when there is no such edition. The case of a code does not count.
    static const Edition* Find(GameType game);
    static const Edition* Find(const QString& code);
    /// Throws when there is no such edition.
    static const Edition& Of(GameType game);

    GameType Game;
    /// "KVGT"
    QString Code;
    /// "Grey Tide"
    QString Title;
    /// The executable's file name in the game's "bin".
    QString GameExe;
    /// The patch archive, without its ending.
    QString PatchName;
    quint32 IndexVersion;
    /// An archive that the game would prefer to the patch archive, so that an install sets it aside. Mostly empty.
    QString SecondPatchName = {};
    /// The game ships without a patch archive; the verification creates an empty one.
    bool PatchIsOptional = false;
    /// Takes the place of the launcher's game id for a game that the launcher does not know.
    QString FixedGameId = {};
    QStringList LaunchArguments = {};
    /// Where the script loader looks for its script, relative to the root.
    QString ScriptFolder = {};

    QString SettingsName() const { return "Settings" + Code; }
    QString PackagesFolder() const { return "ModifiedFiles" + Code; }
    QString SavesArchiveName() const { return "ModInstallerSaves" + Code + ".bin"; }
    QString AssetFolder() const { return Code + "MI"; }
    QString WindowTitle() const { return "Korvath " + Title + " Mod Installer"; }
    QString MutexName() const { return Code + "ModInstallerInstance"; }

    // Relative to the game's root folder.
    static inline const QString BinFolder = QStringLiteral("bin\\");
    static inline const QString DataFolder = QStringLiteral("data_win32\\");
    QString RelativeExe() const { return BinFolder + GameExe; }
    QString RelativePatch() const { return DataFolder + PatchIndexName(); }

    /// Relative to the data folder, like every archive name.
    QString PatchIndexName() const { return PatchName + ".fat"; }
};
