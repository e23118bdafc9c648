#include "ModInstallerDataCore/packages/containers/PackageFileStream.h"

#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Files.h"

PackageFileStream::PackageFileStream(const Platform::FilePath& path, qint64 start, qint64 end)
    : file(Platform::OpenForReading(path)), start(start), length(end - start)
{
    if (start < 0 || end < start || end > file->size())
        throw FormatError("A package lies outside of " + path.Shown());
    // Unbuffered, so that `pos` is the place to read from.
    open(ReadOnly | Unbuffered);
}

std::unique_ptr<QIODevice> PackageFileStream::Open(const PackageLoadData& loadData)
{
    if (!loadData.InModpack)
        return Platform::OpenForReading(loadData.Path());
    return std::make_unique<PackageFileStream>(loadData.Path(), loadData.Offset, loadData.Offset + loadData.Length);
}

qint64 PackageFileStream::readData(char* data, qint64 maxSize)
{
    if (pos() >= length)
        return 0;
    return file->seek(start + pos()) ? file->read(data, std::min(maxSize, length - pos())) : -1;
}
