/*
 * Reads one translation from an XML entry of a ZIP archive. The constructor parses the entry and
 * checks its root, and the other methods walk that document anew on each call. A missing required
 * element therefore shows only when the method that needs it is called, not on construction.
 */
#include "ModInstallerData/controller/texts/LanguageFile.h"

#include "ModInstallerDataCore/formats/Logging.h"
#include "ModInstallerDataCore/formats/StringExtensions.h"
#include "ModInstallerDataCore/formats/ZipReader.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Paths.h"

namespace
{
constexpr qsizetype IdLength = 5;

// `QHash::insert` alone would silently replace the earlier translation.
template <typename Value>
void AddOnce(QHash<QString, Value>& table, const QString& key, const Value& value)
{
    if (table.contains(key))
        throw FormatError(key + " is translated twice");
    table.insert(key, value);
}

LanguagePackage ReadPackage(const MIXElement& element)
{
    LanguagePackage package{.Name = element.RequiredElement("Name").Value,
                            .Description = element.RequiredElement("Description").Value};
    for (const MIXElement* option : element.RequiredElement("Options").Elements("Option"))
    {
        LanguagePackageOption texts{.Name = option->RequiredAttribute("Name")};
        // The inner element is spelled in lower case, unlike the "Option" around it, and XML names
        // are case-sensitive. The values keep the order of the file.
        for (const MIXElement* value : option->Elements("option"))
            texts.Vals.append(value->Value);
        AddOnce(package.Options, option->RequiredAttribute("ID"), texts);
    }
    return package;
}
} // namespace

LanguageFile::LanguageFile(const ZipReader& archive, const QString& entryName)
    : fileName(Platform::FileNameOf(entryName)), document(MIXDocument::Load(archive.Read(entryName)))
{
    // Called only for its exception, so that the other methods can rely on `document.Root`.
    document.RequiredRoot("ModInstallerLanguage");
}

LanguageClass LanguageFile::Info() const
{
    return {.Name = InfoValue("Name"),
            .NameEN = InfoValue("NameEN"),
            .Author = InfoValue("Author"),
            .ISO = ISO(),
            .Version = InfoValue("Version")};
}

bool LanguageFile::CheckName() const
{
    // Cuts only the last ending and ignores case, so "French.xml" fits the English name "french".
    // Without a dot, `left(-1)` gives the whole name.
    if (fileName.left(fileName.lastIndexOf('.')).toLower() == InfoValue("NameEN").toLower())
        return true;
    Logging::Write("Language file " + fileName + " doesn't have right format!");
    return false;
}

void LanguageFile::ForEachText(const std::function<void(int, const QString&)>& visit) const
{
    for (const MIXElement* element : document.Root.RequiredElement("Strings").Descendants())
    {
        const QString id = element->AttributeValue("id");
        // Other elements and ids of another length are passed over without an error: "10042" is
        // visited, "42" is not. The file spells a line break as a backslash and an "n", which is
        // replaced in a copy because the document is const.
        if (element->Name == "string" && id.size() == IdLength)
            visit(StringExtensions::ParseInt(id), QString(element->Value).replace("\\n", "\r\n"));
    }
}

std::optional<LanguagePackageTexts::Table> LanguageFile::PackageTexts() const
{
    const MIXElement* packages = document.Root.Element("Packages");
    // `nullopt` means that the element is missing; an empty one gives an empty table.
    if (!packages)
        return std::nullopt;
    LanguagePackageTexts::Table table;
    // The keys are in lower case, so a lookup has to be too, and two file names that differ only
    // in case throw as translated twice.
    for (const MIXElement* package : packages->Elements("Package"))
        AddOnce(table, package->RequiredAttribute("FileName").toLower(), ReadPackage(*package));
    return table;
}

QString LanguageFile::InfoValue(const char* name) const
{
    return document.Root.RequiredElement("Info").RequiredElement(name).Value;
}
