#include "ModInstallerDataCore/packages/containers/ModPack.h"

#include "ModInstallerDataCore/formats/Helpers.h"
#include "ModInstallerDataCore/formats/Md5.h"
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

ModPackInfo ReadHeader(QIODevice& file)
{
    if (ReadBytes(file, Magic.size()) != Magic)
        throw FormatError("invalid header magic");
    ModPackInfo info;
    info.GameType = static_cast<GameType>(ReadValue<quint8>(file));
    if (ReadValue<quint32>(file) != Version)
        throw FormatError("unsupported file version");
    if (const QString name = ReadStringInternalDynamic(file); !name.isEmpty())
        info.Name = name;
    return info;
}

PackageLoadData ReadMember(QIODevice& file, const QString& relativePath)
{
    PackageLoadData member{.FileName = ReadStringInternalDynamic(file), .Directory = relativePath, .InModpack = true};
    if (!Platform::IsSafeOutsideName(member.FileName) || Platform::FileNameOf(member.FileName) != member.FileName)
        throw FormatError("Not a plain file name: " + member.FileName);
    member.Md5 = ReadBytes(file, Md5::Size);
    member.Offset = ReadValue<qint64>(file);
    member.Length = ReadValue<qint64>(file);
    if (member.Offset < 0 || member.Length < 0 || member.Length > file.size() - member.Offset)
        throw FormatError(member.FileName + " lies outside of the modpack");
    return member;
}

QByteArray Table(const ModPackInfo& info, const std::vector<Member>& members, qint64 firstOffset)
{
    ByteWriter writer;
    writer.Bytes(Magic);
    writer.Value(static_cast<quint8>(info.GameType));
    writer.Value(Version);
    writer.String(info.Name.value_or(QString()));
    writer.Value(static_cast<quint32>(members.size()));
    qint64 offset = firstOffset;
    for (const Member& member : members)
    {
        writer.String(member.FileName);
        writer.Bytes(Md5::Of(member.Bytes));
        writer.Value(offset);
        writer.Value<qint64>(member.Bytes.size());
        offset += member.Bytes.size();
    }
    return writer.Data;
}
} // namespace

bool IsFileName(const QString& fileName, const QString& editionCode)
{
    return fileName.endsWith(".bin", Qt::CaseInsensitive) &&
           fileName.contains(u'_' + editionCode + u'_', Qt::CaseInsensitive);
}

ModPackInfo ReadInfo(const QString& path)
{
    return ReadHeader(*Platform::OpenForReading(path));
}

std::vector<PackageLoadData> ReadPackages(const QString& relativePath)
{
    const auto file = Platform::OpenForReading(ModInstallerDataCore::Helpers::BaseDir() + relativePath);
    ReadHeader(*file);
    std::vector<PackageLoadData> members;
    for (auto remaining = ReadValue<quint32>(*file); remaining > 0; --remaining)
        members.push_back(ReadMember(*file, relativePath));
    return members;
}

void VerifyChecksum(const PackageLoadData& loadData)
{
    if (loadData.InModpack && Md5::Of(*PackageFileStream::Open(loadData), loadData.Length) != loadData.Md5)
        throw FormatError(loadData.FileName + " is damaged in " + loadData.Directory);
}

QByteArray ToBytes(const ModPackInfo& info, const std::vector<Member>& members)
{
    QByteArray bytes = Table(info, members, Table(info, members, 0).size());
    for (const Member& member : members)
        bytes += member.Bytes;
    return bytes;
}
} // namespace ModPack
