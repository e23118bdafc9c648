#include "ModInstallerDataCore/CoreClass.h"

#include "ModInstallerDataCore/packages/install/InstallRun.h"
#include "ModInstallerDataCore/packages/install/Refusals.h"

QStringList CoreClass::GetDATEditList()
{
    VerifySelectedPackages();
    if (!SelectionValid)
        return {};

    InstallPlan plan(Game, Packages);
    const GameFiles gameFiles = GameFiles::Load();
    const KnownGame* known = gameFiles.Find(GameEdition);
    const auto game = LocatedGame();
    if (game && known)
        plan.LocateEditedFiles(*game, *known);
    QStringList archives = plan.Archives();
    // The install refuses the package that needs them; the verification would blame the game for their absence.
    if (game && known)
        archives.removeIf([&](const QString& archive) { return IsMissingArchive(*game, *known, archive); });
    return archives;
}

PackResult CoreClass::Pack(bool packCredits)
{
    VerifySelectedPackages();
    if (!SelectionValid)
        return PackResult::Conflicts;

    const GameFiles gameFiles = GameFiles::Load();
    const KnownGame* known = gameFiles.Find(GameEdition);
    const auto game = LocatedGame();
    if (!game || !known)
    {
        Logging::Write("Packages weren't installed. There is no supported game to install them into.");
        return PackResult::Failed;
    }

    // Refused before the run, which begins by taking the earlier install out of the game.
    try
    {
        if (RefusedBeforeTheRun(InstallPlan(Game, Packages), *game, *known, ThreadsPacking, Replacer))
            return PackResult::ReplaceError;
    }
    catch (const std::exception&)
    {
        // A package file that cannot be read; the game is as it was.
        Logging::WriteCaught("Packages weren't installed.");
        return PackResult::Failed;
    }

    return RunInstall({.Game = *game,
                       .Known = *known,
                       .Packages = Packages,
                       .WriteCredits = packCredits,
                       .Languages = LanguageList,
                       .Workers = ThreadsPacking,
                       .Cancelled = UserCancelled,
                       .Replacer = Replacer});
}

void CoreClass::InstalledPackagesOps(RecordOp op) const
{
    const auto game = LocatedGame();
    if (game && op == RecordOp::Write)
        Records::WriteInstalledPackages(*game, DescribeInstalled(Packages));
    else if (game)
        Records::DeleteInstalledPackages(*game);
}
