/*
 * Reads and writes the XML list of known file sizes and checksums, and computes the same values
 * for files on disk. Loading turns each "Game" element into a `KnownGame`, and saving runs the
 * same mapping backwards, so an attribute added to one direction is needed in the other. The
 * describing functions fill the same structures from a game folder, which makes their results
 * directly comparable with the loaded ones.
 */
#include "ModInstallerDataCore/game/GameFiles.h"

#include "ModInstallerDataCore/formats/Logging.h"
#include "ModInstallerDataCore/formats/MIXDocument.h"
#include "ModInstallerDataCore/formats/Md5.h"
#include "ModInstallerDataCore/formats/ProgramFolder.h"
#include "ModInstallerDataCore/game/Archive.h"
#include "ModInstallerDataCore/game/GameFolder.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Files.h"

#include <algorithm>

namespace
{
// Both sides go through `ComparableName`, so "Bin/Korvath5.exe" finds "bin\korvath5.exe". The
// first of several equal paths wins. The pointer leads into the vector and is valid only as long
// as that is neither changed nor destroyed.
template <typename File>
const File* FindByPath(const std::vector<File>& files, const QString& path)
{
    const auto found =
        std::ranges::find(files, ComparableName(path), [](const File& file) { return ComparableName(file.Path); });
    return found == files.end() ? nullptr : &*found;
}

qint64 ReadSize(const MIXElement& element, const char* attribute)
{
    bool isNumber = false;
    const qint64 size = element.RequiredAttribute(attribute).toLongLong(&isNumber);
    // Text that is no whole number, an overflow and a negative number are all refused; zero is a
    // valid size.
    if (!isNumber || size < 0)
        throw FormatError(QString("%1 is not a size.").arg(attribute));
    return size;
}

KnownGame ReadGame(const MIXElement& element)
{
    // Only the code is mandatory here; the version and the app id are read with the lenient
    // accessor.
    KnownGame game{element.RequiredAttribute("Code"), element.AttributeValue("Version"),
                   element.AttributeValue("SteamAppId")};
    // Checksums are lowered on reading, because they are kept as lower-case text and an upper-case
    // one in the file would otherwise never compare equal.
    for (const MIXElement* binary : element.Elements("Binary"))
        game.Binaries.push_back(
            {binary->RequiredAttribute("Path"), ReadSize(*binary, "Size"), binary->RequiredAttribute("MD5").toLower()});
    for (const MIXElement* archive : element.Elements("Archive"))
        game.Archives.push_back({archive->RequiredAttribute("Path"), archive->RequiredAttribute("IndexMD5").toLower(),
                                 ReadSize(*archive, "DataSize"), archive->RequiredAttribute("DataMD5").toLower()});
    return game;
}

MIXElement WriteGame(const KnownGame& game)
{
    MIXElement element("Game", {}, {{"Code", game.Code}, {"Version", game.Version}, {"SteamAppId", game.SteamAppId}});
    for (const KnownBinary& binary : game.Binaries)
        element.Add("Binary", {}, {{"Path", binary.Path}, {"Size", QString::number(binary.Size)}, {"MD5", binary.MD5}});
    for (const KnownArchive& archive : game.Archives)
        element.Add("Archive", {},
                    {{"Path", archive.Path},
                     {"IndexMD5", archive.IndexMD5},
                     {"DataSize", QString::number(archive.DataSize)},
                     {"DataMD5", archive.DataMD5}});
    return element;
}
} // namespace

const KnownBinary* KnownGame::FindBinary(const QString& path) const
{
    return FindByPath(Binaries, path);
}

const KnownArchive* KnownGame::FindArchive(const QString& path) const
{
    return FindByPath(Archives, path);
}

QString GameFiles::DefaultPath()
{
    return ModInstallerDataCore::Helpers::BaseDir() + "bin\\GameFiles.xml";
}

GameFiles GameFiles::Load(const QString& path)
{
    if (!Platform::FileExists(path))
        return {};
    // The list is built in a local, so one bad entry discards every game instead of leaving a
    // partly filled list.
    try
    {
        const MIXDocument document = MIXDocument::Load(path);
        GameFiles files;
        for (const MIXElement* game : document.RequiredRoot("GameFiles").Elements("Game"))
            files.Games.push_back(ReadGame(*game));
        return files;
    }
    catch (const Error&)
    {
        Logging::WriteCaught("Can't read " + path + ".");
        return {};
    }
}

void GameFiles::Save(const QString& path) const
{
    MIXDocument document(MIXDeclaration{}, MIXElement("GameFiles"));
    for (const KnownGame& game : Games)
        document.Root.Add(WriteGame(game));
    document.Save(path);
}

const KnownGame* GameFiles::Find(const Edition& edition) const
{
    // Only the code from the file is raised to upper case. This relies on the codes in
    // `Edition::All` being upper case already: "kv5" in the file matches the edition "KV5".
    const auto found =
        std::ranges::find(Games, edition.Code, [](const KnownGame& game) { return game.Code.toUpper(); });
    return found == Games.end() ? nullptr : &*found;
}

KnownBinary DescribeBinary(const GameFolder& game, const QString& path)
{
    const QString file = game.File(path);
    return {path, Platform::FileSize(file), Md5::Text(Md5::OfFile(file))};
}

// The index is hashed in full, but the data file only at its start, together with its full size. A
// change behind the first 1,048,576 bytes that keeps the size therefore does not show.
KnownArchive DescribeArchive(const GameFolder& game, const QString& path)
{
    const QString index = game.Archive(path);
    const QString data = DataFileOf(index);
    return {path, Md5::Text(Md5::OfFile(index)), Platform::FileSize(data), Md5::Text(Md5OfFileStart(data))};
}

QByteArray Md5OfFileStart(const QString& path, qint64 limit)
{
    const auto file = Platform::OpenForReading(path);
    // The smallest of the three counts: a file of 3,000,000 bytes gives 1,048,576 by default and
    // 500 with a limit of 500, while a file of 300 bytes is hashed whole. A larger limit cannot
    // raise the cap.
    return Md5::Of(*file, std::min({file->size(), limit, KnownArchive::HashedDataSize}));
}
