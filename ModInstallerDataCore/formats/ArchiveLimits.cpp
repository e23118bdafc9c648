#include "ModInstallerDataCore/formats/ArchiveLimits.h"

#include "ModInstallerDataCore/platform/Error.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>

namespace
{
constexpr qint64 EndLength = 22;
constexpr qint64 LocatorLength = 20;
constexpr qint64 End64Length = 56;
/// libzip looks for the end record in this much of the archive's tail: the record, the longest comment, and the
/// locator of the 64-bit record before it.
constexpr qint64 TailLength = EndLength + 0xFFFF + 1 + LocatorLength;

const QByteArray EndSignature("PK\x05\x06", 4);
const QByteArray LocatorSignature("PK\x06\x07", 4);
const QByteArray End64Signature("PK\x06\x06", 4);

template <typename Number>
quint64 At(QByteArrayView bytes, qsizetype offset)
{
    return qFromLittleEndian<Number>(bytes.data() + offset);
}

struct Stated
{
    quint64 Entries = 0;
    quint64 DirectoryBytes = 0;

    void Take(quint64 entries, quint64 directoryBytes)
    {
        Entries = std::max(Entries, entries);
        DirectoryBytes = std::max(DirectoryBytes, directoryBytes);
    }
};

QByteArray ReadAt(QIODevice& device, qint64 offset, qint64 length)
{
    if (offset < 0 || offset > device.size() || !device.seek(offset))
        return {};
    return device.read(length);
}

/// Whether a directory of `bytes` at `offset` ends before the record at `record`. libzip passes over a record whose
/// directory would not, so the signature found by chance in an entry's bytes or in the comment states nothing.
bool EndsBefore(quint64 offset, quint64 bytes, quint64 record)
{
    return offset <= record && bytes <= record - offset;
}

/// The 64-bit record that the locator before the end record at `end` points to, when there are both.
void TakeEnd64(QIODevice& device, QByteArrayView tail, qsizetype end, Stated& stated)
{
    if (end < LocatorLength || tail.sliced(end - LocatorLength, 4) != LocatorSignature)
        return;
    const auto offset = At<quint64>(tail, end - LocatorLength + 8);
    if (offset > quint64(device.size()))
        return;
    const QByteArray record = ReadAt(device, qint64(offset), End64Length);
    if (record.size() == End64Length && record.startsWith(End64Signature) &&
        EndsBefore(At<quint64>(record, 48), At<quint64>(record, 40), offset))
        stated.Take(std::max(At<quint64>(record, 24), At<quint64>(record, 32)), At<quint64>(record, 40));
}
} // namespace

void ArchiveLimits::CheckZipDirectory(QIODevice& device)
{
    const qint64 tailStart = std::max<qint64>(0, device.size() - TailLength);
    const QByteArray tail = ReadAt(device, tailStart, device.size() - tailStart);
    Stated stated;
    // libzip weighs every record that it finds whose directory ends before it, so each such one is held to the limits.
    for (qsizetype end = tail.indexOf(EndSignature); end >= 0 && end + EndLength <= tail.size();
         end = tail.indexOf(EndSignature, end + 1))
    {
        const quint64 directoryBytes = At<quint32>(tail, end + 12);
        if (EndsBefore(At<quint32>(tail, end + 16), directoryBytes, quint64(tailStart + end)))
            stated.Take(std::max(At<quint16>(tail, end + 8), At<quint16>(tail, end + 10)), directoryBytes);
        TakeEnd64(device, tail, end, stated);
    }
    device.seek(0);
    if (stated.Entries > quint64(Entries))
        throw FormatError(QString("The archive states %1 entries, more than %2").arg(stated.Entries).arg(Entries));
    if (stated.DirectoryBytes > quint64(ZipDirectoryBytes))
        throw FormatError(QString("The archive states a directory of %1 bytes, more than %2 MiB")
                              .arg(stated.DirectoryBytes)
                              .arg(ZipDirectoryBytes >> 20));
}
