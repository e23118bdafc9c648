#include "ModInstallerData/controller/lists/ListBuilder.h"

#include "ModInstallerData/controller/texts/Languages.h"

#include <QStringMatcher>

namespace
{
using Entries = std::vector<ListButton>;
using Listed = std::vector<Package*>;

void AddPackage(Entries& entries, Package& package, const QString& text)
{
    package.ListRow = static_cast<int>(entries.size());
    entries.push_back({.ButtonContent = text,
                       .ButtonID = QString::number(package.Index),
                       .ButtonState = ListBuilder::StateOf(package)});
}

Entries Conflicts(const Listed& packages)
{
    const QString missing = ' ' + Languages::GetString(Text::DependencyMissingSuffix);
    Entries entries;
    for (Package* package : packages)
    {
        if (package->SelectState == PackageState::InConflict)
            AddPackage(entries, *package, package->DependencyMissing ? package->Name + missing : package->Name);
    }
    return entries;
}

Entries Matches(const Listed& packages, const QString& searchText)
{
    if (searchText.endsWith('/'))
        return {};
    const bool inDescriptions = searchText.endsWith('*');
    const QStringMatcher term(QString(searchText).remove('*').remove('/'), Qt::CaseInsensitive);

    Entries entries;
    for (Package* package : packages)
    {
        if (term.indexIn(package->Name) >= 0 || (inDescriptions && term.indexIn(package->Description) >= 0))
            AddPackage(entries, *package, package->Name);
    }
    return entries;
}

QString WithDebugMarkers(const Package& package)
{
    return package.Name + (package.DefaultInclude ? " - DEFAULT" : "") +
           (package.OnlyOne.isEmpty() ? "" : " - ONLYONE");
}

Entries ByCategory(const Listed& packages, const std::vector<Category>& categories, bool debugMarkers)
{
    Entries entries;
    for (const Category& category : categories)
    {
        Listed members;
        std::ranges::copy_if(packages, std::back_inserter(members), [&](const Package* package) {
            return package->Category == category.ID || package->OwnCategory == category.Name;
        });
        if (members.empty())
            continue;

        entries.push_back({.ButtonContent = category.Name,
                           .ButtonID = ListBuilder::CategoryPrefix + QString::number(category.Index),
                           .ButtonStyle = QStringLiteral("ListButtonHeader"),
                           .ButtonIsCollapsed = category.Collapsed});
        if (category.Collapsed)
            continue;
        for (Package* package : members)
            AddPackage(entries, *package, debugMarkers ? WithDebugMarkers(*package) : package->Name);
    }
    return entries;
}
} // namespace

std::vector<ListButton> ListBuilder::Build(const PackageList& packages, const std::vector<Category>& categories,
                                           const View& view)
{
    Listed listed;
    for (const auto& package : packages)
    {
        package->ListRow = -1;
        if (package->IsNamed() && (view.Conflicts || package->IsScriptPackage == view.Scripts))
            listed.push_back(package.get());
    }

    if (view.Conflicts)
        return Conflicts(listed);
    if (view.SearchText.size() >= ShortestSearch)
        return Matches(listed, view.SearchText);
    return ByCategory(listed, categories, view.DebugMarkers);
}

ListButton::State ListBuilder::StateOf(const Package& package)
{
    return static_cast<ListButton::State>(package.SelectState);
}
