#include "ModInstallerDataCore/formats/ArchiveLimits.h"

#include "ModInstallerDataCore/platform/Error.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <limits>
#include <optional>

// The end records are taken as libzip 1.7 takes them, check for check, so that what is counted here is what it lists.
namespace
{
constexpr qint64 EndLength = 22;
constexpr qint64 LocatorLength = 20;
constexpr qint64 End64Length = 56;
constexpr qint64 EntryLength = 46;
/// libzip looks for the end record in this much of the archive's tail: the record, the longest comment, and the
/// locator of the 64-bit record before it.
constexpr qint64 TailLength = EndLength + 0xFFFF + 1 + LocatorLength;

const QByteArray EndSignature("PK\x05\x06", 4);
const QByteArray LocatorSignature("PK\x06\x07", 4);
const QByteArray End64Signature("PK\x06\x06", 4);
const QByteArray EntrySignature("PK\x01\x02", 4);

template <typename Number>
quint64 At(QByteArrayView bytes, qsizetype offset)
{
    return qFromLittleEndian<Number>(bytes.data() + offset);
}

QByteArray ReadAt(QIODevice& device, quint64 offset, qint64 length)
{
    if (offset > quint64(device.size()) || !device.seek(qint64(offset)))
        return {};
    return device.read(length);
}

/// A central directory as an end record states it.
struct Directory
{
    quint64 Entries = 0;
    quint64 Bytes = 0;
    quint64 Offset = 0;
    /// libzip lists no more entries than a 64-bit record states; for a classic one, it goes on while entries follow.
    bool Is64 = false;
};

/// The archive's tail, from `Start` in the file, where libzip looks for the end records.
struct Tail
{
    quint64 Start = 0;
    QByteArray Bytes;
};

/// The classic end record at `end` in the tail.
std::optional<Directory> ReadEnd(const Tail& tail, qsizetype end)
{
    const QByteArrayView record = QByteArrayView(tail.Bytes).sliced(end, EndLength);
    if (At<quint32>(record, 4) != 0 || At<quint16>(record, 8) != At<quint16>(record, 10))
        return std::nullopt;
    const Directory directory{At<quint16>(record, 10), At<quint32>(record, 12), At<quint32>(record, 16)};
    if (directory.Offset + directory.Bytes > tail.Start + end)
        return std::nullopt;
    return directory;
}

/// The 64-bit record that the locator before the end record at `end` points to.
std::optional<Directory> ReadEnd64(QIODevice& device, const Tail& tail, qsizetype end)
{
    const QByteArrayView locator = QByteArrayView(tail.Bytes).sliced(end - LocatorLength, LocatorLength);
    const quint64 offset = At<quint64>(locator, 8);
    // libzip adds the tail's start to the record's place in the file, so that a directory may pass it by as much.
    if (offset > quint64(std::numeric_limits<qint64>::max()) || offset + End64Length > tail.Start + end - LocatorLength)
        return std::nullopt;
    const QByteArray record = ReadAt(device, offset, End64Length);
    if (record.size() != End64Length || !record.startsWith(End64Signature))
        return std::nullopt;
    const quint64 disks = At<quint16>(locator, 4) == 0xFFFF ? At<quint32>(record, 16) : At<quint16>(locator, 4);
    const quint64 disk = At<quint16>(locator, 6) == 0xFFFF ? At<quint32>(record, 20) : At<quint16>(locator, 6);
    if (disks != 0 || disk != 0 || At<quint64>(record, 24) != At<quint64>(record, 32))
        return std::nullopt;
    const Directory directory{At<quint64>(record, 32), At<quint64>(record, 40), At<quint64>(record, 48), true};
    if (directory.Offset > quint64(std::numeric_limits<qint64>::max()) ||
        directory.Offset + directory.Bytes < directory.Offset ||
        directory.Offset + directory.Bytes > tail.Start + offset || directory.Entries > directory.Bytes / EntryLength)
        return std::nullopt;
    return directory;
}

/// The directory of the end record at `end`, if libzip takes it, with its entries allocated before they are read.
std::optional<Directory> ReadDirectory(QIODevice& device, const Tail& tail, qsizetype end)
{
    const bool located = end >= LocatorLength && tail.Bytes.sliced(end - LocatorLength, 4) == LocatorSignature;
    std::optional<Directory> directory = located ? ReadEnd64(device, tail, end) : ReadEnd(tail, end);
    if (!directory)
        return directory;
    if (directory->Entries > quint64(ArchiveLimits::Entries))
        throw FormatError(
            QString("The archive states %1 entries, more than %2").arg(directory->Entries).arg(ArchiveLimits::Entries));
    const qsizetype comment = qsizetype(At<quint16>(tail.Bytes, end + 20));
    if (directory->Offset + directory->Bytes > tail.Start + end || comment > tail.Bytes.size() - end - EndLength)
        return std::nullopt;
    if (directory->Bytes > quint64(ArchiveLimits::ZipDirectoryBytes))
        throw FormatError(QString("The archive states a directory of %1 bytes, more than %2 MiB")
                              .arg(directory->Bytes)
                              .arg(ArchiveLimits::ZipDirectoryBytes >> 20));
    return directory;
}

/// The file from a place on up to an end, read a piece at a time.
class Cursor
{
public:
    Cursor(QIODevice& device, quint64 position, quint64 end) : device(device), position(position), end(end) {}

    /// The next `length` bytes, or none where they would pass the end or cannot be read.
    QByteArrayView Take(qint64 length)
    {
        constexpr qint64 PieceLength = 1 << 20;
        if (position + quint64(length) > end)
            return {};
        if (position < pieceStart || position + length > pieceStart + quint64(piece.size()))
        {
            pieceStart = position;
            piece = ReadAt(device, position, qint64(std::min(end - position, quint64(std::max(length, PieceLength)))));
            if (piece.size() < length)
                return {};
        }
        const QByteArrayView bytes = QByteArrayView(piece).sliced(qsizetype(position - pieceStart), length);
        position += quint64(length);
        return bytes;
    }

private:
    QIODevice& device;
    quint64 position;
    const quint64 end;
    QByteArray piece;
    quint64 pieceStart = 0;
};

/// Walks the directory's entries as libzip lists them: a classic record may state their number modulo 65,536, so it
/// goes on while the directory holds more. It stops where libzip would fail, and throws beyond the limit.
void CountEntries(QIODevice& device, const Tail& tail, const Directory& directory)
{
    // libzip reads a directory inside the tail from the tail alone, and others from the file, past their end if an
    // entry overruns it.
    const bool inTail = directory.Offset >= tail.Start;
    Cursor entries(device, directory.Offset, inTail ? directory.Offset + directory.Bytes : quint64(device.size()));
    quint64 left = directory.Bytes, stated = directory.Entries, listed = 0;
    while (left > 0)
    {
        if (listed == stated)
        {
            if (directory.Is64 || left < EntryLength)
                return;
            stated += 0x10000;
        }
        const QByteArrayView entry = entries.Take(EntryLength);
        if (entry.size() != EntryLength || !entry.startsWith(EntrySignature))
            return;
        const qint64 rest = qint64(At<quint16>(entry, 28) + At<quint16>(entry, 30) + At<quint16>(entry, 32));
        if (rest > 0 && entries.Take(rest).size() != rest)
            return;
        if (++listed > quint64(ArchiveLimits::Entries))
            throw FormatError(
                QString("The archive's directory lists more than %1 entries").arg(ArchiveLimits::Entries));
        // As libzip's count, which wraps around when an entry overruns the directory.
        left -= quint64(EntryLength + rest);
    }
}
} // namespace

void ArchiveLimits::CheckZipDirectory(QIODevice& device)
{
    const qint64 size = device.size();
    if (size < EndLength)
        return;
    const qint64 length = std::min(size, TailLength);
    const Tail tail{quint64(size - length), ReadAt(device, quint64(size - length), length)};
    if (tail.Bytes.size() != length)
        return;
    // libzip leaves room for a locator before the first record that it looks at, once the tail is whole, and weighs
    // every record that it finds: each such one is held to the limits.
    for (qsizetype end = tail.Bytes.indexOf(EndSignature, length == TailLength ? LocatorLength : 0);
         end >= 0 && end + EndLength <= tail.Bytes.size(); end = tail.Bytes.indexOf(EndSignature, end + 1))
    {
        if (const std::optional<Directory> directory = ReadDirectory(device, tail, end))
            CountEntries(device, tail, *directory);
    }
    device.seek(0);
}
