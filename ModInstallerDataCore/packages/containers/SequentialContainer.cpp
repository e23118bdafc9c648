#include "ModInstallerDataCore/packages/containers/Containers.h"
#include "ModInstallerDataCore/packages/containers/PackageFileStream.h"
#include "ModInstallerDataCore/packages/containers/RarHeaders.h"
#include "ModInstallerDataCore/packages/containers/SevenZipDirectory.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/SharedLibrary.h"
#include "ModInstallerDataCore/platform/Utf8Locale.h"

#include <archive.h>
#include <archive_entry.h>
#include <zlib.h>

namespace Archive
{
/// libarchive, with the libraries that it brings, is loaded when the first such package is read. Its binary interface
/// has kept this number since version 3.0.
inline constexpr Platform::SharedLibrary Library{"archive", 13};

KORVATH_ON_DEMAND(Library, archive_entry_filetype);
KORVATH_ON_DEMAND(Library, archive_entry_hardlink);
KORVATH_ON_DEMAND(Library, archive_entry_is_encrypted);
KORVATH_ON_DEMAND(Library, archive_entry_pathname_utf8);
KORVATH_ON_DEMAND(Library, archive_entry_size);
KORVATH_ON_DEMAND(Library, archive_error_string);
KORVATH_ON_DEMAND(Library, archive_read_data_block);
KORVATH_ON_DEMAND(Library, archive_read_free);
KORVATH_ON_DEMAND(Library, archive_read_new);
KORVATH_ON_DEMAND(Library, archive_read_next_header);
KORVATH_ON_DEMAND(Library, archive_read_open1);
KORVATH_ON_DEMAND(Library, archive_read_set_callback_data);
KORVATH_ON_DEMAND(Library, archive_read_set_read_callback);
KORVATH_ON_DEMAND(Library, archive_read_set_seek_callback);
KORVATH_ON_DEMAND(Library, archive_read_set_skip_callback);
KORVATH_ON_DEMAND(Library, archive_read_support_format_7zip);
KORVATH_ON_DEMAND(Library, archive_read_support_format_rar);
KORVATH_ON_DEMAND(Library, archive_read_support_format_rar5);
} // namespace Archive

// 7z and RAR, through libarchive, which can only walk an archive from its start.
namespace
{
using EnableFormat = void (*)(archive*);

/// One walk over an archive.
class Pass
{
public:
    Pass(QIODevice& file, EnableFormat enableFormat) : file(file)
    {
        file.seek(0);
        enableFormat(handle.get());
        Archive::archive_read_set_callback_data(handle.get(), this);
        Archive::archive_read_set_read_callback(handle.get(), ReadCallback);
        Archive::archive_read_set_seek_callback(handle.get(), SeekCallback);
        Archive::archive_read_set_skip_callback(handle.get(), SkipCallback);
        if (Archive::archive_read_open1(handle.get()) != ARCHIVE_OK)
            Fail();
    }
    Q_DISABLE_COPY_MOVE(Pass)

    /// Null after the last entry.
    archive_entry* Next()
    {
        archive_entry* entry = nullptr;
        const int status = Archive::archive_read_next_header(handle.get(), &entry);
        if (status != ARCHIVE_OK && status != ARCHIVE_EOF)
            Fail();
        return status == ARCHIVE_OK ? entry : nullptr;
    }

    void ReadEntry(const BlockSink& consume, std::optional<quint32> claimedChecksum)
    {
        uLong checksum = 0;
        const void* block = nullptr;
        size_t size = 0;
        la_int64_t offset = 0;
        // A wrong checksum comes as a mere warning, so every status but these two is a failure.
        for (int status;
             (status = Archive::archive_read_data_block(handle.get(), &block, &size, &offset)) != ARCHIVE_EOF;)
        {
            if (status != ARCHIVE_OK)
                Fail();
            consume(QByteArrayView(static_cast<const char*>(block), static_cast<qsizetype>(size)));
            if (claimedChecksum && size > 0)
                checksum = crc32_z(checksum, static_cast<const Bytef*>(block), size);
        }
        if (claimedChecksum && checksum != *claimedChecksum)
            throw FormatError("Damaged archive: wrong checksum");
    }

private:
    [[noreturn]] void Fail() const
    {
        const QString reason = QString::fromUtf8(Archive::archive_error_string(handle.get()));
        // So libarchive names a coder or filter that it lacks, such as ARM64 in 7z: the archive is sound.
        if (reason.startsWith("Unexpected codec ID"))
            throw FormatError("The archive is packed with a method that is not supported (" + reason + ")");
        // So it says that a 7z archive hides even its names: the archive is sound, and encrypted like a RAR one.
        if (reason.contains("is encrypted"))
            throw FormatError("The archive is encrypted");
        throw FormatError("Damaged archive: " + reason);
    }

    static la_ssize_t ReadCallback(archive*, void* self, const void** block)
    {
        auto& pass = *static_cast<Pass*>(self);
        *block = pass.buffer.constData();
        return pass.file.read(pass.buffer.data(), pass.buffer.size());
    }

    static la_int64_t SeekCallback(archive*, void* self, la_int64_t offset, int whence)
    {
        QIODevice& file = static_cast<Pass*>(self)->file;
        const qint64 base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? file.pos() : file.size();
        const bool inside = offset >= -base && offset <= file.size() - base;
        return inside && file.seek(base + offset) ? file.pos() : ARCHIVE_FATAL;
    }

    static la_int64_t SkipCallback(archive* handle, void* self, la_int64_t length)
    {
        return SeekCallback(handle, self, length, SEEK_CUR) < 0 ? 0 : length;
    }

    // First, so that it outlives the handle.
    const Platform::Utf8Locale utf8Names;
    QIODevice& file;
    QByteArray buffer{128 << 10, Qt::Uninitialized};
    std::unique_ptr<archive, Platform::Release<Archive::archive_read_free>> handle{Archive::archive_read_new()};
};

class SequentialContainer : public PackageArchive
{
public:
    SequentialContainer(std::unique_ptr<QIODevice> source, EnableFormat enableFormat, ClaimedChecksums checksums = {})
        : file(std::move(source)), enableFormat(enableFormat), checksums(std::move(checksums))
    {
        Pass pass(*file, enableFormat);
        for (qsizetype position = 0; archive_entry* entry = pass.Next(); ++position)
        {
            const QString name = QString::fromUtf8(Archive::archive_entry_pathname_utf8(entry));
            if (Archive::archive_entry_is_encrypted(entry))
                throw FormatError(name + " is encrypted");
            if (Archive::archive_entry_filetype(entry) == AE_IFREG && !Archive::archive_entry_hardlink(entry))
                AddEntry(name, Archive::archive_entry_size(entry), position);
        }
    }

private:
    void VisitInOrder(const std::vector<const PackageArchiveEntry*>& wanted, const Visitor& visitor) const override
    {
        Pass pass(*file, enableFormat);
        qsizetype next = 0;
        for (const PackageArchiveEntry* entry : wanted)
        {
            for (; next <= entry->Position; ++next)
            {
                if (!pass.Next())
                    throw FormatError("The archive ends before " + entry->FullName);
            }
            const auto checksum = entry->Position < std::ssize(checksums) ? checksums[entry->Position] : std::nullopt;
            visitor(*entry, [&](const BlockSink& consume) { pass.ReadEntry(consume, checksum); });
        }
    }

    std::unique_ptr<QIODevice> file;
    EnableFormat enableFormat;
    ClaimedChecksums checksums;
};
} // namespace

std::unique_ptr<PackageArchive> Containers::OpenSevenZip(const PackageLoadData& loadData)
{
    std::unique_ptr<QIODevice> file = PackageFileStream::Open(loadData);
    SevenZipDirectory::Check(*file);
    return std::make_unique<SequentialContainer>(
        std::move(file), [](archive* handle) { Archive::archive_read_support_format_7zip(handle); });
}

std::unique_ptr<PackageArchive> Containers::OpenRar(const PackageLoadData& loadData)
{
    std::unique_ptr<QIODevice> file = PackageFileStream::Open(loadData);
    ClaimedChecksums checksums = ReadRar5Checksums(*file);
    const EnableFormat bothFormats = [](archive* handle) {
        Archive::archive_read_support_format_rar(handle);
        Archive::archive_read_support_format_rar5(handle);
    };
    return std::make_unique<SequentialContainer>(std::move(file), bothFormats, std::move(checksums));
}
