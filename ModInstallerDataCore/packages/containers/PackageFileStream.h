#pragma once

#include "ModInstallerDataCore/packages/model/PackageLoadData.h"

#include <QFile>

#include <memory>

/// A read-only, seekable window [start, end) of a file.
class PackageFileStream : public QIODevice
{
public:
    /// Throws when the file cannot be opened or ends before `end`.
    PackageFileStream(const Platform::FilePath& path, qint64 start, qint64 end);

    /// The bytes of a package file, wherever they lie.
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
