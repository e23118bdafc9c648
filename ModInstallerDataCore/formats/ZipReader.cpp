/*
 * Lists the files of a ZIP archive once, at construction, and unpacks them on demand. Find looks a
 * name up in that list, and the Read overloads end in the one that streams blocks to a callback.
 * It checks the entry's method and encryption first, then compares the unpacked length with the
 * listed size. Damage surfaces as a FormatError, in most cases with the entry's name.
 */
#include "ModInstallerDataCore/formats/ZipReader.h"

#include "ModInstallerDataCore/formats/ZipDevice.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Files.h"

#include <algorithm>
#include <map>

namespace
{
constexpr qint64 BlockSize = 256 << 10;

/// The file mode that an archive made on Unix keeps in the upper half of an entry's attributes; else 0.
quint32 UnixMode(zip_t* archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
    // For example, attributes of 0x81ED0000 give the mode 0100755, an ordinary file that its owner
    // may run.
    return system == ZIP_OPSYS_UNIX ? attributes >> 16 : 0;
}

[[noreturn]] void Damaged(const ZipEntry& entry, const char* reason)
{
    throw FormatError(QString("Cannot read %1: %2").arg(entry.FullName, reason));
}

QString MethodName(quint16 method)
{
    static const std::map<quint16, QString> names = {
        {ZIP_CM_SHRINK, "Shrink"}, {ZIP_CM_IMPLODE, "Implode"}, {ZIP_CM_DEFLATE64, "Deflate64"},
        {ZIP_CM_BZIP2, "BZip2"},   {ZIP_CM_LZMA, "LZMA"},       {ZIP_CM_XZ, "XZ"},
        {93, "Zstandard"},         {ZIP_CM_PPMD, "PPMd"},       {ZIP_CM_WAVPACK, "WavPack"},
    };
    // A method outside the table is shown by its number, such as "method 50".
    const auto found = names.find(method);
    return found != names.end() ? found->second : "method " + QString::number(method);
}
} // namespace

// The order of the members matters: Zip works on the device, so Device is created before it and
// destroyed after it.
struct ZipReader::State
{
    explicit State(std::unique_ptr<QIODevice> device) : Device(std::move(device)), Zip(*Device, ZipDevice::Use::Read) {}

    std::unique_ptr<QIODevice> Device;
    ZipDevice Zip;
};

ZipReader::ZipReader(const Platform::FilePath& path) : ZipReader(Platform::OpenForReading(path)) {}

ZipReader::ZipReader(std::unique_ptr<QIODevice> device) : state(std::make_unique<State>(std::move(device)))
{
    constexpr quint32 KindBits = 0170000;
    constexpr quint32 LinkKind = 0120000;
    constexpr quint32 OwnerMayRun = 0100;

    const zip_uint64_t count = zip_get_num_entries(Handle(), 0);
    for (zip_uint64_t index = 0; index < count; ++index)
    {
        zip_stat_t status;
        // A size beyond the signed 64-bit range turns negative in the cast and is refused, so
        // later arithmetic can rely on sizes of zero or more.
        if (zip_stat_index(Handle(), index, 0, &status) != 0 || static_cast<qint64>(status.size) < 0)
            throw FormatError("An entry of the zip archive is damaged");
        const QString name = QString::fromUtf8(status.name);
        // Folder entries are left out, so a position in the list can differ from the one in the
        // archive; that is why Index is stored.
        if (name.endsWith('/') || name.endsWith('\\'))
            continue;
        const quint32 mode = UnixMode(Handle(), index);
        // The kind is compared under its mask, as its bits overlap between kinds: a link with mode
        // 0120777 gives 0120000. Without a stated method the entry counts as stored.
        entries.push_back({.FullName = name,
                           .Size = static_cast<qint64>(status.size),
                           .Index = index,
                           .IsLink = (mode & KindBits) == LinkKind,
                           .IsExecutable = (mode & OwnerMayRun) != 0,
                           .Method = (status.valid & ZIP_STAT_COMP_METHOD) ? status.comp_method : quint16(ZIP_CM_STORE),
                           .IsEncrypted = (status.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 &&
                                          status.encryption_method != ZIP_EM_NONE});
    }
}

ZipReader::~ZipReader() = default;

zip* ZipReader::Handle() const
{
    return state->Zip.Archive();
}

const ZipEntry* ZipReader::Find(const QString& fullName) const
{
    const auto found = std::ranges::find(entries, fullName, &ZipEntry::FullName);
    if (found == entries.end())
        return nullptr;
    // With two entries of one name it is unclear which is meant, so the lookup throws instead of
    // choosing the first. Other entries stay readable.
    if (std::ranges::find(found + 1, entries.end(), fullName, &ZipEntry::FullName) != entries.end())
        Damaged(*found, "the archive holds it twice");
    return &*found;
}

QByteArray ZipReader::Read(const ZipEntry& entry) const
{
    QByteArray bytes;
    // The buffer grows with the data that is really unpacked, not by the size that the archive
    // claims.
    Read(entry, [&](QByteArrayView block) { bytes.append(block); });
    return bytes;
}

QByteArray ZipReader::Read(const QString& fullName) const
{
    const ZipEntry* entry = Find(fullName);
    if (!entry)
        throw FormatError("The archive holds no " + fullName);
    return Read(*entry);
}

// Runs before the entry is opened, so the message can name the encryption or the packing method.
void ZipReader::RequireReadable(const ZipEntry& entry)
{
    if (entry.IsEncrypted)
        throw FormatError(entry.FullName + " is encrypted");
    if (!zip_compression_method_supported(entry.Method, 0))
        throw FormatError(entry.FullName + " is packed with a method that is not supported (" +
                          MethodName(entry.Method) + ")");
}

void ZipReader::Read(const ZipEntry& entry, const std::function<void(QByteArrayView)>& consume) const
{
    RequireReadable(entry);
    // The handle closes itself, also when a check below or the callback throws.
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(Handle(), entry.Index, 0),
                                                                  &zip_fclose);
    if (!file)
        Damaged(entry, zip_strerror(Handle()));

    // One byte more than is claimed, to reach the end, where libzip checks the checksum.
    QByteArray block(std::min(entry.Size, BlockSize - 1) + 1, Qt::Uninitialized);
    qint64 left = entry.Size;
    // Zero means the end and a negative number an error. For a size of 10 the block has 11 bytes:
    // a sound entry gives 10, then 0, while an eleventh byte exceeds what is left and throws
    // before the callback sees that block.
    while (const zip_int64_t read = zip_fread(file.get(), block.data(), block.size()))
    {
        if (read < 0)
            Damaged(entry, zip_file_strerror(file.get()));
        if (read > left)
            Damaged(entry, "it is longer than the archive says");
        left -= read;
        consume(QByteArrayView(block).first(read));
    }
    // Too short an entry shows only at the end, when the callback has already had its blocks; a
    // caller must be ready to drop what it took if this throws.
    if (left != 0)
        Damaged(entry, "it is shorter than the archive says");
}
