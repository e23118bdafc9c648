#pragma once

#include "ModInstallerDataCore/platform/Paths.h"

#include <QString>

struct Edition;

/// A file that the user offers for the package folder.
struct IncomingFile
{
    enum class Verdict
    {
        Package,
        Modpack,
        // The reasons to refuse it.
        Invalid,
        PartOfModpack,
        ModpackForOtherGame,
        /// Under its file name the package list would never read it.
        MisnamedModpack
    };

    /// Changes nothing and never throws. The reason for a refusal goes to the log.
    static IncomingFile Examine(const Platform::FilePath& path, const Edition& edition);

    /// Whether the name ends like a package file's: in lower case, but with or without a dot.
    static bool HasPackageEnding(const QString& name);

    Verdict Finding = Verdict::Invalid;
    /// As spelled on disk, which a path from the command line is not.
    QString FileName;
    /// Of the package or the modpack.
    QString Name;
};
