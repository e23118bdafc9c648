#pragma once

#include "ModInstallerDataCore/formats/MIXDocument.h"
#include "ModInstallerDataCore/formats/ZipWriter.h"
#include "ModInstallerDataCore/platform/FolderLock.h"

#include <QHash>

/// A savegame archive and its index "saves.xml" for the length of one operation. No other process changes the archive
/// while this object lives, and nothing changes on disk before `Save`.
class OpenedSavesArchive
{
public:
    /// Does nothing when a file of that name exists, whatever it holds.
    static void CreateWhenMissing(const QString& path);

    /// Throws unless the archive has exactly one index, with the right root, within `DocumentLimits`.
    explicit OpenedSavesArchive(const QString& path);

    MIXElement& Index() { return index.Root; }
    /// The one "Save" with this key; throws when there is none or more than one.
    MIXElement& SaveElement(qint64 key);

    /// These throw when no stored file has the ID. The size is the one that the archive states, and `Extract` holds
    /// the file to it.
    qint64 FileSize(const QString& id) const;
    void Extract(const QString& id, const std::function<void(QByteArrayView)>& consume) const;

    /// Returns the new file's ID.
    QString AddFile(QByteArray bytes);
    /// A file that the index still names stays.
    void DropFiles(const QStringList& ids);

    /// Replaces the archive safely. Entries that the index does not name are carried over. Throws, changing nothing,
    /// for an archive that would be beyond the limits that it is read with.
    void Save();

private:
    const ZipEntry& File(const QString& id) const;

    QString path;
    Platform::FolderLock lock;
    ZipReader reader;
    ZipWriter writer;
    MIXDocument index;
    QHash<QString, const ZipEntry*> filesById;
    QStringList takenIds;
    QStringList droppedIds;
    qint64 addedFiles = 0;
};
