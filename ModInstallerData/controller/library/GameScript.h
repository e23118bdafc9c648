#pragma once

#include "ModInstallerDataCore/game/GameFolder.h"
#include "ModInstallerDataCore/packages/model/Package.h"

/// The one script that a game's script loader runs, "script.lua". Whatever fails throws.
class GameScript
{
public:
    /// A script is read whole, and a real one has some hundred KiB at most.
    static constexpr qint64 LargestScript = 16 << 20;

    explicit GameScript(GameFolder game) : game(std::move(game)) {}

    /// The package's first script that applies, with its option markers filled in; none when none applies. A script
    /// larger than `LargestScript` throws.
    static std::optional<QByteArray> Compose(const Package& package);

    bool IsLoaderInstalled() const;
    /// The old script stays unless the new one is in place.
    void Write(const QByteArray& script) const;

    /// Includes the script packages that know the game's script by its MD5, and excludes the other script packages.
    /// Changes nothing when the game has no script.
    void MarkItsPackages(const PackageList& packages) const;

private:
    QString Path() const;

    GameFolder game;
};
