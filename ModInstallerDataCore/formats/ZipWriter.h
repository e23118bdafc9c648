#pragma once

#include "ModInstallerDataCore/formats/ZipReader.h"
#include "ModInstallerDataCore/platform/Paths.h"

/// Collects entries and writes them as one ZIP archive. To change an archive, copy what stays and save over it.
class ZipWriter
{
public:
    enum class Method
    {
        Deflate,
        Store
    };

    void Add(const QString& fullName, QByteArray bytes, Method method = Method::Deflate);

    /// Takes an entry over without compressing it again. `source` must live until the archive is written.
    void Copy(const ZipReader& source, const ZipEntry& entry);

    /// Replaces the file safely. Throws `IoError`.
    void Save(const Platform::FilePath& path) const;
    QByteArray ToBytes() const;

private:
    struct Item
    {
        QString FullName;
        QByteArray Bytes;
        Method Compression = Method::Deflate;
        const ZipReader* Source = nullptr;
        quint64 SourceIndex = 0;
    };

    void WriteTo(QIODevice& device) const;

    std::vector<Item> items;
};
