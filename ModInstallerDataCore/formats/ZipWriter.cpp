/*
 * Queues entries in memory and builds the ZIP archive only when it is saved or turned into bytes.
 * `Add` and `Copy` append to one list, and both outputs pass through `WriteTo`, which turns each
 * item into a libzip source and adds it under its name. The sources refer to the queued bytes or
 * to the reader copied from, so both must stay alive and unchanged until the archive is finished.
 * Writing leaves the list as it was.
 */
#include "ModInstallerDataCore/formats/ZipWriter.h"

#include "ModInstallerDataCore/formats/ZipDevice.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/SafeReplace.h"

#include <QBuffer>

void ZipWriter::Add(const QString& fullName, QByteArray bytes, Method method)
{
    items.push_back({.FullName = fullName, .Bytes = std::move(bytes), .Compression = method});
}

// Notes only the reader's address and the entry's index; the packed bytes are fetched from the
// reader during writing.
void ZipWriter::Copy(const ZipReader& source, const ZipEntry& entry)
{
    items.push_back({.FullName = entry.FullName, .Source = &source, .SourceIndex = entry.Index});
}

void ZipWriter::Save(const Platform::FilePath& path) const
{
    // An exception from `WriteTo` skips `Commit`.
    Platform::FileReplacement replacement(path);
    WriteTo(replacement.Device());
    replacement.Commit();
}

QByteArray ZipWriter::ToBytes() const
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    WriteTo(buffer);
    return buffer.data();
}

void ZipWriter::WriteTo(QIODevice& device) const
{
    if (items.empty())
    {
        // libzip writes nothing for an archive without entries: this is its bare end record.
        const QByteArray endRecord = QByteArray("PK\5\6").leftJustified(22, '\0');
        if (device.write(endRecord) != endRecord.size())
            throw IoError("Cannot write an empty archive: " + device.errorString());
        return;
    }

    ZipDevice zip(device, ZipDevice::Use::Write);
    for (const Item& item : items)
    {
        // For a copied entry, start 0 and length -1 mean the whole of it. For a buffer, the last 0
        // leaves the memory with the `QByteArray`, so libzip does not free it.
        zip_source_t* content = item.Source
                                    ? zip_source_zip(zip.Archive(), item.Source->Handle(), item.SourceIndex, 0, 0, -1)
                                    : zip_source_buffer(zip.Archive(), item.Bytes.constData(), item.Bytes.size(), 0);
        // A source that could not be made gives -1 as well, so one branch handles both failures.
        const zip_int64_t index =
            content ? zip_file_add(zip.Archive(), item.FullName.toUtf8(), content, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0)
        {
            // libzip takes over a source only when adding succeeds; after a failure it is still
            // ours to free. Null is accepted.
            zip_source_free(content);
            throw IoError(QString("Cannot add %1: %2").arg(item.FullName, zip_strerror(zip.Archive())));
        }
        // Copied entries get no method set here, as they keep the packing they came with.
        if (!item.Source)
        {
            // libzip's own choice, the strongest level, takes several times as long for a few bytes less.
            constexpr zip_uint32_t UsualLevel = 6;
            const bool stored = item.Compression == Method::Store;
            zip_set_file_compression(zip.Archive(), index, stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                     stored ? 0 : UsualLevel);
        }
    }
    zip.Finish();
}
