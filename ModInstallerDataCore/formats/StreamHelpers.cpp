/*
 * Reads and writes the primitives of binary data, from a device or from memory. On the device side
 * ReadBytes is built on ReadBlocks, and in memory ByteReader takes its data through Bytes, which
 * checks the bounds and moves the position. Lengths and counts are checked against what is left
 * before they are relied on.
 */
#include "ModInstallerDataCore/formats/StreamHelpers.h"

#include "ModInstallerDataCore/platform/Error.h"

#include <QIODevice>

#include <algorithm>

namespace
{
constexpr quint8 MoreFollows = 0x80;

[[noreturn]] void EndOfStream()
{
    throw FormatError("unexpected end of stream");
}
} // namespace

namespace IO::StreamHelpers
{
void ReadBlocks(QIODevice& stream, qint64 length, const std::function<void(QByteArrayView)>& consume)
{
    constexpr qint64 BlockSize = 1 << 20;
    if (length < 0)
        EndOfStream();
    QByteArray block(std::min(length, BlockSize), Qt::Uninitialized);
    while (length > 0)
    {
        const qint64 read = stream.read(block.data(), std::min(length, BlockSize));
        if (read < 0)
            throw IoError("Cannot read: " + stream.errorString());
        // Zero bytes with data still due count as the end, so a device that delivers later must
        // not be passed here.
        if (read == 0)
            EndOfStream();
        consume(QByteArrayView(block).first(read));
        length -= read;
    }
}

QByteArray ReadBytes(QIODevice& stream, qint64 length)
{
    QByteArray bytes;
    if (!stream.isSequential())
    {
        // A device of known size is checked before memory is reserved; a sequential one has no
        // such size, so there the buffer grows with what arrives.
        if (length > stream.size() - stream.pos())
            EndOfStream();
        bytes.reserve(length);
    }
    ReadBlocks(stream, length, [&](QByteArrayView block) { bytes.append(block); });
    return bytes;
}

QString ReadStringInternalDynamic(QIODevice& stream)
{
    QByteArray bytes;
    for (char next = 0; stream.getChar(&next) && next != 0;)
        bytes += next;
    return QString::fromUtf8(bytes);
}
} // namespace IO::StreamHelpers

QByteArrayView ByteReader::Bytes(quint64 length)
{
    // Compared unsigned and before the cast, so a huge length cannot turn negative and pass.
    if (length > static_cast<quint64>(Remaining()))
        EndOfStream();
    const QByteArrayView taken = bytes.sliced(position, static_cast<qsizetype>(length));
    position += taken.size();
    return taken;
}

QString ByteReader::String()
{
    const qsizetype end = bytes.indexOf('\0', position);
    if (end < 0)
        EndOfStream();
    // The zero byte is taken too, so that the next read starts behind it, and is then cut from the
    // text.
    return QString::fromUtf8(Bytes(end + 1 - position).chopped(1));
}

// Seven bits a byte, lowest first: AC 02 gives 44 + (2 << 7) = 300. At most nine bytes are read,
// which keeps the result within 63 bits.
quint64 ByteReader::Count()
{
    quint64 count = 0;
    for (int shift = 0; shift < 63; shift += 7)
    {
        const auto next = Value<quint8>();
        // A padded count could not be written back as it was read.
        if (next == 0 && shift > 0)
            break;
        count |= static_cast<quint64>(next & ~MoreFollows) << shift;
        if ((next & MoreFollows) == 0)
            return count;
    }
    throw FormatError("invalid count");
}

qsizetype ByteReader::CheckedCount(quint64 count, qsizetype itemSize) const
{
    // Dividing avoids the overflow that count times size could have: with 10 bytes left and items
    // of 4, at most 2 pass. The item size must not be zero.
    if (count > static_cast<quint64>(Remaining() / itemSize))
        throw FormatError("a count is larger than the file");
    return static_cast<qsizetype>(count);
}

// Without a zero, indexOf gives -1, for which left returns the whole text.
void ByteWriter::String(const QString& text)
{
    // A zero inside would end the string early and shift everything after it.
    Data.append(text.left(text.indexOf(QChar::Null)).toUtf8()).append('\0');
}

void ByteWriter::Count(quint64 count)
{
    // The cast keeps the low eight bits: 300 is written as AC, then 02.
    for (; count >= MoreFollows; count >>= 7)
        Data.append(static_cast<char>(count | MoreFollows));
    Data.append(static_cast<char>(count));
}
