/*
 * Builds 7z archives byte by byte, so that a directory can claim counts and sizes with nothing
 * behind them. Two functions make plain directories, and HandMadeSevenZip puts a start header with
 * checksums before one, packing it first if asked. Numbers of variable length go through
 * SevenZipNumber, those of fixed width through Put.
 */
#include "tests/support/HandMadeSevenZips.h"

#include <QtEndian>

#include <gtest/gtest.h>
#include <lzma.h>
#include <zlib.h>

namespace
{
quint32 Crc(QByteArrayView bytes)
{
    return quint32(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

template <typename Number>
void Put(QByteArray& out, Number value)
{
    value = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

QByteArray Lzma2(const QByteArray& bytes)
{
    lzma_options_lzma options;
    lzma_lzma_preset(&options, 6);
    options.dict_size = 1 << 20;
    const lzma_filter filters[] = {{LZMA_FILTER_LZMA2, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
    QByteArray packed(bytes.size() + bytes.size() / 16 + 1024, Qt::Uninitialized);
    size_t size = 0;
    const lzma_ret result =
        lzma_raw_buffer_encode(filters, nullptr, reinterpret_cast<const uint8_t*>(bytes.constData()), bytes.size(),
                               reinterpret_cast<uint8_t*>(packed.data()), &size, packed.size());
    EXPECT_EQ(result, LZMA_OK);
    packed.resize(qsizetype(size));
    return packed;
}
} // namespace

QByteArray SevenZipNumber(quint64 value)
{
    QByteArray number;
    for (int extra = 0; extra < 8; ++extra)
    {
        // With `extra` bytes to follow, the first byte has room for 7 - extra bits of the value.
        // So 300 (0x12C) is too large for the limit 128, fits below 16,384 and becomes 0x81 0x2C.
        if (value < (quint64(0x80) >> extra) << (8 * extra))
        {
            number += char(quint8(0xFF00 >> extra) | quint8(value >> (8 * extra)));
            for (int i = 0; i < extra; ++i)
                number += char(value >> (8 * i));
            return number;
        }
    }
    number += char(0xFF);
    Put(number, quint64(value));
    return number;
}

QByteArray HandMadeSevenZip(const QByteArray& header, bool packed, quint8 dictionary)
{
    QByteArray body, directory = header;
    if (packed)
    {
        body = Lzma2(header);
        // The packed bytes at the start, and one block of LZMA2 that unpacks them.
        directory = "\x17\x06" + SevenZipNumber(0) + SevenZipNumber(1) + '\x09' + SevenZipNumber(body.size()) +
                    QByteArray::fromHex("00070B0100012121") + '\x01' + char(dictionary) + '\x0C' +
                    SevenZipNumber(header.size()) + QByteArray::fromHex("0A01") + QByteArray(4, '\0') +
                    QByteArray::fromHex("0000");
        // The four zero bytes before the last two hold the place of the unpacked header's CRC,
        // hence 6 from the end. It must be filled in before the CRC of `directory` is taken below.
        qToLittleEndian(Crc(header), directory.data() + directory.size() - 6);
    }
    QByteArray start;
    // The directory's offset counts from the end of the 32-byte start, so it equals the body's
    // size: 0 when unpacked.
    Put(start, quint64(body.size()));
    Put(start, quint64(directory.size()));
    Put(start, Crc(directory));
    QByteArray archive = QByteArray::fromHex("377ABCAF271C0004");
    Put(archive, Crc(start));
    return archive + start + body + directory;
}

QByteArray EmptyEntriesDirectory(qint64 count)
{
    // One bit for each entry, rounded up to whole bytes: 9 entries take 2.
    const qsizetype bits = qsizetype((count + 7) / 8);
    return "\x01\x05" + SevenZipNumber(count) + '\x0E' + SevenZipNumber(bits) + QByteArray(bits, '\xFF') +
           QByteArray(2, '\0');
}

QByteArray BlocksDirectory(qint64 count, const QByteArray& block, int outStreams)
{
    // A size of 0 is a single zero byte in 7z's numbers, so the sizes take count * outStreams
    // bytes.
    return "\x01\x04\x07\x0B" + SevenZipNumber(count) + '\0' + block.repeated(count) + '\x0C' +
           QByteArray(count * outStreams, '\0') + QByteArray(4, '\0');
}
