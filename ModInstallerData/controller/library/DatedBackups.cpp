/*
 * Copies the settings and saves archives into a folder named after the start of the program, and
 * deletes the oldest such folders. Create runs the steps in order: copy the files, read the list
 * in backups.xml, put this start at its end, delete what exceeds FoldersKept and save the list.
 * The list's order is the age of the folders, so new entries have to go last.
 */
#include "ModInstallerData/controller/library/DatedBackups.h"

#include "ModInstallerDataCore/formats/Logging.h"
#include "ModInstallerDataCore/formats/MIXDocument.h"
#include "ModInstallerDataCore/formats/ProgramFolder.h"
#include "ModInstallerDataCore/game/Edition.h"
#include "ModInstallerDataCore/platform/SafeReplace.h"

#include <QRegularExpression>

#include <algorithm>

using ModInstallerDataCore::Helpers::BaseDir;

namespace
{
const QString ListName = "backups.xml";

bool IsWorthKeeping(const QString& fileName)
{
    return std::ranges::any_of(Edition::All(), [&](const Edition& edition) {
        const bool isSettings = fileName.startsWith(edition.SettingsName(), Qt::CaseInsensitive) &&
                                fileName.endsWith(".xml", Qt::CaseInsensitive);
        return isSettings || fileName.compare(edition.SavesArchiveName(), Qt::CaseInsensitive) == 0;
    });
}

bool IsStartStamp(const QString& name)
{
    // Anchored, so the whole name has to fit: "12345678_123456" does, "old_12345678_123456" does
    // not. DeleteFolder relies on this to tell dated folders from others.
    static const QRegularExpression stamp(QRegularExpression::anchoredPattern("[0-9]{8}_[0-9]{6}"));
    return stamp.match(name).hasMatch();
}

MIXDocument EmptyList()
{
    return MIXDocument(MIXDeclaration{}, MIXElement("Backups"));
}

/// The dated folders that are there, oldest first: a stamp sorts as its time does.
MIXDocument ListOfFolders(const QString& root)
{
    MIXDocument list = EmptyList();
    for (const QString& name : Platform::ListFolders(Platform::DiskPath(root)))
    {
        if (IsStartStamp(name))
            list.Root.Add("Backup", {}, {{"Name", name}});
    }
    return list;
}

MIXDocument ReadList(const QString& root)
{
    const QString path = root + ListName;
    if (!Platform::FileExists(path))
        return EmptyList();
    std::optional<MIXDocument> list;
    // Begun empty, the list would never come to the folders of the starts before, and they would stay for good.
    Logging::Attempt("Can't read the list of backups; beginning it anew from the dated folders.", [&] {
        // Loaded into a local first, and moved to `list` only once the root element has been
        // checked. A failure at either step leaves `list` empty, and the dated folders are used.
        MIXDocument stored = MIXDocument::Load(path);
        stored.RequiredRoot("Backups");
        list = std::move(stored);
    });
    return list ? std::move(*list) : ListOfFolders(root);
}
} // namespace

void DatedBackups::Create(const QString& startStamp) const
{
    CopyFiles(startStamp);

    MIXDocument list = ReadList(root);
    // Two editions that start within a second share one folder, and so one entry.
    for (MIXElement* entry : list.Root.Elements("Backup"))
    {
        if (entry->AttributeValue("Name") == startStamp)
            entry->Remove();
    }
    list.Root.Add("Backup", {}, {{"Name", startStamp}});

    const std::vector<MIXElement*> entries = list.Root.Elements("Backup");
    // std::ssize is signed, so with fewer entries than FoldersKept the limit is negative and the
    // loop does not run. With two entries too many, indexes 0 and 1 go, the oldest.
    for (qsizetype index = 0; index < std::ssize(entries) - FoldersKept; ++index)
    {
        // The entry goes only with its folder. If the deletion fails, it stays in the list and is
        // tried again at a later start.
        if (DeleteFolder(entries[index]->AttributeValue("Name")))
            entries[index]->Remove();
    }
    list.Save(root + ListName);
}

void DatedBackups::CopyFiles(const QString& startStamp) const
{
    Platform::CreateFolder(root + startStamp);
    const Platform::NativePath folder = Platform::DiskPath(root + startStamp) + '/';
    const Platform::NativePath programFolder(BaseDir());
    for (const QString& name : Platform::ListFiles(programFolder))
    {
        // A file already in the folder is left as it is, so a second start with the same stamp
        // adds only what is lacking.
        if (IsWorthKeeping(name) && !Platform::FileExists(folder + name))
            Platform::CopyFileOver(programFolder + name, folder + name);
    }
}

bool DatedBackups::DeleteFolder(const QString& name) const
{
    // Another edition may be deleting it just now, which is no reason not to start.
    return IsStartStamp(name) && Platform::FolderExists(root + name) &&
           Logging::Attempt("Can't delete the backup " + name, [&] { Platform::RemoveFolderTree(root + name); });
}
