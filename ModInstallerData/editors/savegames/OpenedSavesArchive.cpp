/*
 * Opens a savegame archive under a folder lock, checks its index, and gathers changes in memory
 * until `Save` writes a new archive. Reading goes through `reader`; added files go straight into
 * `writer`, while dropped ones are only noted by ID. `Save` then copies the remaining old entries
 * and adds the index last. Callers edit the index themselves, and `DropFiles` relies on what it
 * says at that moment.
 */
#include "ModInstallerData/editors/savegames/OpenedSavesArchive.h"

#include "ModInstallerDataCore/formats/ArchiveLimits.h"
#include "ModInstallerDataCore/formats/DocumentLimits.h"
#include "ModInstallerDataCore/formats/Logging.h"
#include "ModInstallerDataCore/formats/RandomNames.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/Paths.h"

namespace
{
const QString IndexName = QStringLiteral("saves.xml");
const QString RootName = QStringLiteral("ModInstallerSaves");

// Case does not matter, so "Saves.XML" counts as an index too, and an archive holding both
// spellings is refused.
bool IsIndex(const ZipEntry& entry)
{
    return entry.FullName.compare(IndexName, Qt::CaseInsensitive) == 0;
}

/// The reader's messages name the entry; these name the archive too.
template <typename Read>
auto ReadFrom(const QString& path, const Read& read) -> decltype(read())
{
    try
    {
        return read();
    }
    catch (const FormatError& error)
    {
        throw FormatError(path + ": " + QString::fromUtf8(error.what()));
    }
}
} // namespace

void OpenedSavesArchive::CreateWhenMissing(const QString& path)
{
    // Taken before the existence check, so that another process using the same lock cannot create
    // the archive between the check and the save.
    const Platform::FolderLock lock(Platform::FolderOf(path));
    if (Platform::FileExists(path))
        return;

    MIXDocument index;
    index.Root = MIXElement(RootName);
    ZipWriter writer;
    writer.Add(IndexName, index.ToBytes());
    writer.Save(path);
    Logging::Write("Created empty archive for savegames.");
}

// The lock is initialised before the reader, so the archive cannot change between being opened and
// being locked. This depends on the order in which the members are declared.
OpenedSavesArchive::OpenedSavesArchive(const QString& path)
    : path(path), lock(Platform::FolderOf(path)),
      // What the archive states about its entries is checked as it opens.
      reader(ReadFrom(path, [&] { return ZipReader(path); }))
{
    std::vector<const ZipEntry*> indexes;
    for (const ZipEntry& entry : reader.Entries())
    {
        // The index's name is taken as well, so that it is among the names given to `RandomString`
        // for a new file.
        takenIds << entry.FullName;
        if (IsIndex(entry))
            indexes.push_back(&entry);
        else
            filesById.insert(entry.FullName, &entry);
    }
    if (indexes.size() != 1)
        throw FormatError(QString("%1 holds %2 entries named %3.").arg(path).arg(indexes.size()).arg(IndexName));
    // The archive may come from the backup server, so its index is bounded as any document from outside.
    const ZipEntry& indexEntry = *indexes.front();
    const QString indexName = indexEntry.FullName + " in " + path;
    // Checked before reading, so that an index stated to be too large is refused without being
    // unpacked.
    DocumentLimits::CheckStatedSize(indexName, indexEntry.Size);
    QByteArray indexBytes;
    ReadFrom(path, [&] { indexBytes = reader.Read(indexEntry); });
    index = DocumentLimits::Parse(indexName, indexBytes);
    index.RequiredRoot(RootName);
}

MIXElement& OpenedSavesArchive::SaveElement(qint64 key)
{
    std::vector<MIXElement*> saves = index.Root.Elements("Save");
    std::erase_if(saves, [&](const MIXElement* save) {
        bool isNumber = false;
        // The conversion yields 0 for text that is no number, so without `isNumber` a "Save" with
        // a broken index would match key 0. The conversion must stay on the left, because it sets
        // the flag.
        return save->AttributeValue("Index").toLongLong(&isNumber) != key || !isNumber;
    });
    if (saves.size() != 1)
        throw FormatError(QString("%1 holds %2 snapshots with the index %3.").arg(path).arg(saves.size()).arg(key));
    return *saves.front();
}

const ZipEntry& OpenedSavesArchive::File(const QString& id) const
{
    const ZipEntry* entry = filesById.value(id);
    if (!entry)
        throw FormatError(path + " holds no file with the ID " + id + ".");
    return *entry;
}

qint64 OpenedSavesArchive::FileSize(const QString& id) const
{
    return File(id).Size;
}

void OpenedSavesArchive::Extract(const QString& id, const std::function<void(QByteArrayView)>& consume) const
{
    const ZipEntry& file = File(id);
    ReadFrom(path, [&] { reader.Read(file, consume); });
}

// The new file is not entered in `filesById`, so `FileSize` and `Extract` do not find it through
// this object.
QString OpenedSavesArchive::AddFile(QByteArray bytes)
{
    const QString id = ModInstallerDataCore::Helpers::RandomString(takenIds);
    takenIds << id;
    ++addedFiles;
    writer.Add(id, std::move(bytes));
    return id;
}

// Remove the elements from the index before calling this. If "a" and "b" are dropped while an
// element still has "b" as `file1`, only "a" stays on the list. Files added through this object
// are unaffected, as `Save` consults the list only for old entries.
void OpenedSavesArchive::DropFiles(const QStringList& ids)
{
    droppedIds << ids;
    for (const MIXElement* element : index.Root.Descendants())
        for (const char* idAttribute : {"ID", "file1", "file2"})
            droppedIds.removeAll(element->AttributeValue(idAttribute));
}

void OpenedSavesArchive::Save()
{
    // Names are the user's own text, and an index that cannot be read back would hide every snapshot: so would one
    // beyond the limits that the archive is read with.
    const QByteArray indexBytes = index.ToBytes();
    const QString indexName = IndexName + " of " + path;
    DocumentLimits::CheckStatedSize(indexName, indexBytes.size());
    DocumentLimits::Parse(indexName, indexBytes);

    // Counts the added files and the new index first. With 2 added files and 10 old entries, of
    // which one is the index and 3 are dropped, the total is 3 + 6 = 9.
    qint64 entries = addedFiles + 1;
    for (const ZipEntry& entry : reader.Entries())
    {
        if (!IsIndex(entry) && !droppedIds.contains(entry.FullName))
        {
            writer.Copy(reader, entry);
            ++entries;
        }
    }
    // Tested before `writer.Save`, so a refusal leaves the archive on disk as it was.
    if (entries > ArchiveLimits::Entries)
        throw FormatError(QString("%1 would hold %2 entries, more than the %3 that it can be read with")
                              .arg(path)
                              .arg(entries)
                              .arg(ArchiveLimits::Entries));
    writer.Add(IndexName, indexBytes);
    writer.Save(path);
}
