/*
 * Keeps snapshots of an edition's savegame files in one archive, whose index has a Save entry per
 * snapshot with an Item for each of its files. Each operation opens the archive by its path,
 * changes the index and the stored files, and makes this lasting with Save as its last step on the
 * archive. Store and WriteBack share one size check, so that a snapshot too large to be written
 * back is not stored in the first place. Load hands out entries whose Index is the key by which
 * Rename, Delete and WriteBack find them again.
 */
#include "ModInstallerData/editors/savegames/SavegameArchive.h"

#include "ModInstallerData/editors/savegames/OpenedSavesArchive.h"
#include "ModInstallerData/editors/savegames/SavegameFiles.h"
#include "ModInstallerData/editors/savegames/Ticks.h"
#include "ModInstallerDataCore/formats/Logging.h"
#include "ModInstallerDataCore/formats/ProgramFolder.h"
#include "ModInstallerDataCore/game/Edition.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/Paths.h"
#include "ModInstallerDataCore/platform/SafeReplace.h"

#include <algorithm>
#include <functional>
#include <list>
#include <optional>

namespace
{
const QString QuickNamePrefix = QStringLiteral("Quick Savegame ");
constexpr qint64 BytesPerKiB = 1024;

// The missing Item alone does not decide it, as a current entry without files has none either. The
// attribute does: the older layout writes "name", the current one "Name".
bool HasOlderLayout(const MIXElement& save)
{
    return !save.Element("Item") && save.Attribute("name");
}

// Sizes stays empty here, as the index does not hold it; Read fills it from the archive.
SavesEntry ReadCurrentLayout(const MIXElement& save)
{
    bool isNumber = false;
    // Without the flag a broken index would count as key 0.
    SavesEntry snapshot{save.RequiredAttribute("Name"), save.RequiredAttribute("Index").toLongLong(&isNumber)};
    if (!isNumber)
        throw FormatError("The index of the snapshot " + snapshot.Name + " is no number.");
    // Each Item adds one element to all three lists or throws, which keeps them parallel.
    for (const MIXElement* item : save.Elements("Item"))
    {
        snapshot.Files << item->RequiredAttribute("Name");
        snapshot.Times << item->RequiredAttribute("Time");
        snapshot.IDs << item->RequiredAttribute("ID");
    }
    return snapshot;
}

/// The older layout holds the edition's first two files and has no key.
SavesEntry ReadOlderLayout(const MIXElement& save, GameType game, qint64 key)
{
    // An edition that SavesFileNames does not list gives no names, and first(2) below needs at
    // least two.
    const QStringList names = SavesFileNames(game);
    if (names.size() < 2)
        throw FormatError("This edition has no snapshots of the older layout.");
    return {.Name = save.RequiredAttribute("name"),
            .Index = key,
            .Files = names.first(2),
            .Times = {save.RequiredAttribute("changeTime1"), save.RequiredAttribute("changeTime2")},
            .IDs = {save.RequiredAttribute("file1"), save.RequiredAttribute("file2")}};
}

// Goes by the length of Files, so Times and IDs must be filled to the same length before the call.
// Sizes is not written.
void AppendSave(MIXElement& index, const SavesEntry& snapshot)
{
    MIXElement& save = index.Add("Save", {}, {{"Name", snapshot.Name}, {"Index", QString::number(snapshot.Index)}});
    for (qsizetype i = 0; i < snapshot.Files.size(); ++i)
        save.Add("Item", {}, {{"Name", snapshot.Files[i]}, {"Time", snapshot.Times[i]}, {"ID", snapshot.IDs[i]}});
}

// The number is the count of names that begin with the prefix, so the first is "Quick Savegame 0"
// and with three present the next is "Quick Savegame 3". A name that the user typed with this
// beginning counts too.
QString NextQuickName(const MIXElement& index)
{
    const auto isQuick = [](const MIXElement* save) {
        return save->AttributeValue("Name").startsWith(QuickNamePrefix);
    };
    return QuickNamePrefix + QString::number(std::ranges::count_if(index.Elements("Save"), isQuick));
}

// Drops the remainder; the limits are whole MiB, so 64 << 20 gives "64 MiB".
QString InMiB(qint64 bytes)
{
    return QString::number(bytes >> 20) + " MiB";
}

/// The first of a snapshot's files by which they go beyond what a write-back takes, and the limit that it breaks.
struct SizeBreach
{
    qsizetype File;
    qint64 Limit;
};

// Takes the sizes through a function, so that Store can ask the disk and WriteBack the archive. A
// size equal to a limit still passes. Five files of 60 MiB each stay below the limit for one file,
// but the total reaches 300 MiB at the fifth, so the result is file 4 with LargestSnapshot.
std::optional<SizeBreach> BeyondWriteBack(qsizetype files, const std::function<qint64(qsizetype)>& sizeOf)
{
    qint64 total = 0;
    for (qsizetype i = 0; i < files; ++i)
    {
        const qint64 size = sizeOf(i);
        // Checked before adding, so the total grows by at most LargestFile at a time and cannot
        // overflow.
        if (size > SavegameArchive::LargestFile)
            return SizeBreach{i, SavegameArchive::LargestFile};
        total += size;
        if (total > SavegameArchive::LargestSnapshot)
            return SizeBreach{i, SavegameArchive::LargestSnapshot};
    }
    return std::nullopt;
}

/// By the sizes that the archive states, which it holds the files to. The names come from the index, so they are
/// joined, not formatted.
void CheckWriteBackSize(const OpenedSavesArchive& archive, const SavesEntry& snapshot, const QString& path)
{
    const auto breach =
        BeyondWriteBack(snapshot.Files.size(), [&](qsizetype i) { return archive.FileSize(snapshot.IDs[i]); });
    if (!breach)
        return;
    const QString& file = snapshot.Files[breach->File];
    // The limit in the breach tells the two cases apart: a single file that is too large, or a
    // total that this file exceeds.
    if (breach->Limit == SavegameArchive::LargestFile)
        throw SnapshotTooLarge(file + ", stored as " + snapshot.IDs[breach->File] + " in " + path +
                                   ", is larger than " + InMiB(breach->Limit),
                               file, breach->Limit);
    throw SnapshotTooLarge("The files of the snapshot " + snapshot.Name + " in " + path + " are larger than " +
                               InMiB(breach->Limit) + ", from " + file + " on",
                           file, breach->Limit);
}

/// The clock is coarser than a tick, and it is put back in autumn.
qint64 UnusedKey(const MIXElement& index)
{
    // A taken key would make SavesEntries::Add throw at the next load, so the key moves on tick by
    // tick. If K and K + 1 are taken, the result is K + 2; every step compares with all entries,
    // so their order does not matter.
    const std::vector<MIXElement*> saves = index.Elements("Save");
    qint64 key = Ticks::Of(QDateTime::currentDateTime());
    const auto hasKey = [&](const MIXElement* save) { return save->AttributeValue("Index").toLongLong() == key; };
    while (std::ranges::any_of(saves, hasKey))
        ++key;
    return key;
}
} // namespace

SavegameArchive::SavegameArchive(GameType game)
    : game(game), path(ModInstallerDataCore::Helpers::BaseDir() + Edition::Of(game).SavesArchiveName())
{
}

bool SavegameArchive::Create() const
{
    // Without the lock while there is one, so that the window does not wait for another holder.
    if (Platform::FileExists(path))
        return true;
    Logging::Attempt("Can't create the savegame archive!", [&] { OpenedSavesArchive::CreateWhenMissing(path); });
    // Asks the disk, not the attempt: another process may have made the archive meanwhile.
    return Platform::FileExists(path);
}

SavesEntries SavegameArchive::Load() const
{
    SavesEntries snapshots;
    // Read fills the list in place, so the snapshots added before an exception are still there
    // afterwards.
    const bool read = Logging::Attempt("Can't read saves!", [&] {
        OpenedSavesArchive::CreateWhenMissing(path);
        Read(snapshots);
    });
    if (!read)
        snapshots.MarkCut();
    return snapshots;
}

void SavegameArchive::Read(SavesEntries& snapshots) const
{
    OpenedSavesArchive archive(path);
    std::vector<MIXElement*> saves = archive.Index().Elements("Save");
    // Store appends to the end of the index, so the snapshot it stored last comes first.
    std::ranges::reverse(saves);

    // Only entries of the older layout take this key. It moves on with every entry, so that two
    // converted ones never share it: they get T, T + 1 and so on.
    qint64 nextKey = Ticks::Of(QDateTime::currentDateTime());
    for (const MIXElement* save : saves)
    {
        SavesEntry snapshot = HasOlderLayout(*save) ? ReadOlderLayout(*save, game, nextKey) : ReadCurrentLayout(*save);
        // In whole KiB, rounded down: 1536 bytes give "1" and 500 bytes give "0".
        for (const QString& id : std::as_const(snapshot.IDs))
            snapshot.Sizes << QString::number(archive.FileSize(id) / BytesPerKiB);
        snapshots.Add(std::move(snapshot));
        ++nextKey;
    }

    // One entry of the older layout is enough to have the whole index rewritten.
    if (std::ranges::none_of(saves, [](const MIXElement* save) { return HasOlderLayout(*save); }))
        return;
    // The rewritten index holds the keys handed out above, by which the converted snapshots can be
    // found later. From here on the entries come from the snapshots, no longer from the elements
    // in saves.
    archive.Index().ClearAllMIXElemets();
    for (const SavesEntry& snapshot : snapshots)
        AppendSave(archive.Index(), snapshot);
    // Every snapshot has been read: an archive that keeps its older layout is no damaged one.
    Logging::Attempt("Can't store the savegame archive in its current layout!", [&] { archive.Save(); });
}

void SavegameArchive::Store(const QString& profileFolder, QString name) const
{
    OpenedSavesArchive::CreateWhenMissing(path);
    OpenedSavesArchive archive(path);
    if (name.isEmpty())
        name = NextQuickName(archive.Index());

    // Times and IDs are still empty; the loop below fills them in the order of Files.
    SavesEntry snapshot{name, UnusedKey(archive.Index()), PresentSavegameFiles(game, profileFolder)};
    // What could not be written back is not stored either.
    const auto pathOf = [&](qsizetype i) { return Platform::JoinOutsideName(profileFolder, snapshot.Files[i]); };
    // Runs on the sizes on disk before any file is read into memory.
    if (const auto breach =
            BeyondWriteBack(snapshot.Files.size(), [&](qsizetype i) { return Platform::FileSize(pathOf(i)); }))
        throw IoError(pathOf(breach->File) + " takes the snapshot beyond the " + InMiB(breach->Limit) +
                      " that can be written back");
    for (const QString& file : std::as_const(snapshot.Files))
    {
        const QString source = Platform::JoinOutsideName(profileFolder, file);
        snapshot.Times << QString::number(Ticks::Of(Platform::ModificationTime(source)));
        snapshot.IDs << archive.AddFile(Platform::ReadFile(source));
    }
    // The entry is added once all IDs are known, and Save comes last, so a file that cannot be
    // read ends the call before the archive is written.
    AppendSave(archive.Index(), snapshot);
    archive.Save();
    Logging::Write("Added new savegame file " + name);
}

// Changes the name alone; the key stays, so an Index that a caller holds still finds the snapshot.
void SavegameArchive::Rename(qint64 index, const QString& name) const
{
    OpenedSavesArchive archive(path);
    archive.SaveElement(index).SetAttribute("Name", name);
    archive.Save();
    Logging::Write("Renamed savegame file " + name);
}

// Uses two parts of the caller's entry: Index finds the element in the index, IDs name the stored
// files that go with it.
void SavegameArchive::Delete(const SavesEntry& snapshot) const
{
    OpenedSavesArchive archive(path);
    archive.SaveElement(snapshot.Index).Remove();
    archive.DropFiles(snapshot.IDs);
    archive.Save();
    Logging::Write("Deleted savegame file " + snapshot.Name);
}

void SavegameArchive::WriteBack(const SavesEntry& snapshot, const QString& profileFolder) const
{
    OpenedSavesArchive archive(path);
    archive.SaveElement(snapshot.Index);
    CheckWriteBackSize(archive, snapshot, path);
    Platform::RemoveUnfinishedReplacements(profileFolder);

    // The files of a savegame belong together, so all are extracted and checked before they replace the old ones at
    // once.
    std::list<Platform::FileReplacement> replacements;
    for (qsizetype i = 0; i < snapshot.Files.size(); ++i)
    {
        const QString target = Platform::JoinOutsideName(profileFolder, snapshot.Files[i]);
        // Times is free text after a conversion, so it may not parse. The profile folder's files
        // are still the old ones at this point.
        const std::optional<QDateTime> time = Ticks::ToTime(snapshot.Times[i]);
        if (!time)
            throw FormatError("The time of " + snapshot.Files[i] + " is no time: " + snapshot.Times[i]);
        if (Platform::FolderExists(target))
            throw IoError(target + " is a folder.");

        try
        {
            Platform::FileReplacement& replacement = replacements.emplace_back(target);
            // Passes the content on in blocks, so a large file need not be in memory as a whole.
            archive.Extract(snapshot.IDs[i], [&](QByteArrayView block) { replacement.Write(block); });
            // Set after the content, as writing gives a file a new modification time.
            replacement.SetModificationTime(*time);
            replacement.SetAccessTime(*time);
            replacement.Flush();
        }
        catch (const IoError& error)
        {
            // Adds the file's name for the message to the user. Errors other than IoError pass
            // through unchanged, and so does one from CommitTogether below, which belongs to no
            // single file.
            throw WriteBackFailed(error, snapshot.Files[i]);
        }
    }
    // Up to here only the replacements were written; a throw in the loop leaves the savegames as
    // they were.
    Platform::CommitTogether(replacements, profileFolder);
    Logging::Write("Applied savegame file " + snapshot.Name);
}
