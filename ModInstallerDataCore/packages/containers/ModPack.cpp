/*
 * Reads the table at the start of a modpack and turns each member into a `PackageLoadData` that
 * points at a stretch of the modpack. The fields follow one another without positions of their
 * own, so they have to be read in exactly this order: magic, game type, version, name, count,
 * members. Listing does not hash the members; `VerifyChecksum` does that for one at a time.
 */
#include "ModInstallerDataCore/packages/containers/ModPack.h"

#include "ModInstallerDataCore/formats/Md5.h"
#include "ModInstallerDataCore/formats/ProgramFolder.h"
#include "ModInstallerDataCore/formats/ShownText.h"
#include "ModInstallerDataCore/formats/StreamHelpers.h"
#include "ModInstallerDataCore/packages/containers/PackageFileStream.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/Paths.h"

using namespace IO::StreamHelpers;

namespace ModPack
{
namespace
{
const QByteArray Magic = "IMVK";
constexpr quint32 Version = 1;
/// Far beyond any real modpack, which holds some dozens; each member is loaded as a package file of its own, so a table
/// of millions of tiny members would hold up the load for as long as it takes to refuse them one by one.
constexpr quint32 MostMembers = 10'000;

ModPackInfo ReadHeader(QIODevice& file)
{
    if (ReadBytes(file, Magic.size()) != Magic)
        throw FormatError("invalid header magic");
    ModPackInfo info;
    info.GameType = static_cast<GameType>(ReadValue<quint8>(file));
    if (ReadValue<quint32>(file) != Version)
        throw FormatError("unsupported file version");
    // A modpack with an empty name leaves `Name` unset, so callers can tell that there is none to
    // show.
    if (const QString name = ReadStringInternalDynamic(file); !name.isEmpty())
        info.Name = ShownText::Bounded(name);
    return info;
}

PackageLoadData ReadMember(QIODevice& file, const QString& relativePath)
{
    PackageLoadData member{.FileName = ReadStringInternalDynamic(file), .Directory = relativePath, .InModpack = true};
    // The second condition refuses a name with a folder in it: "sub/a.zip" differs from its last
    // part "a.zip".
    if (!Platform::IsSafeOutsideName(member.FileName) || Platform::FileNameOf(member.FileName) != member.FileName)
        throw FormatError("Not a plain file name: " + member.FileName);
    member.Md5 = ReadBytes(file, Md5::Size);
    member.Offset = ReadValue<qint64>(file);
    member.Length = ReadValue<qint64>(file);
    // Subtracting avoids the sum of offset and length, which could overflow. In a file of 1000
    // bytes, offset 900 leaves 100, so a length of 200 is refused. An offset past the end makes
    // the difference negative, which any length exceeds.
    if (member.Offset < 0 || member.Length < 0 || member.Length > file.size() - member.Offset)
        throw FormatError(member.FileName + " lies outside of the modpack");
    return member;
}

std::vector<PackageLoadData> ReadMembers(QIODevice& file, const QString& relativePath)
{
    // Called for its checks and to move the file on to the count; the info itself is not needed
    // here.
    ReadHeader(file);
    const auto count = ReadValue<quint32>(file);
    if (count > MostMembers)
        throw FormatError(QString("The modpack lists %1 packages, more than %2").arg(count).arg(MostMembers));
    std::vector<PackageLoadData> members;
    for (auto remaining = count; remaining > 0; --remaining)
        members.push_back(ReadMember(file, relativePath));
    return members;
}
} // namespace

bool IsFileName(const QString& fileName, const QString& editionCode)
{
    // For the code "AB", "my_ab_pack.bin" matches, but "ab_pack.bin" does not, as the code needs
    // an underscore on both sides.
    return fileName.endsWith(".bin", Qt::CaseInsensitive) &&
           fileName.contains(u'_' + editionCode + u'_', Qt::CaseInsensitive);
}

ModPackInfo ReadInfo(const Platform::FilePath& path)
{
    return ReadHeader(*Platform::OpenForReading(path));
}

void CheckTable(const Platform::FilePath& path)
{
    // Only whether this throws matters. The empty path would merely become the `Directory` of
    // members that are dropped at once.
    ReadMembers(*Platform::OpenForReading(path), {});
}

std::vector<PackageLoadData> ReadPackages(const QString& relativePath)
{
    const auto file =
        Platform::OpenForReading(Platform::NativePath(ModInstallerDataCore::Helpers::BaseDir()) + relativePath);
    std::vector<PackageLoadData> members = ReadMembers(*file, relativePath);
    // The windows of the members hold in this file alone.
    const Platform::FileIdentity identity = Platform::IdentityOf(*file);
    // The identity comes from the open file that the table was read from, not from its path, so
    // the two belong together even if the path has been given to another file meanwhile.
    for (PackageLoadData& member : members)
        member.Identity = identity;
    return members;
}

void VerifyChecksum(const PackageLoadData& loadData)
{
    // `InModpack` is tested first, so a loose package is not even opened. The hash covers the
    // member's own bytes, not the whole modpack.
    if (loadData.InModpack && Md5::Of(*PackageFileStream::Open(loadData), loadData.Length) != loadData.Md5)
        throw FormatError(loadData.FileName + " is damaged in " + loadData.Directory);
}
} // namespace ModPack
