#pragma once

#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/Paths.h"

#include <QByteArray>
#include <QString>

#include <optional>

/// Where the bytes of a package file lie.
struct PackageLoadData
{
    /// A file outside the package folder.
    static PackageLoadData AtPath(const Platform::FilePath& path)
    {
        return {.FileName = path.Shown(), .IsFullPath = true, .FullPathIsNative = path.IsNative()};
    }

    /// The file in the package folder, or the package's own file name inside its modpack.
    QString FileName;
    /// Relative to the program folder: the package folder, or the modpack file.
    QString Directory;

    bool InModpack = false;
    /// The package's window inside the modpack, and the MD5 that the modpack claims for it.
    qint64 Offset = 0;
    qint64 Length = 0;
    QByteArray Md5;

    /// `FileName` is a full path.
    bool IsFullPath = false;
    bool FullPathIsNative = false;

    /// The file (the package's own, or its modpack) as it was when the package was read from it. Once set, every
    /// opening of the package requires the same file, so that what is installed is what the list showed.
    std::optional<Platform::FileIdentity> Identity;

    /// The file to open: the package itself or its modpack. A name in the package folder is that of its file alone.
    Platform::FilePath Path() const;

    bool operator==(const PackageLoadData&) const = default;
};
