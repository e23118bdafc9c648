#pragma once

#include "ModInstallerDataCore/platform/Paths.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QIODevice;
struct zip;

struct ZipEntry
{
    /// With its folders, as stored.
    QString FullName;
    /// As claimed by the archive.
    qint64 Size = 0;
    quint64 Index = 0;
    bool IsLink = false;
    bool IsExecutable = false;
    /// As stated in the archive's directory.
    quint16 Method = 0;
    bool IsEncrypted = false;
};

/// Reads a ZIP archive, on one thread at a time. A damaged archive or entry throws `FormatError`.
class ZipReader
{
public:
    explicit ZipReader(const Platform::FilePath& path);
    /// `device` is open and can seek.
    explicit ZipReader(std::unique_ptr<QIODevice> device);
    ~ZipReader();
    Q_DISABLE_COPY_MOVE(ZipReader)

    /// In archive order, without the entries that only name a folder.
    const std::vector<ZipEntry>& Entries() const { return entries; }

    /// The entry of exactly this name, or null; two of them throw.
    const ZipEntry* Find(const QString& fullName) const;

    /// Throws, naming the entry, when it is encrypted or packed with a method that libzip cannot unpack.
    static void RequireReadable(const ZipEntry& entry);

    QByteArray Read(const ZipEntry& entry) const;
    /// Throws when there is no such entry.
    QByteArray Read(const QString& fullName) const;
    /// Hands the entry to `consume` block by block. The checksum is verified after the last one.
    void Read(const ZipEntry& entry, const std::function<void(QByteArrayView)>& consume) const;

private:
    friend class ZipWriter;
    struct State;
    zip* Handle() const;

    std::unique_ptr<State> state;
    std::vector<ZipEntry> entries;
};
