/*
 * The part that all containers share: it picks the container by the kind of the file, keeps the
 * entries with an index by name, and guards every read. A container fills the list through
 * `AddEntry` and delivers contents through `VisitInOrder`. A read starts at an entry, goes through
 * `Visit` to the container, and its blocks come back through the size check in `Visit` before the
 * caller gets them.
 */
#include "ModInstallerDataCore/packages/containers/PackageArchive.h"

#include "ModInstallerDataCore/formats/ArchiveLimits.h"
#include "ModInstallerDataCore/formats/InstallationSettings.h"
#include "ModInstallerDataCore/packages/containers/Containers.h"
#include "ModInstallerDataCore/packages/containers/PackageKind.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Paths.h"

#include <QDir>

#include <algorithm>

namespace
{
// 256 times 1,048,576 bytes, which is 256 MiB.
constexpr qsizetype MaxSizeInMemory = 256 << 20;

QString WithSlashes(QString name)
{
    return name.replace(u'\\', u'/');
}

QString LookupKey(const QString& fullName)
{
    // Names that differ in case, kind of slash or "." parts share a key: "Data\.\Info.XML" becomes
    // "data/info.xml". Storing and finding both have to go through here.
    return QDir::cleanPath(WithSlashes(fullName)).toLower();
}
} // namespace

QByteArray PackageArchiveEntry::Read(qint64 longest) const
{
    // Refuses by the claimed size before any block is read. `Visit` holds the container to that
    // size, so the claim cannot be exceeded later.
    if (Size > longest)
        throw FormatError(FullName + " is larger than " + QString::number(longest >> 20) + " MiB");
    return PackageArchive::ReadAll([this](const BlockSink& consume) { Read(consume); });
}

void PackageArchiveEntry::Read(const BlockSink& consume) const
{
    // The entry keeps a plain pointer to its archive, so it can be read only while that archive
    // exists.
    Archive->Visit({this}, [&](const PackageArchiveEntry&, const PackageArchive::EntryReader& read) { read(consume); });
}

std::unique_ptr<PackageArchive> PackageArchive::LoadArchive(const PackageLoadData& loadData)
{
    // There is no default case, so compilers can warn when a new kind is not handled. The settings
    // are loaded only for the kind that needs the password.
    switch (PackageKindOf(loadData.FileName))
    {
    case PackageKind::Zip:
        return Containers::OpenZip(loadData);
    case PackageKind::Rar:
        return Containers::OpenRar(loadData);
    case PackageKind::EncryptedRar:
        return Containers::OpenEncryptedRar(loadData, InstallationSettings::Load().PackagePassword);
    case PackageKind::SevenZip:
        return Containers::OpenSevenZip(loadData);
    case PackageKind::BareDocument:
        return Containers::OpenBareDocument(loadData);
    case PackageKind::Unsupported:
    case PackageKind::NoPackage:
        break;
    }
    throw FormatError("This kind of package is not supported: " + loadData.FileName);
}

const PackageArchiveEntry* PackageArchive::Find(const QString& fullName) const
{
    const auto found = entryByName.constFind(LookupKey(fullName));
    // The result points into `entries`, so it should be taken only once the container has added
    // all of them.
    return found == entryByName.cend() ? nullptr : &entries[*found];
}

const PackageArchiveEntry& PackageArchive::Required(const QString& fullName) const
{
    const PackageArchiveEntry* entry = Find(fullName);
    if (!entry)
        throw FormatError("The package has no file " + fullName);
    return *entry;
}

void PackageArchive::Visit(std::vector<const PackageArchiveEntry*> wanted, const Visitor& visitor) const
{
    // Containers that are read in one pass need ascending positions, so the visitor gets the
    // entries in that order and not in the caller's. Sorting also brings duplicates together, and
    // an entry asked for twice is visited once.
    std::ranges::sort(wanted, {}, &PackageArchiveEntry::Position);
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    if (wanted.empty())
        return;

    // Callers may plan by the claimed size, so no container gets to deliver another.
    VisitInOrder(wanted, [&](const PackageArchiveEntry& entry, const EntryReader& read) {
        visitor(entry, [&](const BlockSink& consume) {
            // Counts anew for each read. A block that goes past the claimed size is stopped before
            // the consumer sees it, but a shortfall shows only at the end, so what was consumed
            // counts as complete only after the read has returned. An entry that the visitor does
            // not read is not checked.
            qint64 remaining = entry.Size;
            read([&](QByteArrayView block) {
                remaining -= block.size();
                if (remaining < 0)
                    throw FormatError(entry.FullName + " is longer than its container says");
                consume(block);
            });
            if (remaining != 0)
                throw FormatError(entry.FullName + " is shorter than its container says");
        });
    });
}

QByteArray PackageArchive::ReadAll(const EntryReader& read)
{
    QByteArray bytes;
    read([&](QByteArrayView block) {
        // Tested before appending, so the array never grows beyond the limit.
        if (bytes.size() + block.size() > MaxSizeInMemory)
            throw FormatError("A file of the package is too large");
        bytes.append(block);
    });
    return bytes;
}

void PackageArchive::AddEntry(const QString& storedName, qint64 size, qsizetype position)
{
    if (size < 0)
        throw FormatError(storedName + " has an impossible size");
    // A ZIP archive is held to this by what it states; the others are walked, and end here.
    if (std::ssize(entries) == ArchiveLimits::Entries)
        throw FormatError(QString("The archive holds more than %1 entries").arg(ArchiveLimits::Entries));
    // The size before the insertion is the index of the new entry, so this must come before
    // `push_back`. Of two entries with the same key, `Find` returns the later one, while both stay
    // in the list.
    entryByName.insert(LookupKey(storedName), entries.size());
    entries.push_back({WithSlashes(storedName), Platform::FileNameOf(storedName), size, position, this});
}
