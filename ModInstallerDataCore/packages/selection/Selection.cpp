/*
 * Applies stored choices to the package list and checks whether the resulting selection is
 * consistent. `Replace` turns on only named packages, so `Verify` should follow it to bring their
 * children along and work out the states. File names are compared in lower case throughout.
 */
#include "ModInstallerDataCore/packages/selection/Selection.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <span>

namespace Selection
{
namespace
{
/// A named package and its children are one member of a group.
const Package* NamedPackageOf(const Package& package)
{
    return package.Parent ? package.Parent.get() : &package;
}

bool IsMet(const PackageDependency& dependency, const QSet<QString>& includedFiles)
{
    const auto isIncluded = [&](const QString& fileName) { return includedFiles.contains(fileName.toLower()); };
    if (dependency.Action == DependencyAction::And)
        return std::ranges::all_of(dependency.Packages, isIncluded);
    // An empty list has to be tested here because `any_of` is false for it, whereas `all_of` above
    // is true. The other actions never block.
    if (dependency.Action == DependencyAction::Or)
        return dependency.Packages.isEmpty() || std::ranges::any_of(dependency.Packages, isIncluded);
    return true;
}

bool MissesDependency(const Package& package, const QSet<QString>& includedFiles)
{
    // A dependency that the package's options rule out is not checked.
    return package.Dependencies && std::ranges::any_of(*package.Dependencies, [&](const auto& dependency) {
               return dependency.IsAllowedByOption(package) && !IsMet(dependency, includedFiles);
           });
}
} // namespace

bool Verify(const PackageList& packages)
{
    QSet<QString> includedFiles;
    QHash<QString, QSet<const Package*>> groups;
    for (const auto& package : packages)
    {
        package->SetIncluded(NamedPackageOf(*package)->Include);
        if (!package->Include)
            continue;
        includedFiles.insert(package->LoadData.FileName.toLower());
        // The set holds named packages, so a parent and two children in the same group count once
        // and do not conflict with each other.
        for (const QString& group : std::as_const(package->OnlyOne))
            groups[group].insert(NamedPackageOf(*package));
    }

    QSet<const Package*> inConflict;
    for (const QSet<const Package*>& members : std::as_const(groups))
    {
        if (members.size() > 1)
            inConflict.unite(members);
    }
    // This takes a second pass, since a package may depend on one that comes later in the list.
    QSet<const Package*> missingDependency;
    for (const auto& package : packages)
    {
        if (package->Include && MissesDependency(*package, includedFiles))
            missingDependency.insert(NamedPackageOf(*package));
    }

    // Trouble found on any member is shown on the named package and all its children.
    for (const auto& package : packages)
    {
        package->DependencyMissing = missingDependency.contains(NamedPackageOf(*package));
        if (package->DependencyMissing || inConflict.contains(NamedPackageOf(*package)))
            package->SelectState = PackageState::InConflict;
    }
    return inConflict.isEmpty() && missingDependency.isEmpty();
}

QStringList Replace(const PackageList& packages, const std::vector<Choice>& choices)
{
    QHash<QString, std::vector<Package*>> namedByFile;
    for (const auto& package : packages)
    {
        package->SetIncluded(false);
        if (package->IsNamed())
            namedByFile[package->LoadData.FileName.toLower()].push_back(package.get());
    }

    QStringList notLoaded;
    QHash<QString, size_t> earlierChoices;
    for (const Choice& choice : choices)
    {
        const QString file = choice.FileName.toLower();
        // The span must not outlive this round: the next lookup may insert into the hash and move
        // its vectors.
        std::span<Package* const> meant = namedByFile[file];
        // With packages A and B in one file and three choices without a name, the first choice
        // includes both, the second sets only B, and the third sets B again, as the start is
        // capped at the last package.
        const size_t earlier = earlierChoices[file]++;
        if (meant.empty())
            notLoaded << choice.FileName;
        else if (const auto named = std::ranges::find(meant, choice.PackageName, &Package::Name); named != meant.end())
            meant = {named, 1};
        else
            meant = meant.subspan(std::min(earlier, meant.size() - 1));

        // When several choices reach the same package, their options are applied in the order of
        // the choices.
        for (Package* package : meant)
        {
            package->SetIncluded(true);
            for (const auto& [id, index] : choice.Options)
                package->SelectOption(id, index);
        }
    }
    return notLoaded;
}
} // namespace Selection
