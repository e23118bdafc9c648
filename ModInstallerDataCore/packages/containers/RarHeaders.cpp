#include "ModInstallerDataCore/packages/containers/RarHeaders.h"

#include "ModInstallerDataCore/formats/StreamHelpers.h"
#include "ModInstallerDataCore/platform/Error.h"

#include <QIODevice>

namespace
{
constexpr QByteArrayView Rar4Signature("Rar!\x1A\x07\x00", 7);
constexpr QByteArrayView Rar5Signature("Rar!\x1A\x07\x01\x00", 8);

constexpr quint64 FileHeader = 2;
constexpr quint64 EncryptionHeader = 4;
constexpr quint64 EndHeader = 5;
constexpr quint64 HasExtraArea = 1;
constexpr quint64 HasDataArea = 2;
constexpr quint64 EncryptionRecord = 1;

/// The header that begins at `position`, without its checksum and size. Leaves the archive behind it.
QByteArray ReadHeader(QIODevice& archive, qint64 position)
{
    constexpr qint64 checksumSize = 4;
    constexpr qint64 longestSizeField = 3;
    archive.seek(position + checksumSize);
    const QByteArray sizeField = archive.read(longestSizeField);
    ByteReader reader(sizeField);
    const auto size = static_cast<qint64>(reader.Count());
    archive.seek(position + checksumSize + reader.Position());
    return IO::StreamHelpers::ReadBytes(archive, size);
}

bool HasEncryptionRecord(QByteArrayView extraArea)
{
    for (ByteReader records(extraArea); records.Remaining() > 0;)
    {
        if (ByteReader(records.Bytes(records.Count())).Count() == EncryptionRecord)
            return true;
    }
    return false;
}

/// From the fields that only a file header has.
std::optional<quint32> ReadChecksum(ByteReader& fields)
{
    constexpr quint64 hasTime = 2;
    constexpr quint64 hasChecksum = 4;
    const quint64 flags = fields.Count();
    fields.Count(); // The size.
    fields.Count(); // The attributes.
    if (flags & hasTime)
        fields.Value<quint32>();
    return flags & hasChecksum ? std::optional(fields.Value<quint32>()) : std::nullopt;
}
} // namespace

ClaimedChecksums ReadRar5Checksums(QIODevice& archive)
{
    archive.seek(0);
    const QByteArray signature = archive.read(Rar5Signature.size());
    if (signature.startsWith(Rar4Signature))
        return {};
    if (!signature.startsWith(Rar5Signature))
        throw FormatError("Not a RAR archive");

    ClaimedChecksums checksums;
    for (qint64 position = Rar5Signature.size();;)
    {
        const QByteArray header = ReadHeader(archive, position);
        ByteReader fields(header);
        const quint64 type = fields.Count();
        const quint64 flags = fields.Count();
        const qsizetype extraSize = flags & HasExtraArea ? fields.CheckedCount(fields.Count(), 1) : 0;
        const quint64 dataSize = flags & HasDataArea ? fields.Count() : 0;

        if (type == EndHeader)
            return checksums;
        if (type == EncryptionHeader || (type == FileHeader && HasEncryptionRecord(header.last(extraSize))))
            throw FormatError("The archive is encrypted");
        if (type == FileHeader)
            checksums.push_back(ReadChecksum(fields));
        if (dataSize > static_cast<quint64>(archive.size() - archive.pos()))
            throw FormatError("The RAR archive is cut short");
        position = archive.pos() + static_cast<qint64>(dataSize);
    }
}
