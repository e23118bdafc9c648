#pragma once

#include "ModInstallerDataCore/packages/install/InstallPlan.h"
#include "ModInstallerDataCore/platform/Error.h"

/// Ends an install run for a fault of one package, which the user is told of by the package's name.
class PackageRefused : public Error
{
public:
    PackageRefused(const Package& owner, QString file, ReplacerEngine::Problem kind, const QString& reason)
        : Error(reason), Owner(owner), File(std::move(file)), Kind(kind)
    {
    }

    const Package& Owner;
    /// What the message names beside the package.
    QString File;
    ReplacerEngine::Problem Kind;
};

/// The file that a package's bytes come from, as the user sees it in the package folder.
QString PackageFileShown(const PackageLoadData& loadData);

/// Looks for what refuses a package before the install run begins, which takes the earlier install out of the game:
/// a package that writes to an archive that the game lacks or over a folder, a package file that is not the one
/// that the list read, or a modpack member without its checksum. The first one found is reported to `replacer`.
/// True when there is one. Throws when a package file cannot be read.
bool RefusedBeforeTheRun(const InstallPlan& plan, const GameFolder& game, const KnownGame& known, int workers,
                         ReplacerEngine& replacer);
