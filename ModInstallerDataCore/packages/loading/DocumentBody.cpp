/*
 * Reads what a package installs from its info document and appends it to the Package. ReadBody
 * picks one reader by the document's kind; each walks its list of elements and takes the option
 * condition of every item. Targets, archive names and the names of edited or patched files pass
 * through RelativePath. A broken rule throws FormatError midway, so the package may then be partly
 * filled.
 */
#include "ModInstallerDataCore/formats/StringExtensions.h"
#include "ModInstallerDataCore/game/Backup.h"
#include "ModInstallerDataCore/game/Records.h"
#include "ModInstallerDataCore/packages/containers/PackageArchive.h"
#include "ModInstallerDataCore/packages/loading/DocumentReading.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Paths.h"

#include <algorithm>

namespace DocumentReading
{
namespace
{
// Gives one spelling with backslashes: `a/b.bin` becomes `a\b.bin`. The name is checked first, as
// it stands in the document.
QString RelativePath(QString name)
{
    if (!Platform::IsSafeOutsideName(name))
        throw FormatError("Not a relative file name: \"" + name + u'"');
    return name.replace(u'/', u'\\');
}

PackageFile ReadFile(const MIXElement& element, const InfoDocument& document, const PackageArchive& archive)
{
    PackageFile file{ReadCondition(element)};
    // Source counts from the folder of the document, not from the root of the package archive. The
    // full entry name is what is kept.
    file.Source =
        archive.Required(Platform::FolderOf(document.EntryName) + element.RequiredAttribute("Source")).FullName;
    file.Target = RelativePath(element.RequiredAttribute("Target"));
    return file;
}

/// The archives, the records and the backups are what the game is restored from.
bool IsReservedForInstaller(const QString& target)
{
    // The data folder and the records count only as the first component, a backup name at any
    // depth. DataFolder ends in a backslash, hence the one appended; a plain file with the
    // folder's name is refused too.
    const QStringList components = ComparableName(target).split(u'\\');
    return components.front() + u'\\' == Edition::DataFolder || Records::IsRecordName(components.front()) ||
           std::ranges::any_of(components, Backup::IsBackupName);
}

void ReadFiles(const InfoDocument& document, const PackageArchive& archive, const Edition& edition, Package& package)
{
    for (const MIXElement* element : Items(document.Root(), "Files", "File"))
    {
        PackageFile& file = package.Files.emplace_back(ReadFile(*element, document, archive));
        const MIXAttribute* index = element->Attribute("Archive");
        // Without an Archive attribute the file goes to the edition's patch archive. The ending is
        // compared without case, so `x.FAT` passes and `x.dat` is refused.
        file.Archive = index ? RelativePath(index->Value) : edition.PatchIndexName();
        if (!file.Archive.endsWith(QLatin1String(".fat"), Qt::CaseInsensitive))
            throw FormatError("Not the index of an archive: " + file.Archive);
    }
    for (const MIXElement* element : Items(document.Root(), "ExternalFiles", "File"))
    {
        const PackageFile& file = package.ExternalFiles.emplace_back(ReadFile(*element, document, archive));
        if (IsReservedForInstaller(file.Target))
            throw FormatError("An external file must not be written to " + file.Target);
    }
}

void ReadReplaces(const InfoDocument& document, Package& package)
{
    // The stored element pointer shares ownership of the whole document, which therefore stays
    // alive as long as a package holds one of its replaces.
    for (const MIXElement* element : Items(document.Root(), "Replaces", "Replace"))
    {
        package.Replaces.push_back({ReadCondition(*element), RelativePath(element->RequiredAttribute("RequiredFile")),
                                    std::shared_ptr<const MIXElement>(document.Document, element)});
    }
}

void ReadBinaryReplaces(const InfoDocument& document, const KnownGame* known, Package& package)
{
    for (const MIXElement* element : Items(document.Root(), "BinaryReplaces", "BinaryReplace"))
    {
        const QString file = element->RequiredAttribute("File");
        // Without a known game every binary replace is refused. The path stored below comes from
        // the known binary, not from the document's spelling.
        const KnownBinary* binary = known ? known->FindBinary(RelativePath(file)) : nullptr;
        if (!binary)
            throw FormatError("Not a binary of the game: " + file);
        BinaryReplace replace{ReadCondition(*element), binary->Path,
                              StringExtensions::StringToByteArray(element->RequiredElement("Find").Value),
                              StringExtensions::StringToByteArray(element->RequiredElement("Replace").Value)};
        // Equal lengths keep the binary's size and the offsets behind the match, which the install
        // run relies on. Four bytes for three are refused.
        if (replace.Find.isEmpty() || replace.Find.size() != replace.Replace.size())
            throw FormatError("Find and Replace must be of one length, and not empty");
        package.BinaryReplaces.push_back(std::move(replace));
    }
}

void ReadScripts(const InfoDocument& document, Package& package)
{
    for (const MIXElement* element : Items(document.Root(), "Scripts", "Script"))
    {
        // Source and hashes are stored in lower case however the document spells them. Unlike a
        // File's, this Source is not looked up in the archive here, and a script without Hash
        // elements gets an empty list.
        PackageScriptFile script{ReadCondition(*element), element->RequiredAttribute("Source").toLower()};
        for (const QString& hash : Names(element->Elements("Hash")))
            script.Hash << hash.toLower();
        package.ScriptFiles.push_back(std::move(script));
    }
}
} // namespace

void ReadBody(const InfoDocument& document, const PackageArchive& archive, const Edition& edition,
              const KnownGame* known, Package& package)
{
    switch (document.Kind)
    {
    case InfoKind::Files:
        return ReadFiles(document, archive, edition, package);
    case InfoKind::Replace:
        return ReadReplaces(document, package);
    case InfoKind::Binary:
        return ReadBinaryReplaces(document, known, package);
    case InfoKind::Script:
        return ReadScripts(document, package);
    }
}
} // namespace DocumentReading
