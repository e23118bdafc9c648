#pragma once

#include "ModInstallerDataCore/packages/model/PackageLoadData.h"

#include <QHash>

#include <functional>
#include <memory>
#include <vector>

class PackageArchive;

using BlockSink = std::function<void(QByteArrayView)>;

/// A plain file in a container. Folders and links are never listed.
struct PackageArchiveEntry
{
    /// With its folders, separated by "/". It may be anything: never make a path of it.
    QString FullName;
    /// Without folders.
    QString Name;
    /// As claimed by the container.
    qint64 Size = 0;
    /// The place among everything that the container holds.
    qsizetype Position = 0;
    const PackageArchive* Archive = nullptr;

    /// The whole entry, for a picture or a script. One that its container states to be longer than `longest` throws
    /// before a byte of it is read, naming it.
    QByteArray Read(qint64 longest) const;
    void Read(const BlockSink& consume) const;
};

/// The entries of any kind of package file, loose or inside a modpack. One object serves one thread at a time; open
/// the package again for another. Whatever fails throws, and a checksum is only verified after an entry's last block.
class PackageArchive
{
public:
    /// Chooses the kind of container by the file name's ending.
    static std::unique_ptr<PackageArchive> LoadArchive(const PackageLoadData& loadData);

    virtual ~PackageArchive() = default;
    Q_DISABLE_COPY_MOVE(PackageArchive)

    /// In container order.
    const std::vector<PackageArchiveEntry>& Entries() const { return entries; }

    /// The entry of that full name, ignoring case and the kind of separator; or null.
    const PackageArchiveEntry* Find(const QString& fullName) const;
    /// Like `Find`, but throws when there is none.
    const PackageArchiveEntry& Required(const QString& fullName) const;

    /// Hands the visited entry to a sink block by block. May be called once, or not at all.
    using EntryReader = std::function<void(const BlockSink&)>;
    using Visitor = std::function<void(const PackageArchiveEntry&, const EntryReader&)>;

    /// Visits each of `wanted` once, in container order and in one pass: the way to read many entries of a solid
    /// container. An exception from the visitor or a sink ends the pass and comes out of this call.
    void Visit(std::vector<const PackageArchiveEntry*> wanted, const Visitor& visitor) const;

    /// What `read` delivers, with the limit of `PackageArchiveEntry::Read`.
    static QByteArray ReadAll(const EntryReader& read);

    /// Whether any entry can be read without decoding those before it.
    virtual bool HasRandomAccess() const { return false; }

protected:
    PackageArchive() = default;

    void AddEntry(const QString& storedName, qint64 size, qsizetype position);

    /// `wanted` is in container order, not empty, and holds no entry twice.
    virtual void VisitInOrder(const std::vector<const PackageArchiveEntry*>& wanted, const Visitor& visitor) const = 0;

private:
    std::vector<PackageArchiveEntry> entries;
    QHash<QString, size_t> entryByName;
};
