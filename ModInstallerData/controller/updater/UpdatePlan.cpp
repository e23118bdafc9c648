/*
 * Compares the program folder with a manifest and collects the outdated files, the archives that
 * replace them and the mod ids of the matching rules. The lists grow with each manifest added, and
 * AddOnce keeps empty and repeated entries out.
 */
#include "ModInstallerData/controller/updater/UpdatePlan.h"

#include "ModInstallerDataCore/formats/MIXDocument.h"
#include "ModInstallerDataCore/formats/Md5.h"
#include "ModInstallerDataCore/formats/ProgramFolder.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/Paths.h"

#include <algorithm>

namespace
{
void AddOnce(QStringList& list, const QString& text)
{
    if (!text.isEmpty() && !list.contains(text))
        list << text;
}

std::vector<MIXElement*> ElementsOf(const MIXElement* parent, const char* name)
{
    return parent ? parent->Elements(name) : std::vector<MIXElement*>();
}
} // namespace

void UpdatePlan::AddManifest(const QString& manifest)
{
    const QString programFolder = ModInstallerDataCore::Helpers::BaseDir();
    const MIXDocument document = MIXDocument::Parse(manifest);
    const MIXElement& root = document.RequiredRoot("ModInstallerUOTA");
    const std::vector<MIXElement*> rules = ElementsOf(root.Element("DownloadRules"), "Rule");
    // The joined path is dropped. The call runs for every rule, including those that no outdated
    // file needs, before any file is hashed.
    for (const MIXElement* rule : rules)
        Platform::JoinOutsideName(programFolder, rule->RequiredAttribute("ZIP"));

    for (const MIXElement* file : ElementsOf(root.Element("Files"), "File"))
    {
        QString name = file->RequiredAttribute("Name");
        if (UpdaterVerifyFile(Platform::JoinOutsideName(programFolder, name), file->RequiredAttribute("MD5"),
                              file->AttributeValue("Optional") == "true"))
            continue;

        // Several rules may list the same file, and each of them adds its archive. The name is
        // compared as the manifest spells it, so the slashes are converted only afterwards.
        for (const MIXElement* rule : rules)
        {
            if (std::ranges::count(rule->Elements("File"), name, &MIXElement::Value) == 0)
                continue;
            AddOnce(Archives, rule->RequiredAttribute("ZIP"));
            AddOnce(ModIds, rule->AttributeValue("ModID"));
        }
        AddOnce(OutdatedFiles, name.replace('/', '\\'));
    }
}

bool UpdaterVerifyFile(const QString& path, const QString& expectedMd5, bool optional)
{
    // An existing file must match even when it is optional. The comparison is case-sensitive.
    if (Platform::FileExists(path))
        return Md5::Text(Md5::OfFile(path)) == expectedMd5;
    // A missing file counts as up to date if it is optional or its folder is missing too. A
    // required "x\y.dll" is therefore outdated only where the folder "x" exists.
    return optional || !Platform::FolderExists(Platform::FolderOf(path));
}
