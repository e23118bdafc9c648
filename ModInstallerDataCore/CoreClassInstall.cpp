#include "ModInstallerDataCore/CoreClass.h"

#include "ModInstallerDataCore/packages/install/InstallRun.h"

QStringList CoreClass::GetDATEditList()
{
    VerifySelectedPackages();
    if (!SelectionValid)
        return {};

    InstallPlan plan(Game, Packages);
    const GameFiles gameFiles = GameFiles::Load();
    const KnownGame* known = gameFiles.Find(GameEdition);
    if (const auto game = LocatedGame(); game && known)
        plan.LocateEditedFiles(*game, *known);
    return plan.Archives();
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
