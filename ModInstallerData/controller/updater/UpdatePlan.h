#pragma once

#include <QStringList>

/// What the update server's manifests find outdated in the program folder.
struct UpdatePlan
{
    /// Adds the outdated files of one manifest. Throws `FormatError` for a malformed one, and for any name in it that
    /// leads out of the program folder.
    void AddManifest(const QString& manifest);

    /// Relative to the program folder, with "\" between the components.
    QStringList OutdatedFiles;
    /// The archives that provide them.
    QStringList Archives;
    /// For the change log.
    QStringList ModIds;
};

/// True when the file needs no update. The user may have left out an optional file, or a whole folder.
bool UpdaterVerifyFile(const QString& path, const QString& expectedMd5, bool optional);
