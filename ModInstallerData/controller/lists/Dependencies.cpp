#include "ModInstallerData/controller/lists/Dependencies.h"

#include "ModInstallerData/controller/descriptions/BbCodeProcessor.h"
#include "ModInstallerData/controller/texts/Languages.h"
#include "ModInstallerDataCore/formats/ShownText.h"

#include <algorithm>

namespace
{
/// By lower-case file name, as the engine finds a dependency whatever its case.
using PackageNames = QHash<QString, QString>;

QString Joiner(DependencyAction action)
{
    if (action == DependencyAction::And)
        return Languages::GetString(Text::DependencyAnd);
    return action == DependencyAction::Or ? Languages::GetString(Text::DependencyOr) : QString();
}

/// The names of the packages that it lists, as BBCode: a name is another package's, and shown as it stands. A list
/// may name the same package thousands of times, so the name ends once it is longer than any other.
QString ComposeName(const PackageDependency& dependency, const PackageNames& names)
{
    const QString joiner = " [b]" + Joiner(dependency.Action) + "[/b] ";
    QString composed;
    for (const QString& fileName : dependency.Packages)
    {
        const QString name = names.value(fileName.toLower());
        if (name.isEmpty())
            continue;
        if (composed.size() > ShownText::LongestName)
            return composed + "...";
        composed += (composed.isEmpty() ? QString() : joiner) + BbCodeProcessor::Escape(name);
    }
    return composed;
}
} // namespace

void BuildPackagesDependencies(const PackageList& packages)
{
    PackageNames names;
    for (const auto& package : packages)
    {
        const QString key = package->LoadData.FileName.toLower();
        if (package->IsNamed() && !names.contains(key))
            names.insert(key, package->Name);
    }

    for (const auto& package : packages)
    {
        if (!package->Dependencies)
            continue;
        for (PackageDependency& dependency : *package->Dependencies)
        {
            if (!dependency.Name)
                dependency.Name = ComposeName(dependency, names);
            if (dependency.Action == DependencyAction::Optional)
                dependency.Name->prepend("[b]" + Languages::GetString(Text::DependencyOptional) + ":[/b] ");
        }
    }
}

void IncludeDependencies(const PackageList& packages, const QString& link)
{
    for (const QString& group : link.section(';', 1, 1).split(',', Qt::SkipEmptyParts))
    {
        const QStringList fileNames = group.split('*');
        PackageList candidates;
        std::ranges::copy_if(packages, std::back_inserter(candidates), [&](const auto& package) {
            return package->IsNamed() && fileNames.contains(package->LoadData.FileName, Qt::CaseInsensitive);
        });
        if (!candidates.empty() && std::ranges::none_of(candidates, &Package::Include))
            candidates.front()->SetIncluded(true);
    }
}
