#include "ModInstallerDataCore/packages/containers/PackageFileStream.h"

#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Files.h"

PackageFileChanged::PackageFileChanged(const PackageLoadData& loadData)
    : IoError(loadData.Path().Shown() + " has changed since " + loadData.FileName + " was read from it")
{
}

PackageFileStream::PackageFileStream(std::unique_ptr<QFile> opened, qint64 start, qint64 end)
    : file(std::move(opened)), start(start), length(end - start)
{
    if (start < 0 || end < start || end > file->size())
        throw FormatError("A package lies outside of " + file->fileName());
    // Unbuffered, so that `pos` is the place to read from.
    open(ReadOnly | Unbuffered);
}

std::unique_ptr<QIODevice> PackageFileStream::Open(const PackageLoadData& loadData)
{
    // Compared once it is open: what is read from it from now on is this file, whatever takes its name.
    if (loadData.Identity && !Platform::IdentityOf(loadData.Path()))
        throw PackageFileChanged(loadData);
    std::unique_ptr<QFile> file = Platform::OpenForReading(loadData.Path());
    if (loadData.Identity && Platform::IdentityOf(*file) != *loadData.Identity)
        throw PackageFileChanged(loadData);
    if (!loadData.InModpack)
        return file;
    return std::make_unique<PackageFileStream>(std::move(file), loadData.Offset, loadData.Offset + loadData.Length);
}

qint64 PackageFileStream::readData(char* data, qint64 maxSize)
{
    if (pos() >= length)
        return 0;
    return file->seek(start + pos()) ? file->read(data, std::min(maxSize, length - pos())) : -1;
}
