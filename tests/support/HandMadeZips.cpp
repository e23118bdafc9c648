/*
 * Builds ZIP archives in memory, field by field. The other functions make entries with their data
 * already packed and its CRC worked out; HandMadeZip writes such entries as they are stated,
 * without comparing sizes and bytes. It grows the archive and its central directory side by side
 * and joins them at the end, with Zip64 records if the number of entries calls for them.
 */
#include "tests/support/HandMadeZips.h"

#include <QtEndian>

#include <gtest/gtest.h>
#include <zlib.h>

HandMadeEntry StoredEntry(const QByteArray& name, const QByteArray& bytes)
{
    return {name, bytes, quint32(crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size())), 0,
            bytes.size()};
}

HandMadeEntry DeflatedZeros(const QByteArray& name, qint64 size)
{
    constexpr qint64 Piece = 64 << 20;
    z_stream stream{};
    // Negative window bits give raw deflate, without zlib's header and trailer, as ZIP entries
    // hold it.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    const QByteArray zeros(Piece, 0);
    QByteArray piece(deflateBound(&stream, Piece), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.constData()));
    stream.avail_in = Piece;
    stream.next_out = reinterpret_cast<Bytef*>(piece.data());
    stream.avail_out = piece.size();
    // A full flush ends on a byte boundary, forgets the history and leaves the stream open, so
    // copies of the piece can follow one another.
    deflate(&stream, Z_FULL_FLUSH);
    piece.resize(stream.total_out);
    deflateEnd(&stream);
    EXPECT_EQ(size % Piece, 0);

    const uLong pieceCrc = crc32_z(0, reinterpret_cast<const Bytef*>(zeros.constData()), Piece);
    uLong crc = 0;
    QByteArray deflated;
    // The zeros are not read again: crc32_combine64 derives the CRC of the joined data from both
    // CRCs and the second length. 128 MiB takes two rounds; a size of 0 leaves the CRC at 0 and
    // adds just the closing block.
    for (qint64 done = 0; done < size; done += Piece)
    {
        deflated += piece;
        crc = crc32_combine64(crc, pieceCrc, Piece);
    }
    deflated += QByteArray("\x03\x00", 2); // a last, empty block
    return {name, deflated, quint32(crc), 8, size};
}

std::vector<HandMadeEntry> EmptyEntries(qsizetype count)
{
    std::vector<HandMadeEntry> entries;
    entries.reserve(count);
    for (qsizetype number = 0; number < count; ++number)
        entries.push_back(StoredEntry(QByteArray::number(number), {}));
    return entries;
}

QByteArray HandMadeZip(const std::vector<HandMadeEntry>& entries, Zip64Records records)
{
    QByteArray zip, directory;
    // The argument's type decides how many bytes are written, so the casts at the calls fix the
    // field widths.
    const auto put = [](QByteArray& out, auto value) {
        value = qToLittleEndian(value);
        out.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    for (const HandMadeEntry& entry : entries)
    {
        // 0xFFFFFFFF in a size field refers the reader to the extra field, so a size of exactly
        // that needs the Zip64 form too. Both sizes then move there, the unpacked one first.
        const bool large = entry.Size >= 0xFFFFFFFF;
        const auto offset = quint32(zip.size());
        QByteArray extra;
        if (large)
        {
            put(extra, quint16(1));
            put(extra, quint16(16));
            put(extra, quint64(entry.Size));
            put(extra, quint64(entry.Bytes.size()));
        }
        // The local and the central header share most fields, so one loop writes both. The entry's
        // bytes follow the local one alone.
        for (QByteArray* out : {&zip, &directory})
        {
            const bool central = out == &directory;
            put(*out, quint32(central ? 0x02014b50 : 0x04034b50));
            if (central)
                put(*out, quint16(45));
            put(*out, quint16(45));
            put(*out, quint16(0));
            put(*out, entry.Method);
            put(*out, quint32(0)); // time and date
            put(*out, entry.Crc);
            put(*out, quint32(large ? 0xFFFFFFFF : entry.Bytes.size()));
            put(*out, quint32(large ? 0xFFFFFFFF : entry.Size));
            put(*out, quint16(entry.Name.size()));
            put(*out, quint16(extra.size()));
            if (central)
            {
                put(*out, quint16(0)); // comment
                put(*out, quint16(0)); // disk
                put(*out, quint16(0)); // internal attributes
                put(*out, quint32(0)); // external attributes
                put(*out, offset);
            }
            out->append(entry.Name).append(extra);
        }
        zip += entry.Bytes;
    }
    const bool many = entries.size() >= 0xFFFF && records != Zip64Records::None;
    const bool recordFirst = many && records == Zip64Records::BeforeDirectory;
    const auto entriesEnd = quint64(zip.size());
    // The record takes 56 bytes: 4 of signature, 8 of length and the 44 which that length counts.
    // Placed first, it moves the directory back by as much.
    const quint64 directoryStart = recordFirst ? entriesEnd + 56 : entriesEnd;
    const quint64 recordStart = recordFirst ? entriesEnd : entriesEnd + directory.size();
    const auto putRecord = [&] {
        put(zip, quint32(0x06064b50));
        put(zip, quint64(44)); // the length of the rest
        put(zip, quint16(45));
        put(zip, quint16(45));
        put(zip, quint32(0)); // disks
        put(zip, quint32(0));
        put(zip, quint64(entries.size()));
        put(zip, quint64(entries.size()));
        put(zip, quint64(directory.size()));
        put(zip, directoryStart);
    };
    if (recordFirst)
        putRecord();
    zip += directory;
    // From 65,535 entries on, their number is stated only in the Zip64 record.
    if (many)
    {
        if (!recordFirst)
            putRecord();
        put(zip, quint32(0x07064b50));
        put(zip, quint32(0));
        put(zip, recordStart);
        put(zip, quint32(1));
    }
    put(zip, quint32(0x06054b50));
    put(zip, quint32(0)); // disks
    // Without the Zip64 records the cast keeps the low 16 bits: 70,000 entries are stated as
    // 4,464.
    put(zip, quint16(many ? 0xFFFF : entries.size()));
    put(zip, quint16(many ? 0xFFFF : entries.size()));
    put(zip, quint32(directory.size()));
    // With the record in front, the directory's true start stands in that record alone.
    put(zip, recordFirst ? quint32(0xFFFFFFFF) : quint32(directoryStart));
    put(zip, quint16(0));
    return zip;
}
