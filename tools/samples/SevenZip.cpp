/*
 * Packs named byte arrays into a 7z archive in memory with libarchive. The writer is configured,
 * opened on a callback that appends to the result, fed a header and then the data of each entry,
 * and closed, an order libarchive requires. A negative status from any of these steps becomes an
 * IoError.
 */
#include "tools/samples/SevenZip.h"

#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Utf8Locale.h"

#include <archive.h>
#include <archive_entry.h>

#include <memory>

namespace SampleGames
{
QByteArray SevenZipBytes(const std::vector<std::pair<QString, QByteArray>>& entries)
{
    const Platform::Utf8Locale utf8Names;
    // Declared before the writer and so destroyed after it: when check throws, archive_write_free
    // may still close the archive and append to this array.
    QByteArray result;
    const std::unique_ptr<archive, decltype(&archive_write_free)> writer(archive_write_new(), archive_write_free);
    const auto check = [&writer](la_ssize_t status) {
        if (status < 0)
            throw IoError(QStringLiteral("Can't write a 7z archive: ") + archive_error_string(writer.get()));
    };
    const auto append = [](archive*, void* target, const void* bytes, size_t size) -> la_ssize_t {
        static_cast<QByteArray*>(target)->append(static_cast<const char*>(bytes), static_cast<qsizetype>(size));
        return static_cast<la_ssize_t>(size);
    };

    check(archive_write_set_format_7zip(writer.get()));
    check(archive_write_set_options(writer.get(), "compression-level=1"));
    // Without this the last block would be padded with zeros to the full block size.
    check(archive_write_set_bytes_in_last_block(writer.get(), 1));
    check(archive_write_open(writer.get(), &result, nullptr, append, nullptr));
    for (const auto& [name, bytes] : entries)
    {
        const std::unique_ptr<archive_entry, decltype(&archive_entry_free)> entry(archive_entry_new(),
                                                                                  archive_entry_free);
        archive_entry_set_pathname_utf8(entry.get(), name.toUtf8().constData());
        archive_entry_set_mode(entry.get(), AE_IFREG | 0644);
        archive_entry_set_size(entry.get(), bytes.size());
        check(archive_write_header(writer.get(), entry.get()));
        check(archive_write_data(writer.get(), bytes.constData(), bytes.size()));
    }
    // The 7z file list is written on closing, so result is no complete archive until this has
    // succeeded.
    check(archive_write_close(writer.get()));
    return result;
}
} // namespace SampleGames
