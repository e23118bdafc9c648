#pragma once

#include "ModInstallerDataCore/game/GameFolder.h"

/// Looks for an edition's game: first where the Covlink launcher has it, then in Steam's libraries.
class GameFinder
{
public:
    /// Never throws: a fault in the registry or in Steam's files is logged, and ends the search with what it has.
    explicit GameFinder(const Edition& edition);

    /// Of several Steam libraries that hold the game, the last.
    const std::optional<GameFolder>& Found() const { return found; }
    /// The launcher or Steam named a folder, whether the game was there or not.
    bool WasListed() const { return listed; }

    /// The patch archive that goes with an executable, in lower case. For an executable outside a game's "bin" it is
    /// a path that no verification accepts.
    static QString PatchFileOfExecutable(const Edition& edition, const QString& executable);

private:
    void AskLauncher();
    void AskSteam();
    void AskSteamLibrary(const QString& library, const QString& appId);
    void Consider(const QString& root, const QString& source);

    const Edition& edition;
    std::optional<GameFolder> found;
    bool listed = false;
};
