/*
 * Presents a ZIP package through the common archive interface. Opening it reads the directory,
 * checks that its files can be unpacked and registers them; a visit then finds each wanted entry
 * in the reader again by the position stored at registration. Links are not registered.
 */
#include "ModInstallerDataCore/formats/ZipReader.h"
#include "ModInstallerDataCore/packages/containers/Containers.h"
#include "ModInstallerDataCore/packages/containers/PackageFileStream.h"

namespace
{
class ZipContainer : public PackageArchive
{
public:
    explicit ZipContainer(const PackageLoadData& loadData) : reader(PackageFileStream::Open(loadData))
    {
        // Counts links too, because `VisitInOrder` uses it as an index into `reader.Entries()`:
        // where the second of three entries is a link, the files get positions 0 and 2.
        qsizetype position = 0;
        for (const ZipEntry& entry : reader.Entries())
        {
            // The directory states how each file is packed: one that cannot be unpacked makes the package unusable
            // now, rather than its install failing.
            if (!entry.IsLink)
            {
                ZipReader::RequireReadable(entry);
                AddEntry(entry.FullName, entry.Size, position);
            }
            ++position;
        }
    }

    bool HasRandomAccess() const override { return true; }

private:
    void VisitInOrder(const std::vector<const PackageArchiveEntry*>& wanted, const Visitor& visitor) const override
    {
        for (const PackageArchiveEntry* entry : wanted)
            visitor(*entry, [&](const BlockSink& consume) { reader.Read(reader.Entries()[entry->Position], consume); });
    }

    ZipReader reader;
};
} // namespace

std::unique_ptr<PackageArchive> Containers::OpenZip(const PackageLoadData& loadData)
{
    return std::make_unique<ZipContainer>(loadData);
}
