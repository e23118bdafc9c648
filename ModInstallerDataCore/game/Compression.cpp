#include "ModInstallerDataCore/game/Compression.h"

#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/SharedLibrary.h"

#include <lz4.h>
#include <lzo/lzo1x.h>

#include <vector>

/// An archive's entry may be stored with LZO1X; no window reads one before its first frame, so the library is loaded
/// with the first such entry.
namespace Lzo
{
/// The number of every release since 2.0, as of Debian 12's liblzo2-2; the header names only the version of the source.
inline constexpr Platform::SharedLibrary Library{"lzo2", 2};

// `lzo_init()` is a macro that calls this function with the sizes of the types that the program was built with.
KORVATH_ON_DEMAND(Library, __lzo_init_v2);
KORVATH_ON_DEMAND(Library, lzo1x_1_compress);
KORVATH_ON_DEMAND(Library, lzo1x_decompress_safe);

namespace
{
void Initialise()
{
    static const int status = lzo_init();
    if (status != LZO_E_OK)
        throw Error("The LZO library does not work.");
}
} // namespace
} // namespace Lzo

namespace
{
/// Neither method can expand a byte to more than this, which bounds what an index can make us allocate.
constexpr qint64 MaximumExpansion = 256;

const uchar* Unsigned(const QByteArray& bytes)
{
    return reinterpret_cast<const uchar*>(bytes.constData());
}

QByteArray CompressLzo(const QByteArray& bytes)
{
    Lzo::Initialise();
    std::vector<lzo_align_t> workMemory(LZO1X_1_MEM_COMPRESS / sizeof(lzo_align_t) + 1);
    QByteArray stored(bytes.size() + bytes.size() / 16 + 67, Qt::Uninitialized);
    lzo_uint size = 0;
    Lzo::lzo1x_1_compress(Unsigned(bytes), bytes.size(), reinterpret_cast<uchar*>(stored.data()), &size,
                          workMemory.data());
    stored.truncate(qsizetype(size));
    return stored;
}

QByteArray CompressLz4(const QByteArray& bytes)
{
    if (bytes.size() > LZ4_MAX_INPUT_SIZE)
        throw FormatError("The file is too large for LZ4.");
    QByteArray stored(LZ4_compressBound(int(bytes.size())), Qt::Uninitialized);
    stored.truncate(LZ4_compress_default(bytes.constData(), stored.data(), int(bytes.size()), int(stored.size())));
    return stored;
}

bool DecodeLzo(const QByteArray& stored, QByteArray& original)
{
    Lzo::Initialise();
    lzo_uint size = original.size();
    const int status = Lzo::lzo1x_decompress_safe(Unsigned(stored), stored.size(),
                                                  reinterpret_cast<uchar*>(original.data()), &size, nullptr);
    return status == LZO_E_OK && qsizetype(size) == original.size();
}

bool DecodeLz4(const QByteArray& stored, QByteArray& original)
{
    return std::max(stored.size(), original.size()) <= std::numeric_limits<int>::max() &&
           LZ4_decompress_safe(stored.constData(), original.data(), int(stored.size()), int(original.size())) ==
               original.size();
}
} // namespace

QByteArray Compress(Compression method, const QByteArray& bytes)
{
    if (method == Compression::Stored)
        return bytes;
    return method == Compression::Lzo1x ? CompressLzo(bytes) : CompressLz4(bytes);
}

QByteArray Decompress(Compression method, const QByteArray& stored, qint64 originalSize)
{
    if (method == Compression::Stored && stored.size() == originalSize)
        return stored;
    if (method != Compression::Stored && originalSize <= stored.size() * MaximumExpansion)
    {
        QByteArray original(originalSize, Qt::Uninitialized);
        if (method == Compression::Lzo1x ? DecodeLzo(stored, original) : DecodeLz4(stored, original))
            return original;
    }
    throw FormatError("An archive entry does not decode to its original size.");
}
