/*
 * Presents a single file as an archive with one entry, so that it can be read like any other
 * package. The file stays open as long as the container lives, and is rewound for each read.
 */
#include "ModInstallerDataCore/formats/StreamHelpers.h"
#include "ModInstallerDataCore/packages/containers/Containers.h"
#include "ModInstallerDataCore/packages/containers/PackageFileStream.h"

namespace
{
class BareDocumentContainer : public PackageArchive
{
public:
    explicit BareDocumentContainer(const PackageLoadData& loadData) : file(PackageFileStream::Open(loadData))
    {
        AddEntry("info_replace.xml", file->size(), 0);
    }

    bool HasRandomAccess() const override { return true; }

private:
    void VisitInOrder(const std::vector<const PackageArchiveEntry*>& wanted, const Visitor& visitor) const override
    {
        // `Visit` returns early on an empty list and removes duplicates, so `wanted` holds exactly
        // the one entry.
        visitor(*wanted.front(), [&](const BlockSink& consume) {
            file->seek(0);
            IO::StreamHelpers::ReadBlocks(*file, wanted.front()->Size, consume);
        });
    }

    std::unique_ptr<QIODevice> file;
};
} // namespace

std::unique_ptr<PackageArchive> Containers::OpenBareDocument(const PackageLoadData& loadData)
{
    return std::make_unique<BareDocumentContainer>(loadData);
}
