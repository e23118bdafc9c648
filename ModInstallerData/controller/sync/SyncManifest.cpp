/*
 * Decides which files take part in the sync, and converts the server's list of them from and to
 * XML. The same name tests serve both sides: `SynchronisedFiles` applies them to the program
 * folder, and `Parse` to the names that a server sends. `Parse` returns a manifest only after its
 * size, its names and their uniqueness have been checked.
 */
#include "ModInstallerData/controller/sync/SyncManifest.h"

#include "ModInstallerDataCore/formats/MIXDocument.h"
#include "ModInstallerDataCore/formats/ProgramFolder.h"
#include "ModInstallerDataCore/game/Edition.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Files.h"

#include <QRegularExpression>

#include <algorithm>

namespace
{
const QString RootName = QStringLiteral("ModInstallerSaves");

// The prefix lets profiles in: for "SettingsKV5", both "SettingsKV5.xml" and "settingskv5 two.xml"
// pass. Refusing separators keeps the name inside its folder, so "SettingsKV5/../x.xml" fails.
bool IsSettingsFile(const QString& name, const Edition& edition)
{
    // A line break would begin a new FTP command.
    static const QRegularExpression forbidden(R"([/\\\x00-\x1f])");
    return name.startsWith(edition.SettingsName(), Qt::CaseInsensitive) && name.endsWith(".xml", Qt::CaseInsensitive) &&
           !name.contains(forbidden);
}

bool MayBeSynchronised(const QString& name)
{
    return IsSavesArchive(name) ||
           std::ranges::any_of(Edition::All(), [&](const Edition& edition) { return IsSettingsFile(name, edition); });
}
} // namespace

// An archive's name has to match exactly, while the case of a settings file's name does not
// matter.
bool IsSavesArchive(const QString& name)
{
    return std::ranges::any_of(Edition::All(),
                               [&](const Edition& edition) { return name == edition.SavesArchiveName(); });
}

QStringList SynchronisedFiles()
{
    const QString programFolder = ModInstallerDataCore::Helpers::BaseDir();
    const QStringList present = Platform::ListFiles(Platform::NativePath(programFolder));
    QStringList archives;
    QStringList settings;
    for (const Edition& edition : Edition::All())
    {
        // Takes the spelling from the edition, not from the folder, so that the name passes
        // `IsSavesArchive` even where the file system ignores case.
        if (Platform::FileExists(programFolder + edition.SavesArchiveName()))
            archives << edition.SavesArchiveName();
        for (const QString& name : present)
            if (IsSettingsFile(name, edition))
                settings << name;
    }
    return archives + settings;
}

SyncManifest SyncManifest::Parse(const QByteArray& bytes)
{
    const MIXDocument document = MIXDocument::Load(bytes);
    // These pointers lead into `document`, which has to outlive the loop below.
    const std::vector<MIXElement*> elements = document.RequiredRoot(RootName).Elements("File");
    // Tested before any name is looked at: 1,000 files pass, 1,001 throw.
    if (qsizetype(elements.size()) > MostFiles)
        throw FormatError(QString("The server's manifest names %1 files, more than the %2 that a backup may hold.")
                              .arg(elements.size())
                              .arg(MostFiles));
    SyncManifest manifest;
    for (const MIXElement* element : elements)
    {
        File file{element->RequiredAttribute("Name"), element->RequiredAttribute("MD5")};
        if (!MayBeSynchronised(file.Name))
            throw FormatError("The server's manifest names a file that is not synchronised: " + file.Name);
        manifest.Files.push_back(std::move(file));
    }
    // `Names` returns a new list, so this only counts the repeated names and leaves the manifest
    // as it is.
    if (manifest.Names().removeDuplicates() > 0)
        throw FormatError("The server's manifest names a file twice.");
    return manifest;
}

// Keeps the order of `Files`, which matters because `BackupSync::Upload` compares the vectors: the
// same files in another order count as a change.
QByteArray SyncManifest::ToBytes() const
{
    MIXDocument document(MIXDeclaration{}, MIXElement(RootName));
    for (const File& file : Files)
        document.Root.Add("File", {}, {{"Name", file.Name}, {"MD5", file.MD5}});
    return document.ToBytes();
}

QStringList SyncManifest::Names() const
{
    QStringList names;
    for (const File& file : Files)
        names << file.Name;
    return names;
}
