/*
 * Reads and writes the small binary files that note the state of an install, the files it touched
 * and the packages it put in. Lists share one layout, a 32-bit count followed by the items, and a
 * missing file is kept apart from an empty list. The layout carries no field names or version, so
 * each reader must take its values in exactly the order in which the matching writer puts them.
 */
#include "ModInstallerDataCore/game/Records.h"

#include "ModInstallerDataCore/formats/StreamHelpers.h"
#include "ModInstallerDataCore/platform/SafeReplace.h"

namespace Records
{
namespace
{
template <typename List, typename ReadItem>
List ReadList(ByteReader& reader, ReadItem readItem)
{
    List items;
    // The count comes from the file, so it passes through the reader's check before the loop
    // trusts it.
    for (qsizetype left = reader.CheckedCount(reader.Value<quint32>(), 1); left > 0; --left)
        items.push_back(readItem(reader));
    return items;
}

// A missing file gives no list, whereas a file with the count 0 gives an empty one.
template <typename List, typename ReadItem>
std::optional<List> ReadListFile(const QString& path, ReadItem readItem)
{
    if (!Platform::FileExists(path))
        return std::nullopt;
    const QByteArray bytes = Platform::ReadFile(path);
    ByteReader reader(bytes);
    return ReadList<List>(reader, readItem);
}

InstalledOption ReadOption(ByteReader& reader)
{
    // Braces guarantee evaluation from left to right, so the reads follow the file's order: id,
    // selected index, name, value name. Passing the same calls as ordinary function arguments
    // would lose that guarantee.
    return {reader.String(), reader.Value<qint32>(), reader.String(), reader.String()};
}

InstalledPackage ReadPackage(ByteReader& reader)
{
    InstalledPackage package{reader.String(), reader.String()};
    // The byte tells whether an option list follows. When it is 0, the next package begins right
    // after it, without a count.
    if (reader.Value<quint8>() != 0)
        package.Options = ReadList<std::vector<InstalledOption>>(reader, ReadOption);
    return package;
}

void WritePackage(ByteWriter& writer, const InstalledPackage& package)
{
    writer.String(package.FileName);
    writer.String(package.Name);
    writer.Value(quint8(!package.Options.empty()));
    if (package.Options.empty())
        return;

    writer.Value(quint32(package.Options.size()));
    for (const InstalledOption& option : package.Options)
    {
        writer.String(option.ID);
        writer.Value(option.SelectedIndex);
        writer.String(option.Name);
        writer.String(option.ValueName);
    }
}
} // namespace

bool IsRecordName(const QString& name)
{
    // `ComparableName` lowers the name, hence the comparison without case.
    // "./ModInstallerInstalled.bin" counts as a record, but the same file name below the data
    // folder does not.
    return QStringList{StateName, ExternalFilesName, InstalledName}.contains(ComparableName(name), Qt::CaseInsensitive);
}

InstallState ReadInstallState(const GameFolder& game)
{
    const QString path = game.Root() + StateName;
    if (!Platform::FileExists(path))
        return InstallState::None;

    const QByteArray bytes = Platform::ReadFile(path);
    // Fewer than four bytes cannot hold the number, and are settled here before the reader would
    // run out of data.
    if (bytes.size() < qsizetype(sizeof(qint32)))
        return InstallState::Installing;
    const auto state = InstallState(ByteReader(bytes).Value<qint32>());
    // Only 0 and 2 are taken at their word. The value 1 and unknown ones such as 7 all become
    // `Installing`.
    return state == InstallState::None || state == InstallState::Installed ? state : InstallState::Installing;
}

void WriteInstallState(const GameFolder& game, InstallState state)
{
    ByteWriter writer;
    writer.Value(qint32(state));
    Platform::ReplaceFile(game.Root() + StateName, writer.Data);
}

std::optional<QStringList> ReadExternalFiles(const GameFolder& game)
{
    return ReadListFile<QStringList>(game.Root() + ExternalFilesName,
                                     [](ByteReader& reader) { return reader.String(); });
}

void WriteExternalFiles(const GameFolder& game, const QStringList& names)
{
    ByteWriter writer;
    writer.Value(quint32(names.size()));
    for (const QString& name : names)
        writer.String(name);
    Platform::ReplaceFile(game.Root() + ExternalFilesName, writer.Data);
}

void DeleteExternalFiles(const GameFolder& game)
{
    Platform::RemoveFile(game.Root() + ExternalFilesName);
}

// Reading and writing both ask here, so an existing record beside the patch archive is rewritten
// in place. With none there, the root is used, whether or not a record exists in it.
QString InstalledPackagesPath(const GameFolder& game)
{
    const QString besidePatch = game.DataFolder() + InstalledName;
    return Platform::FileExists(besidePatch) ? besidePatch : game.Root() + InstalledName;
}

std::optional<std::vector<InstalledPackage>> ReadInstalledPackages(const GameFolder& game)
{
    return ReadInstalledPackagesAt(InstalledPackagesPath(game));
}

// Takes a path directly, for a record that does not lie where `InstalledPackagesPath` points.
std::optional<std::vector<InstalledPackage>> ReadInstalledPackagesAt(const QString& path)
{
    return ReadListFile<std::vector<InstalledPackage>>(path, ReadPackage);
}

void WriteInstalledPackages(const GameFolder& game, const std::vector<InstalledPackage>& packages)
{
    ByteWriter writer;
    // An empty list still writes a record with the count 0; having no record takes
    // `DeleteInstalledPackages`.
    writer.Value(quint32(packages.size()));
    for (const InstalledPackage& package : packages)
        WritePackage(writer, package);
    Platform::ReplaceFile(InstalledPackagesPath(game), writer.Data);
}

void DeleteInstalledPackages(const GameFolder& game)
{
    // With the one beside the patch archive gone, an older one in the root would pass for current.
    Platform::RemoveFile(game.Root() + InstalledName);
    Platform::RemoveFile(game.DataFolder() + InstalledName);
}
} // namespace Records
