#pragma once

#include "ModInstallerDataCore/packages/model/Package.h"

/// Which packages are included, and with which option values.
namespace Selection
{
/// One included package as a preset or a record stores it.
struct Choice
{
    QString FileName;
    /// Tells the named packages of one file apart; may be empty.
    QString PackageName;
    /// Option ID and selected index.
    std::vector<std::pair<QString, int>> Options;
};

/// Makes unnamed children follow their parents, and works out every `SelectState` and `DependencyMissing`.
/// A child's trouble also shows on its parent, the one that the user sees. True when the selection can be installed.
bool Verify(const PackageList& packages);

/// Includes the chosen packages and no others. Returns the file names that match no package.
/// A choice that does not tell the named packages of a file apart includes them all; a second choice of that file then
/// sets the options of its second package, and so on.
QStringList Replace(const PackageList& packages, const std::vector<Choice>& choices);
} // namespace Selection
