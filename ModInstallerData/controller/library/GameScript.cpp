/*
 * Turns a script package into the bytes of the game's script, writes them, and later recognises
 * the packages that list the installed script. Composing needs no game folder and touches only the
 * package. Writing and recognising share one path, built from the game's root, its script folder
 * and a fixed file name.
 */
#include "ModInstallerData/controller/library/GameScript.h"

#include "ModInstallerDataCore/formats/Md5.h"
#include "ModInstallerDataCore/game/Records.h"
#include "ModInstallerDataCore/packages/containers/PackageArchive.h"
#include "ModInstallerDataCore/packages/model/OptionMarkers.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/SafeReplace.h"

#include <algorithm>

namespace
{
// Only the archive's names are lowered, so `source` must already be in lower case. "Script.lua"
// beside "script.lua" counts as 2 and throws, rather than one being picked silently. The result
// refers into `archive`, which must outlive it.
const PackageArchiveEntry& OnlyEntry(const PackageArchive& archive, const QString& source)
{
    const auto isSource = [&](const PackageArchiveEntry& entry) { return entry.Name.toLower() == source; };
    const auto count = std::ranges::count_if(archive.Entries(), isSource);
    if (count > 1)
        throw FormatError("The package has several files named " + source);
    return count == 1 ? *std::ranges::find_if(archive.Entries(), isSource) : archive.Required(source);
}
} // namespace

std::optional<QByteArray> GameScript::Compose(const Package& package)
{
    if (package.ScriptFiles.empty())
        throw FormatError("The package lists no script");
    const auto script =
        std::ranges::find_if(package.ScriptFiles, [&](const auto& each) { return package.Applies(each); });
    if (script == package.ScriptFiles.end())
        return std::nullopt;
    const auto archive = PackageArchive::LoadArchive(package.LoadData);
    return OptionMarkers(package).FillScript(OnlyEntry(*archive, script->Source).Read(LargestScript));
}

bool GameScript::IsLoaderInstalled() const
{
    const auto installed = Records::ReadInstalledPackagesAt(game.Root() + Records::InstalledName);
    // A game without a record of installed packages counts as having no loader.
    return installed && std::ranges::count(*installed, QString("Script Loader.k3"), &InstalledPackage::FileName) > 0;
}

void GameScript::Write(const QByteArray& script) const
{
    Platform::ReplaceFile(Path(), script);
}

void GameScript::MarkItsPackages(const PackageList& packages) const
{
    if (!Platform::FileExists(Path()))
        return;
    // The hash covers the whole installed file, so a script edited by hand no longer matches the
    // hash it had before.
    const QString hash = Md5::Text(Md5::OfFile(Path()));
    for (const auto& package : packages)
    {
        if (package->IsScriptPackage)
            package->SetIncluded(
                std::ranges::any_of(package->ScriptFiles, [&](const auto& each) { return each.Hash.contains(hash); }));
    }
}

QString GameScript::Path() const
{
    return game.Root() + game.Game().ScriptFolder + "script.lua";
}
