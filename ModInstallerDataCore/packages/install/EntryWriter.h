#pragma once

#include "ModInstallerDataCore/game/ArchiveUpdate.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/SafeReplace.h"

#include <list>

class Package;

/// A file of a package larger than an archive's index can describe (`ArchiveUpdate::LargestFile`); a package's external
/// files are held to the same. When the container says so, this comes before any byte of the file is written.
class FileTooLarge : public FormatError
{
public:
    explicit FileTooLarge(const QString& target);

    /// As the package names it.
    QString Target;
};

/// Every place that one entry of a container goes to.
struct EntryTargets
{
    /// The bytes are written to an archive once, however many game paths lead to them.
    struct InArchive
    {
        ArchiveUpdate* Archive;
        QStringList GamePaths;
        qint64 Offset = 0;
    };

    void AddGamePath(ArchiveUpdate& archive, const QString& gamePath);

    /// Throws `FileTooLarge` unless a file of this size may be written.
    void RequireFits(qint64 size) const;
    /// Sets room aside in every archive for an entry whose final size is known.
    void Reserve(qint64 size);

    /// The first target, as the package names it.
    QString Name;
    std::vector<InArchive> Archives;
    QStringList ExternalPaths;
    std::optional<qint64> ReservedSize;
};

/// Writes one entry to its targets block by block. Without reserved room it grows at the end of its archives, where
/// nothing else may then be added until `Finish`.
class EntryWriter
{
public:
    explicit EntryWriter(EntryTargets entryTargets);

    void Write(QByteArrayView block);
    void Finish();

private:
    EntryTargets targets;
    std::list<Platform::FileReplacement> externalFiles;
    qint64 written = 0;
};
