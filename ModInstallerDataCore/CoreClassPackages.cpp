/*
 * Fills `Packages` from the package folder or changes its selection from a preset, and keeps
 * `SelectionValid` in step with it. Loading and preset import both end in
 * `VerifySelectedPackages`; other code that changes the selection has to call it as well, or the
 * flag describes the old one.
 */
#include "ModInstallerDataCore/CoreClass.h"

#include "ModInstallerDataCore/packages/loading/PackageFolder.h"
#include "ModInstallerDataCore/packages/selection/Preset.h"

namespace
{
void AppendNames(QString& list, const QStringList& names)
{
    // Adds to what the list already holds: "a" with the names "b" and "c" becomes "a, b, c".
    for (const QString& name : names)
        list += list.isEmpty() ? name : ", " + name;
}
} // namespace

void CoreClass::LoadPackagesC()
{
    PackageFolder::Contents contents = PackageFolder::Load(GameEdition, ThreadsPackages);
    AppendNames(ErrorPackages, contents.Damaged);
    AppendNames(DifferentGamePackages, contents.ForOtherGame);
    AppendNames(ParentDirPackages, contents.OutsideTheirModPack);

    for (const auto& package : contents.Packages)
    {
        const QString& fileName = package->LoadData.FileName;
        package->Include = SavedIncludes.isEmpty() ? package->DefaultInclude : SavedIncludes.value(fileName);
        // A package without saved indexes gets an empty hash here and keeps the options it was
        // loaded with.
        const QHash<QString, int> indexes = SavedOptionIndexes.value(fileName);
        for (auto saved = indexes.begin(); saved != indexes.end(); ++saved)
            package->SelectOption(saved.key(), saved.value());
    }
    // Moved only once the loop is done with it, and before the verification, which reads
    // `Packages`.
    Packages = std::move(contents.Packages);
    VerifySelectedPackages();
}

ModPackInfo CoreClass::ParseModPack(const Platform::FilePath& path)
{
    return ModPack::ReadInfo(path);
}

void CoreClass::VerifySelectedPackages()
{
    SelectionValid = Selection::Verify(Packages);
}

QString CoreClass::PresetImportRead(const MIXElement& root)
{
    const QStringList notLoaded = Selection::Replace(Packages, Preset::ReadChoices(root));
    VerifySelectedPackages();
    return notLoaded.join(", ");
}
