/*
 * Feeds arbitrary bytes to the program's parsers in the way the program meets them: in memory, or
 * first written as a file, a package or an archive entry below one temporary folder. A table gives
 * each reader its name; FindFuzzReader looks it up, and RunFuzzReader calls it and swallows
 * announced errors only. PrepareFuzzReaders has to run before the first reader, because it makes
 * the folders and turns the scratch folder into the program folder. Readers share that folder and
 * overwrite its files with each input, so they must run one after another.
 */
#include "fuzz/Readers.h"

#include "ModInstallerData/controller/descriptions/BbCodeProcessor.h"
#include "ModInstallerData/controller/descriptions/DescriptionPages.h"
#include "ModInstallerData/controller/descriptions/PackageDescription.h"
#include "ModInstallerData/controller/settings/SettingsFile.h"
#include "ModInstallerData/controller/sync/SyncManifest.h"
#include "ModInstallerData/controller/updater/UpdatePlan.h"
#include "ModInstallerData/editors/savegames/SavegameArchive.h"
#include "ModInstallerDataCore/formats/ArchiveLimits.h"
#include "ModInstallerDataCore/formats/BinaryObjectFile.h"
#include "ModInstallerDataCore/formats/MIXDocument.h"
#include "ModInstallerDataCore/formats/ProgramFolder.h"
#include "ModInstallerDataCore/formats/ZipWriter.h"
#include "ModInstallerDataCore/game/AcfReader.h"
#include "ModInstallerDataCore/game/ArchiveIndex.h"
#include "ModInstallerDataCore/game/Backup.h"
#include "ModInstallerDataCore/game/Records.h"
#include "ModInstallerDataCore/packages/containers/SevenZipDirectory.h"
#include "ModInstallerDataCore/packages/loading/PackageFolder.h"
#include "ModInstallerDataCore/packages/selection/Preset.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Registry.h"
#include "UILibrary/html/HtmlPage.h"
#include "UILibrary/html/HtmlPanel.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace
{
const Edition& Kv5()
{
    return Edition::Of(GameType::KV5);
}

QTemporaryDir& Scratch()
{
    // Made at the first call and removed when the process ends normally. The Xs become random
    // characters, which keeps processes that fuzz side by side apart.
    static QTemporaryDir folder(QDir::tempPath() + "/KorvathFuzz-XXXXXX");
    return folder;
}

QString ScratchPath(const QString& name)
{
    return Scratch().filePath(name);
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write ends the process; otherwise a reader would get a cut input, and its result
    // would belong to other bytes.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("The scratch file %s cannot be written.", qPrintable(path));
}

// Ends in a slash, because callers append file names directly.
QString GameRoot()
{
    return ScratchPath("game/");
}

// PackageFolder::Load is given no path, so this has to be the folder that it works out from the
// edition.
QString PackageFolderPath()
{
    return ScratchPath("ModifiedFiles" + Kv5().Code);
}

/// Leaves the one package file in the edition's package folder and loads the folder as the program does.
PackageFolder::Contents LoadPackageFile(const QString& fileName, const QByteArray& bytes)
{
    QDir folder(PackageFolderPath());
    // File names differ between inputs. Without this, a "fuzzed.k3" from an earlier input would be
    // loaded along with a new "fuzzed.bf".
    folder.removeRecursively();
    QDir().mkpath(folder.path());
    WriteFile(folder.filePath(fileName), bytes);
    return PackageFolder::Load(Kv5(), 1);
}

/// The first byte picks one of `choices`; the rest are the content.
template <std::size_t N>
std::pair<QString, QByteArray> Choose(const std::array<const char*, N>& choices, const QByteArray& bytes)
{
    // An empty input has no first byte to read, but still gives a valid choice.
    if (bytes.isEmpty())
        return {choices[0], {}};
    // The cast keeps bytes above 127 from turning negative, and the remainder keeps the index in
    // range: of seven names, 0xFF picks 255 % 7 = 3, the fourth.
    return {choices[quint8(bytes[0]) % N], bytes.mid(1)};
}

/// The errors with which a reader says that the bytes are not of its format, or that a file named in them is missing.
template <typename Read>
void Announced(Read read)
{
    // Any other exception passes through. Put around a single call, this also lets the code after
    // it run, so that one refused file does not keep the next from being read.
    try
    {
        read();
    }
    catch (const FormatError&)
    {
    }
    catch (const IoError&)
    {
    }
}

void ReadArchiveIndex(const QByteArray& bytes)
{
    const ArchiveIndex index = ArchiveIndex::Parse(bytes);
    (void)index.FitsIn(bytes.size());
    (void)index.Serialize();
}

/// The method, the claimed original size as u32, then the stored bytes.
void ReadArchiveEntry(const QByteArray& bytes)
{
    // One byte for the method and four for the size. Exactly five are enough and leave the stored
    // part empty.
    if (bytes.size() < 5)
        return;
    const auto method = Compression(quint8(bytes[0]) % 3);
    quint32 originalSize = 0;
    // Copied because the number starts at offset 1, where it need not be aligned. On a
    // little-endian machine 04 10 00 00 00 AB means method 1, a size of 16 and the stored byte AB.
    std::memcpy(&originalSize, bytes.constData() + 1, sizeof originalSize);
    (void)Decompress(method, bytes.mid(5), originalSize);
}

void ReadBackup(const QByteArray& bytes)
{
    const QString path = GameRoot() + "data_win32/patch.fat" + Backup::Ending;
    WriteFile(path, bytes);
    // ReadIndex runs even if Check refuses the file, since the program may reach either one with
    // damaged bytes.
    Announced([&] { (void)Backup::Check(path); });
    (void)Backup::ReadIndex(path);
}

void ReadRecords(const QByteArray& bytes)
{
    const GameFolder game(Kv5(), GameRoot());
    // The same bytes go into all three files, so that one input tries each of their parsers.
    for (const QString& name : {Records::StateName, Records::ExternalFilesName, Records::InstalledName})
        WriteFile(GameRoot() + name, bytes);
    Announced([&] { (void)Records::ReadInstallState(game); });
    Announced([&] { (void)Records::ReadExternalFiles(game); });
    (void)Records::ReadInstalledPackages(game);
}

void ReadObjectFile(const QByteArray& bytes)
{
    BinaryObjectFile file;
    file.Deserialize(bytes);
    (void)file.Serialize();
}

void ReadPackage(const QByteArray& bytes)
{
    static constexpr std::array names{"fuzzed.k3", "fuzzed.k5", "fuzzed.k4", "fuzzed.ke",
                                      "fuzzed.k2", "fuzzed.k1", "fuzzed.bf"};
    const auto [name, content] = Choose(names, bytes);
    LoadPackageFile(name, content);
}

/// What the 7z directory's reader passes, libarchive lists within the limits: no more entries than they allow, and no
/// larger block than scripts/fuzz lets it allocate.
void ReadSevenZipDirectory(const QByteArray& bytes)
{
    QBuffer file;
    file.setData(bytes);
    file.open(QIODevice::ReadOnly);
    // A refusal leaves as an exception, so only an archive that passed goes on to libarchive.
    SevenZipDirectory::Check(file);
    const std::unique_ptr<archive, decltype(&archive_read_free)> listing(archive_read_new(), archive_read_free);
    archive_read_support_format_7zip(listing.get());
    // An archive that libarchive cannot open breaks no promise; only the number of listed entries
    // is checked.
    if (archive_read_open_memory(listing.get(), bytes.constData(), bytes.size()) != ARCHIVE_OK)
        return;
    qint64 entries = 0;
    // Anything but ARCHIVE_OK ends the loop, a warning or an error as much as the end of the
    // archive.
    for (archive_entry* entry = nullptr; archive_read_next_header(listing.get(), &entry) == ARCHIVE_OK;)
    {
        // Counted before the comparison: exactly as many entries as the limit pass, one more is a
        // fault. qFatal ends the process and cannot be swallowed as an announced error.
        if (++entries > ArchiveLimits::Entries)
            qFatal("libarchive lists more than %lld entries of a 7z archive that the reader passed",
                   ArchiveLimits::Entries);
    }
}

void ReadModPack(const QByteArray& bytes)
{
    LoadPackageFile("Fuzzed_" + Kv5().Code + "_1.bin", bytes);
}

/// The bytes as an info document of a ZIP package.
void ReadInfoDocument(const QByteArray& bytes)
{
    static constexpr std::array names{"info.xml", "info_replace.xml", "info_binary.xml", "info_script.xml",
                                      "sub/info.xml"};
    const auto [name, content] = Choose(names, bytes);
    ZipWriter zip;
    zip.Add(name, content);
    // A file that does exist in the package, for documents that name one.
    zip.Add("sky.xml", "<Sky/>");
    LoadPackageFile("fuzzed.k3", zip.ToBytes());
}

void ReadXml(const QByteArray& bytes)
{
    (void)MIXDocument::Load(bytes).ToBytes();
}

void ReadSettings(const QByteArray& bytes)
{
    const QString path = ScratchPath("Settings" + Kv5().Code + ".xml");
    WriteFile(path, bytes);
    (void)SettingsFile::LanguageOf(path);
    Settings settings;
    SettingsFile::Read(path, settings);
}

void ReadPreset(const QByteArray& bytes)
{
    const MIXDocument preset = MIXDocument::Load(bytes);
    (void)Preset::ReadGame(preset);
    (void)Preset::ReadChoices(preset.Root);
}

/// The bytes as the "saves.xml" of the edition's savegame archive, which the program reads, and may convert, at once.
void ReadSavegameIndex(const QByteArray& bytes)
{
    ZipWriter archive;
    archive.Add("saves.xml", bytes);
    archive.Add("1", "savegame");
    // SavegameArchive is given the edition alone, so the file must lie under the name that it
    // derives from it.
    WriteFile(ScratchPath("ModInstallerSaves" + Kv5().Code + ".bin"), archive.ToBytes());
    (void)SavegameArchive(GameType::KV5).Load();
}

QString ProfileFolder()
{
    return ScratchPath("profile/");
}

/// The bytes as the edition's whole savegame archive, which may come from the backup server: listed as the panel lists
/// it, and its newest snapshot written back into the profile folder.
void ReadSavegameArchive(const QByteArray& bytes)
{
    WriteFile(ScratchPath("ModInstallerSaves" + Kv5().Code + ".bin"), bytes);
    const SavegameArchive archive(GameType::KV5);
    const SavesEntries snapshots = archive.Load();
    // An archive may list no snapshots, and then there is no first one to dereference.
    if (snapshots.begin() != snapshots.end())
        archive.WriteBack(*snapshots.begin(), ProfileFolder());
}

void ReadUpdateManifest(const QByteArray& bytes)
{
    UpdatePlan plan;
    // Bytes that are not UTF-8 become replacement characters, so the plan always receives valid
    // text.
    plan.AddManifest(QString::fromUtf8(bytes));
}

void ReadSyncManifest(const QByteArray& bytes)
{
    (void)SyncManifest::Parse(bytes).ToBytes();
}

void ReadKeyValues(const QByteArray& bytes)
{
    const ACF_Struct values = AcfReader::ACFFileToStruct(QString::fromUtf8(bytes));
    (void)values.Block("AppState");
}

void ReadRegistry(const QByteArray& bytes)
{
    const Platform::Registry registry = Platform::Registry::Parse(bytes);
    (void)registry.Value("Software\\Valve\\Steam", "InstallPath");
    (void)registry.SubKeys("Software\\Wow6432Node\\Corvane\\Launcher\\Installs");
}

/// A page as the HTML view lays it out and paints it.
void ShowPage(const QString& html)
{
    const HtmlPictureRules rules{Scratch().path(), [] { return QStringLiteral("Loading"); },
                                 [](const QString& name) { return "Cannot show " + name; }};
    HtmlPage page(html, rules, [] {});
    constexpr int Width = 640;
    // An image without height cannot be painted on, hence at least 1. The upper bound keeps a very
    // long page from asking for a huge image: 640 x 4000 pixels of four bytes are about 10 MB.
    const int height = std::clamp(page.LayOut(Width), 1, 4000);
    QImage canvas(Width, height, QImage::Format_ARGB32_Premultiplied);
    // Declared after the canvas and so destroyed before it, as a painter must not outlive what it
    // paints on.
    QPainter painter(&canvas);
    page.Paint(painter, canvas.rect());
}

/// A help text or a wiki page.
void ReadBbCode(const QByteArray& bytes)
{
    static const BbCodeProcessor processor("#FBA536");
    ShowPage(processor.Format(QString::fromUtf8(bytes)));
}

/// The description of a package that holds a picture, shown as the window shows it when its row is hovered.
void ReadDescription(const QByteArray& bytes)
{
    MIXDocument info;
    info.Root = MIXElement("PackageInfo");
    info.Root.Add("Name", "Described");
    // Only this text comes from the input. The document around it is fixed, so that the bytes try
    // the description and not the structure of the package.
    info.Root.Add("Description", QString::fromUtf8(bytes));
    ZipWriter zip;
    zip.Add("info.xml", info.ToBytes());
    // Has the name of a picture but cannot be decoded as one, so a description that shows it leads
    // to the failing case.
    zip.Add("media/shot.png", "not really a picture");
    const PackageFolder::Contents contents = LoadPackageFile("described.k3", zip.ToBytes());
    // Without a loaded package there is nothing to describe, and front() must not be called on an
    // empty list.
    if (contents.Packages.empty())
        return;
    const Package& package = *contents.Packages.front();

    // Built at the first input that gets here and kept for the process, so later inputs meet the
    // state that earlier ones left in it.
    static DescriptionPages pages(Kv5(), {Qt::yellow, Qt::blue, Qt::white}, ScratchPath("pictures/"));
    ShowPage(pages.Page(pages.Body(PackageDescription::BbCode(package), &package.LoadData,
                                   PackageDescription::HeaderStrip(package, pages.Look))));
}

// The names are matched exactly, case included. The table lives as long as the process, so
// pointers and spans into it stay valid.
constexpr std::array Readers{
    FuzzReader{"archive-index", ReadArchiveIndex},
    FuzzReader{"archive-entry", ReadArchiveEntry},
    FuzzReader{"backup", ReadBackup},
    FuzzReader{"records", ReadRecords},
    FuzzReader{"object-file", ReadObjectFile},
    FuzzReader{"package", ReadPackage},
    FuzzReader{"7z-directory", ReadSevenZipDirectory},
    FuzzReader{"modpack", ReadModPack},
    FuzzReader{"info-document", ReadInfoDocument},
    FuzzReader{"xml", ReadXml},
    FuzzReader{"settings", ReadSettings},
    FuzzReader{"preset", ReadPreset},
    FuzzReader{"savegame-index", ReadSavegameIndex},
    FuzzReader{"savegame-archive", ReadSavegameArchive},
    FuzzReader{"update-manifest", ReadUpdateManifest},
    FuzzReader{"sync-manifest", ReadSyncManifest},
    FuzzReader{"key-values", ReadKeyValues},
    FuzzReader{"registry", ReadRegistry},
    FuzzReader{"bbcode", ReadBbCode},
    FuzzReader{"description", ReadDescription},
};

} // namespace

std::span<const FuzzReader> FuzzReaders()
{
    return Readers;
}

// Catches for the readers that do not use Announced themselves: these end at their first announced
// error, and the process goes on to the next input.
void RunFuzzReader(const FuzzReader& reader, const QByteArray& bytes)
{
    Announced([&] { reader.Read(bytes); });
}

const FuzzReader* FindFuzzReader(std::string_view name)
{
    // The string_view makes this a comparison of the characters; two plain pointers would be
    // compared by address.
    const auto found =
        std::find_if(Readers.begin(), Readers.end(), [&](const FuzzReader& reader) { return reader.Name == name; });
    return found == Readers.end() ? nullptr : &*found;
}

void PrepareFuzzReaders()
{
    if (!Scratch().isValid())
        qFatal("No scratch folder.");
    // Has to come before any reader that gives only an edition, because such files are then looked
    // up below the scratch folder.
    ModInstallerDataCore::Helpers::UseProgramFolder(Scratch().path());
    // mkpath also makes missing parents, so "game/data_win32" brings the game folder that the
    // records are written to.
    for (const QString& folder :
         {ScratchPath("bin"), GameRoot() + "data_win32", PackageFolderPath(), ScratchPath("pictures"), ProfileFolder()})
        QDir().mkpath(folder);
}
