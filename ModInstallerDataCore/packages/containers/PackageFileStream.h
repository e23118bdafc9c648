#pragma once

#include "ModInstallerDataCore/packages/model/PackageLoadData.h"
#include "ModInstallerDataCore/platform/Error.h"

#include <QFile>

#include <memory>

/// A package whose file is no longer the one that it was read from: another file took its name, or it was written
/// again.
class PackageFileChanged : public IoError
{
public:
    explicit PackageFileChanged(const PackageLoadData& loadData);
};

/// A read-only, seekable window [start, end) of a file.
class PackageFileStream : public QIODevice
{
public:
    /// Throws when the file ends before `end`.
    PackageFileStream(std::unique_ptr<QFile> opened, qint64 start, qint64 end);

    /// The bytes of a package file, wherever they lie. Throws `PackageFileChanged` when the file is not the one that
    /// the package was read from.
    static std::unique_ptr<QIODevice> Open(const PackageLoadData& loadData);

    qint64 size() const override { return length; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    std::unique_ptr<QFile> file;
    qint64 start;
    qint64 length;
};
