#pragma once

#include "ModInstallerData/controller/lists/Category.h"
#include "ModInstallerData/controller/lists/ListButton.h"
#include "ModInstallerDataCore/packages/model/Package.h"

/// Turns packages and categories into the entries of the package list.
namespace ListBuilder
{
/// Begins the `ButtonID` of a category's header; the category's index follows.
inline const QString CategoryPrefix = QStringLiteral("category-");
/// A shorter search text filters nothing.
constexpr qsizetype ShortestSearch = 3;

/// The conflicts come before the search, and the search before the categories.
struct View
{
    bool Conflicts = false;
    /// Matches names; with a "*" at its end, descriptions too.
    QString SearchText;
    /// The script packages in place of the others.
    bool Scripts = false;
    bool DebugMarkers = false;
};

/// Also sets the `ListRow` of every package.
std::vector<ListButton> Build(const PackageList& packages, const std::vector<Category>& categories, const View& view);

ListButton::State StateOf(const Package& package);
} // namespace ListBuilder
