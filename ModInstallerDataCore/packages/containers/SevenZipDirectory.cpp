#include "ModInstallerDataCore/packages/containers/SevenZipDirectory.h"

#include "ModInstallerDataCore/formats/ArchiveLimits.h"
#include "ModInstallerDataCore/formats/StreamHelpers.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/SharedLibrary.h"

#include <QIODevice>
#include <QScopeGuard>
#include <QtEndian>

#include <lzma.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace Lzma
{
/// The library that libarchive unpacks LZMA with, loaded when the first 7z package is opened.
inline constexpr Platform::SharedLibrary Library{"lzma", 5};

KORVATH_ON_DEMAND(Library, lzma_code);
KORVATH_ON_DEMAND(Library, lzma_end);
KORVATH_ON_DEMAND(Library, lzma_properties_decode);
KORVATH_ON_DEMAND(Library, lzma_raw_decoder);
} // namespace Lzma

namespace
{
constexpr qint64 SignatureHeaderSize = 32;
constexpr char Signature[] = {'7', 'z', '\xBC', '\xAF', '\x27', '\x1C'};
/// 7-Zip packs a directory once; a directory that unpacks to another packed one is followed this often.
constexpr int DeepestPacking = 4;
/// libarchive takes no more coders in a block.
constexpr qsizetype MostCodersOfABlock = 4;
constexpr qsizetype MostStreamsOfACoder = 32;

enum Property : quint8
{
    End = 0x00,
    Header = 0x01,
    ArchiveProperties = 0x02,
    AdditionalStreams = 0x03,
    MainStreams = 0x04,
    FilesInfo = 0x05,
    PackInfo = 0x06,
    UnpackInfo = 0x07,
    SubStreamsInfo = 0x08,
    Size = 0x09,
    Crc = 0x0A,
    Folder = 0x0B,
    CodersUnpackSize = 0x0C,
    NumUnpackStream = 0x0D,
    EmptyStream = 0x0E,
    EmptyFile = 0x0F,
    Anti = 0x10,
    CreationTime = 0x12,
    AccessTime = 0x13,
    ModificationTime = 0x14,
    Attributes = 0x15,
    EncodedHeader = 0x17,
};

enum class Role
{
    /// Unpacks a packed stream.
    Compressor,
    /// Follows any compressor.
    Filter,
    /// Follows only LZMA and LZMA2, whose library libarchive hands it to.
    LzmaFilter,
    Unsupported,
};

constexpr quint64 Copy = 0x00, Lzma1 = 0x030101, Lzma2 = 0x21, Ppmd = 0x030401;

struct Method
{
    quint64 Id;
    const char* Name;
    Role Kind;
};

// What libarchive 3.6 decodes, and the names of others that 7-Zip writes.
constexpr Method Methods[] = {
    {Copy, "Copy", Role::Compressor},           {Lzma1, "LZMA", Role::Compressor},
    {Lzma2, "LZMA2", Role::Compressor},         {Ppmd, "PPMd", Role::Compressor},
    {0x040108, "Deflate", Role::Compressor},    {0x040202, "BZip2", Role::Compressor},
    {0x03030103, "BCJ", Role::Filter},          {0x0303011B, "BCJ2", Role::Filter},
    {0x03, "Delta", Role::LzmaFilter},          {0x03030205, "PPC", Role::LzmaFilter},
    {0x03030401, "IA64", Role::LzmaFilter},     {0x03030501, "ARM", Role::LzmaFilter},
    {0x03030701, "ARMT", Role::LzmaFilter},     {0x03030805, "SPARC", Role::LzmaFilter},
    {0x040109, "Deflate64", Role::Unsupported}, {0x0A, "ARM64", Role::Unsupported},
    {0x0B, "RISCV", Role::Unsupported},         {0x020302, "Swap2", Role::Unsupported},
    {0x020304, "Swap4", Role::Unsupported},
};

/// The coders of 7z's encryption begin with these bytes.
constexpr quint64 CryptoFamily = 0x06F1;

struct Coder
{
    quint64 Id = 0;
    QByteArray Properties;
};

struct Block
{
    std::vector<Coder> Coders;
    qsizetype OutStreams = 0;
};

/// What is looked at of a list of streams: the first block and its sizes, those of a packed directory.
struct Streams
{
    quint64 PackPosition = 0;
    std::optional<quint64> FirstPackSize;
    std::optional<Block> FirstBlock;
    std::optional<quint64> FirstUnpackSize;
    /// Of each block, the number of its out streams, whether its checksum is stated, the memory that its coders state
    /// and, when they are stated, the number of its files.
    std::vector<qsizetype> OutStreams;
    std::vector<bool> BlockDigests;
    std::vector<quint64> BlockMemory;
    std::vector<qsizetype> BlockFiles;
};

/// libarchive allocates for each thing that the directory states before it reads the thing, and it keeps what it
/// allocated while the archive is open, so each count is held to its limit before libarchive reads the archive.
void Limit(quint64 stated, qint64 most, const char* what)
{
    if (stated > quint64(most))
        throw FormatError(QString("The archive states %1 %2, more than %3").arg(stated).arg(what).arg(most));
}

[[noreturn]] void Damaged(const char* reason)
{
    throw FormatError(QString("Damaged archive: ") + reason);
}

[[noreturn]] void Unsupported(const QString& method)
{
    throw FormatError("The archive is packed with a method that is not supported (" + method + ")");
}

const Method* Find(quint64 id)
{
    const auto found = std::ranges::find(Methods, id, &Method::Id);
    return found == std::end(Methods) ? nullptr : &*found;
}

QString NameOf(quint64 id)
{
    const Method* method = Find(id);
    return method ? QString(method->Name) : "method " + QString::number(id, 16).toUpper();
}

bool IsCrypto(quint64 id)
{
    // An ID names its family in its two highest bytes.
    const int bytes = id == 0 ? 1 : (std::bit_width(id) + 7) / 8;
    return bytes >= 2 && (id >> (8 * (bytes - 2))) == CryptoFamily;
}

void RequireDecodable(const Block& block)
{
    const Coder* lzmaFilter = nullptr;
    const Coder* otherCompressor = nullptr;
    for (const Coder& coder : block.Coders)
    {
        if (IsCrypto(coder.Id))
            throw FormatError("The archive is encrypted");
        const Method* method = Find(coder.Id);
        if (!method || method->Kind == Role::Unsupported)
            Unsupported(NameOf(coder.Id));
        if (method->Kind == Role::LzmaFilter)
            lzmaFilter = &coder;
        if (method->Kind == Role::Compressor && coder.Id != Lzma1 && coder.Id != Lzma2)
            otherCompressor = &coder;
    }
    if (lzmaFilter && otherCompressor)
        Unsupported(NameOf(lzmaFilter->Id) + " with " + NameOf(otherCompressor->Id));
}

/// The dictionary or the model that a coder states, which libarchive allocates when it unpacks the block.
quint64 StatedMemory(const Coder& coder)
{
    const QByteArray& properties = coder.Properties;
    if ((coder.Id == Lzma1 || coder.Id == Ppmd) && properties.size() >= 5)
        return qFromLittleEndian<quint32>(properties.constData() + 1);
    if (coder.Id == Lzma2 && !properties.isEmpty())
    {
        const auto bits = quint8(properties[0]);
        return bits >= 40 ? 0xFFFFFFFF : quint64(2 | (bits & 1)) << (bits / 2 + 11);
    }
    return 0;
}

/// The directory's bytes, with 7z's numbers; each read is checked against their end. The directory is read as
/// libarchive 3.6 reads it, so that the counts that are checked are those that libarchive acts on.
class Reader
{
public:
    explicit Reader(QByteArrayView bytes) : bytes(bytes) {}

    quint8 Byte() { return bytes.Value<quint8>(); }

    /// 7z's numbers: the high bits of the first byte that are set tell how many bytes follow.
    quint64 Number()
    {
        const quint8 first = Byte();
        quint64 value = 0;
        for (int extra = 0; extra < 8; ++extra)
        {
            const quint8 mask = 0x80 >> extra;
            if ((first & mask) == 0)
                return value | (quint64(first & (mask - 1)) << (8 * extra));
            value |= quint64(Byte()) << (8 * extra);
        }
        return value;
    }

    /// A number of things that take at least one byte each, so that no more are stated than the directory holds.
    qsizetype Count() { return bytes.CheckedCount(Number(), 1); }

    /// A number of things, at most `most`.
    qsizetype Count(qint64 most, const char* what)
    {
        const quint64 count = Number();
        Limit(count, most, what);
        return qsizetype(count);
    }

    QByteArrayView Bytes(quint64 length) { return bytes.Bytes(length); }

    qsizetype Remaining() const { return bytes.Remaining(); }

    void Expect(Property property)
    {
        if (Byte() != property)
            Damaged("its directory is not in order");
    }

    /// Whether a list ends here, where it may go on with `property` alone.
    bool EndsOr(Property property)
    {
        const quint8 next = Byte();
        if (next != End && next != property)
            Damaged("its directory is not in order");
        return next == End;
    }

    /// One bit for each of `count` things, the first in the highest bit.
    std::vector<bool> Bits(qsizetype count)
    {
        const QByteArrayView bits = Bytes((quint64(count) + 7) / 8);
        std::vector<bool> set(count);
        for (qsizetype i = 0; i < count; ++i)
            set[i] = (static_cast<quint8>(bits[i / 8]) >> (7 - i % 8)) & 1;
        return set;
    }

    /// A first byte that says that all of `count` things are, or else a bit for each.
    qsizetype AllOrBits(qsizetype count)
    {
        if (Byte() != 0)
            return count;
        const std::vector<bool> set = Bits(count);
        return std::ranges::count(set, true);
    }

    /// A checksum for each of `count` things, or for those whose bits are set. Which of them have one.
    std::vector<bool> Digests(qsizetype count)
    {
        if (count == 0)
            Damaged("its directory is not in order");
        std::vector<bool> defined(count, true);
        if (Byte() == 0)
            defined = Bits(count);
        Bytes(4 * quint64(std::ranges::count(defined, true)));
        return defined;
    }

private:
    ByteReader bytes;
};

/// What the coders of all blocks come to, as libarchive keeps a record of each coder and of each of their streams.
struct CoderTally
{
    qint64 Coders = 0;
    qint64 Streams = 0;
};

Block ReadBlock(Reader& reader, CoderTally& tally)
{
    Block block;
    const qsizetype coders = reader.Count();
    if (coders == 0 || coders > MostCodersOfABlock)
        Damaged("a block of it has no coder or too many");
    qsizetype inStreams = 0;
    for (qsizetype i = 0; i < coders; ++i)
    {
        constexpr quint8 IdLengthBits = 0x0F, IsComplex = 0x10, HasProperties = 0x20, HasAlternatives = 0x80;
        const quint8 flags = reader.Byte();
        if (flags & HasAlternatives || (flags & IdLengthBits) > sizeof(quint64))
            Damaged("a coder of it is not readable");
        Coder& coder = block.Coders.emplace_back();
        for (const char byte : reader.Bytes(flags & IdLengthBits))
            coder.Id = coder.Id << 8 | static_cast<quint8>(byte);
        qsizetype in = 1, out = 1;
        if (flags & IsComplex)
        {
            in = reader.Count();
            out = reader.Count();
            if (in > MostStreamsOfACoder || out > MostStreamsOfACoder)
                Damaged("a coder of it has too many streams");
        }
        if (flags & HasProperties)
            coder.Properties = reader.Bytes(reader.Number()).toByteArray();
        inStreams += in;
        block.OutStreams += out;
    }
    tally.Coders += coders;
    tally.Streams += inStreams + block.OutStreams;
    Limit(tally.Coders, SevenZipDirectory::MostCoders, "coders");
    Limit(tally.Streams, SevenZipDirectory::MostCoderStreams, "streams of coders");
    const qsizetype bindings = block.OutStreams - 1;
    if (bindings < 0 || inStreams < bindings)
        Damaged("a block of it binds streams that it lacks");
    for (qsizetype i = 0; i < 2 * bindings; ++i)
        reader.Number();
    if (const qsizetype packed = inStreams - bindings; packed > 1)
    {
        for (qsizetype i = 0; i < packed; ++i)
            reader.Number();
    }
    return block;
}

void ReadPackInfo(Reader& reader, Streams& streams)
{
    streams.PackPosition = reader.Number();
    const qsizetype count = reader.Count(ArchiveLimits::Entries, "packed streams");
    if (count == 0)
        Damaged("its directory is not in order");
    reader.Expect(Size);
    for (qsizetype i = 0; i < count; ++i)
    {
        const quint64 size = reader.Number();
        if (i == 0)
            streams.FirstPackSize = size;
    }
    if (reader.EndsOr(Crc))
        return;
    reader.Digests(count);
    reader.Expect(End);
}

void ReadUnpackInfo(Reader& reader, Streams& streams)
{
    reader.Expect(Folder);
    const qsizetype count = reader.Count(ArchiveLimits::Entries, "blocks");
    // libarchive reads no block list that lies in a stream of its own.
    if (reader.Byte() != 0)
        Damaged("its list of blocks lies elsewhere");
    CoderTally tally;
    for (qsizetype i = 0; i < count; ++i)
    {
        Block block = ReadBlock(reader, tally);
        RequireDecodable(block);
        streams.OutStreams.push_back(block.OutStreams);
        quint64 memory = 0;
        for (const Coder& coder : block.Coders)
            memory = std::max(memory, StatedMemory(coder));
        streams.BlockMemory.push_back(memory);
        if (i == 0)
            streams.FirstBlock = std::move(block);
    }
    reader.Expect(CodersUnpackSize);
    for (const qsizetype outStreams : streams.OutStreams)
    {
        for (qsizetype i = 0; i < outStreams; ++i)
        {
            const quint64 size = reader.Number();
            if (!streams.FirstUnpackSize)
                streams.FirstUnpackSize = size;
        }
    }
    streams.BlockDigests.assign(count, false);
    if (reader.EndsOr(Crc))
        return;
    streams.BlockDigests = reader.Digests(count);
    reader.Expect(End);
}

/// How the unpacked bytes of each block divide into files.
void ReadSubStreams(Reader& reader, Streams& streams)
{
    const qsizetype blocks = std::ssize(streams.OutStreams);
    std::vector<qsizetype>& files = streams.BlockFiles;
    files.assign(blocks, 1);
    quint8 property = reader.Byte();
    if (property == NumUnpackStream)
    {
        qint64 total = 0;
        for (qsizetype& count : files)
        {
            count = reader.Count(ArchiveLimits::Entries, "files in its blocks");
            Limit(total += count, ArchiveLimits::Entries, "files in its blocks");
        }
        property = reader.Byte();
    }
    if (property == Size)
    {
        for (const qsizetype count : files)
        {
            for (qsizetype i = 1; i < count; ++i)
                reader.Number();
        }
        property = reader.Byte();
    }
    if (property == Crc)
    {
        // A block of one file whose own checksum is stated has it for that file.
        qsizetype digests = 0;
        for (qsizetype i = 0; i < blocks; ++i)
            digests += files[i] != 1 || !streams.BlockDigests[i] ? files[i] : 0;
        reader.Digests(digests);
        property = reader.Byte();
    }
    if (property != End)
        Damaged("its directory is not in order");
}

Streams ReadStreams(Reader& reader)
{
    Streams streams;
    quint8 property = reader.Byte();
    if (property == PackInfo)
    {
        ReadPackInfo(reader, streams);
        property = reader.Byte();
    }
    if (property == UnpackInfo)
    {
        // Reading the blocks checks them.
        ReadUnpackInfo(reader, streams);
        property = reader.Byte();
    }
    if (property == SubStreamsInfo)
    {
        ReadSubStreams(reader, streams);
        property = reader.Byte();
    }
    if (property != End)
        Damaged("its directory is not in order");
    return streams;
}

/// libarchive reads the target of a link as it lists the archive, and so allocates the memory that the coders of the
/// link's block state. Its entries with content take the files of the blocks in turn.
void RequireModestBlocksOfLinks(const Streams& streams, const std::vector<bool>& emptyStream,
                                const std::vector<quint32>& attributes)
{
    constexpr quint32 TypeBits = 0170000, Link = 0120000;
    const qsizetype blocks = std::ssize(streams.BlockFiles);
    qsizetype block = 0, inBlock = 0;
    for (qsizetype entry = 0; entry < std::ssize(emptyStream); ++entry)
    {
        if (emptyStream[entry])
            continue;
        while (inBlock == 0 && block < blocks && streams.BlockFiles[block] == 0)
            ++block;
        if (block == blocks)
            return;
        if ((attributes[entry] >> 16 & TypeBits) == Link)
            Limit(streams.BlockMemory[block], SevenZipDirectory::MostMemoryOfALinksBlock,
                  "bytes of memory for the block of a link");
        if (++inBlock == streams.BlockFiles[block])
        {
            ++block;
            inBlock = 0;
        }
    }
}

/// The entries, empty ones included, and their properties.
void ReadFiles(Reader& reader, const Streams& streams)
{
    const qsizetype files = reader.Count(ArchiveLimits::Entries, "entries");
    qsizetype emptyStreams = 0;
    std::vector<bool> emptyStream(files);
    std::vector<quint32> attributes(files);
    for (quint8 property; (property = reader.Byte()) != End;)
    {
        const quint64 length = reader.Number();
        if (length > quint64(reader.Remaining()))
            Damaged("a property of its entries is longer than the directory");
        switch (property)
        {
        // These are as long as their bits and numbers, whatever length is stated.
        case EmptyStream:
            emptyStream = reader.Bits(files);
            emptyStreams = std::ranges::count(emptyStream, true);
            break;
        case EmptyFile:
        case Anti:
            if (emptyStreams == 0)
                reader.Bytes(length);
            else
                reader.Bits(emptyStreams);
            break;
        case CreationTime:
        case AccessTime:
        case ModificationTime:
        {
            const qsizetype times = reader.AllOrBits(files);
            // Whether they lie elsewhere, which libarchive reads past.
            if (reader.Byte() != 0)
                reader.Number();
            reader.Bytes(8 * quint64(times));
            break;
        }
        case Attributes:
        {
            const bool all = reader.Byte() != 0;
            reader.Byte();
            const std::vector<bool> defined = all ? std::vector<bool>(files, true) : reader.Bits(files);
            for (qsizetype i = 0; i < files; ++i)
                attributes[i] = defined[i] ? qFromLittleEndian<quint32>(reader.Bytes(4).data()) : 0;
            break;
        }
        default:
            reader.Bytes(length);
        }
    }
    RequireModestBlocksOfLinks(streams, emptyStream, attributes);
}

void CheckHeader(Reader& reader)
{
    quint8 property = reader.Byte();
    if (property == ArchiveProperties)
    {
        // libarchive reads no more of each than its type and a number.
        while (reader.Byte() != End)
            reader.Number();
        property = reader.Byte();
    }
    Streams streams;
    if (property == MainStreams)
    {
        streams = ReadStreams(reader);
        property = reader.Byte();
    }
    // Neither 7-Zip nor libarchive has streams besides the main ones.
    if (property == AdditionalStreams)
        Damaged("it has streams that are not supported");
    if (property == FilesInfo)
        ReadFiles(reader, streams);
    else if (property != End)
        Damaged("its directory is not in order");
}

QByteArray UnpackLzma(const Coder& coder, QByteArrayView packed, qint64 unpackedSize)
{
    lzma_filter filters[] = {{coder.Id == Lzma1 ? LZMA_FILTER_LZMA1 : LZMA_FILTER_LZMA2, nullptr},
                             {LZMA_VLI_UNKNOWN, nullptr}};
    const auto* properties = reinterpret_cast<const uint8_t*>(coder.Properties.constData());
    if (Lzma::lzma_properties_decode(filters, nullptr, properties, coder.Properties.size()) != LZMA_OK)
        Damaged("its directory's coder is not readable");
    // The library allocates with malloc when it is given no allocator.
    const std::unique_ptr<void, decltype(&std::free)> options(filters[0].options, &std::free);
    // libarchive allocates the dictionary that is stated, when it unpacks the directory; 7-Zip states 1 MiB at most.
    auto& lzma = *static_cast<lzma_options_lzma*>(filters[0].options);
    Limit(lzma.dict_size, SevenZipDirectory::LargestDirectory, "bytes of dictionary for its directory");
    // Nothing refers further back than what was unpacked, so this is all the dictionary needed, whatever is stated.
    lzma.dict_size = std::min<quint64>(lzma.dict_size, std::max<quint64>(LZMA_DICT_SIZE_MIN, unpackedSize));

    lzma_stream stream = LZMA_STREAM_INIT;
    if (Lzma::lzma_raw_decoder(&stream, filters) != LZMA_OK)
        Damaged("its directory's coder is not readable");
    const auto end = qScopeGuard([&] { Lzma::lzma_end(&stream); });

    QByteArray unpacked(unpackedSize, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<const uint8_t*>(packed.data());
    stream.avail_in = packed.size();
    stream.next_out = reinterpret_cast<uint8_t*>(unpacked.data());
    stream.avail_out = unpacked.size();
    while (stream.avail_out > 0)
    {
        const size_t before = stream.avail_in + stream.avail_out;
        const lzma_ret result = Lzma::lzma_code(&stream, LZMA_RUN);
        if ((result != LZMA_OK && result != LZMA_STREAM_END) || stream.avail_in + stream.avail_out == before)
            break;
    }
    if (stream.avail_out != 0)
        Damaged("its directory cannot be unpacked");
    return unpacked;
}

void RequireSmallDirectory(quint64 length)
{
    if (length > quint64(SevenZipDirectory::LargestDirectory))
        throw FormatError("The archive's directory is larger than " +
                          QString::number(SevenZipDirectory::LargestDirectory >> 20) + " MiB");
}

/// The `length` bytes at `offset` from the end of the signature header, which must lie inside the file.
QByteArray ReadAt(QIODevice& file, quint64 offset, quint64 length)
{
    RequireSmallDirectory(length);
    const quint64 room = quint64(std::max<qint64>(file.size() - SignatureHeaderSize, 0));
    if (offset > room || length > room - offset || !file.seek(SignatureHeaderSize + qint64(offset)))
        Damaged("its directory lies beyond its end");
    QByteArray bytes = file.read(qint64(length));
    if (bytes.size() != qint64(length))
        Damaged("its directory cannot be read");
    return bytes;
}

/// The directory that a packed directory describes.
QByteArray Unpack(QIODevice& file, const Streams& streams)
{
    if (!streams.FirstBlock || !streams.FirstPackSize || !streams.FirstUnpackSize)
        Damaged("its directory is not in order");
    // Of a block with one coder, the one packed stream and the one out stream.
    const Block& block = *streams.FirstBlock;
    const Coder& coder = block.Coders.front();
    if (block.Coders.size() != 1 || (coder.Id != Copy && coder.Id != Lzma1 && coder.Id != Lzma2))
        Unsupported("its directory in " + NameOf(coder.Id));

    const quint64 packedSize = *streams.FirstPackSize;
    const quint64 unpackedSize = *streams.FirstUnpackSize;
    RequireSmallDirectory(unpackedSize);
    const QByteArray packed = ReadAt(file, streams.PackPosition, packedSize);

    if (coder.Id == Copy)
    {
        if (packedSize != unpackedSize)
            Damaged("its directory is not in order");
        return packed;
    }
    return UnpackLzma(coder, packed, qint64(unpackedSize));
}
} // namespace

void SevenZipDirectory::Check(QIODevice& file)
{
    if (!file.seek(0))
        Damaged("it cannot be read");
    const QByteArray start = file.read(SignatureHeaderSize);
    if (start.size() != SignatureHeaderSize || !start.startsWith(QByteArrayView(Signature, sizeof Signature)))
        Damaged("it is no 7z archive");
    const auto offset = qFromLittleEndian<quint64>(start.constData() + 12);
    const auto length = qFromLittleEndian<quint64>(start.constData() + 20);
    if (length == 0)
        return;
    QByteArray directory = ReadAt(file, offset, length);

    for (int packing = 0;; ++packing)
    {
        Reader reader(directory);
        const quint8 kind = reader.Byte();
        if (kind == Header)
            return CheckHeader(reader);
        if (kind != EncodedHeader || packing == DeepestPacking)
            Damaged("its directory is not readable");
        directory = Unpack(file, ReadStreams(reader));
    }
}
