#include "ModInstallerDataCore/packages/containers/PackageKind.h"

namespace
{
constexpr struct
{
    const char* Extension;
    PackageKind Kind;
} Kinds[] = {
    {"k3", PackageKind::Zip},         {"k4", PackageKind::Rar},          {"ke", PackageKind::EncryptedRar},
    {"k5", PackageKind::SevenZip},    {"k2", PackageKind::BareDocument}, {"k1", PackageKind::Unsupported},
    {"bf", PackageKind::Unsupported},
};
} // namespace

PackageKind PackageKindOf(const QString& fileName)
{
    for (const auto& [extension, kind] : Kinds)
    {
        if (fileName.endsWith(QString(".") + extension, Qt::CaseInsensitive))
            return kind;
    }
    return PackageKind::NoPackage;
}

QStringList PackageExtensions()
{
    QStringList extensions;
    for (const auto& row : Kinds)
        extensions << row.Extension;
    return extensions;
}
