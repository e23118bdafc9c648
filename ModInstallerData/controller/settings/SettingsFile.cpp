/*
 * Turns an XML settings file into a `Settings` value and back. Reading starts in `Load`, which
 * bounds the size and parses, then goes through `ReadValues` for the single values and `ReadList`
 * for packages and categories. Writing builds a new document through `WriteValues` and
 * `WriteList`, so an element that these two do not know is gone after the next save. Reader and
 * writer each spell the element names themselves, so a name has to change in both.
 */
#include "ModInstallerData/controller/settings/SettingsFile.h"

#include "ModInstallerDataCore/formats/Logging.h"
#include "ModInstallerDataCore/formats/ProgramFolder.h"
#include "ModInstallerDataCore/formats/StringExtensions.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Files.h"

#include <QSet>

#include <algorithm>

namespace
{
const QString RootName = QStringLiteral("Settings");

// Whatever is not "true", in any case, counts as false: "1", "yes" and an empty text switch a flag
// off instead of throwing.
bool IsTrue(const QString& text)
{
    return text.compare("true", Qt::CaseInsensitive) == 0;
}

QString FlagText(bool flag)
{
    return flag ? QStringLiteral("true") : QStringLiteral("false");
}

// Keeps the order of the file and lets the first of two equal keys win: the pairs 3=1 and then 3=2
// leave 3=1. The search is linear, which suits short lists.
template <typename Value>
void AddUnlessPresent(std::vector<std::pair<QString, Value>>& pairs, const QString& key, Value value)
{
    if (std::ranges::find(pairs, key, &std::pair<QString, Value>::first) == pairs.end())
        pairs.emplace_back(key, value);
}

void ReadValues(const MIXElement& root, Settings& settings)
{
    const auto lowerCase = [&](const char* name) { return root.ElementValue(name).toLower(); };
    // The default takes the same way as a text from the file: for a missing "PackCredits" it
    // becomes "true" and is then parsed, so `IsTrue` alone decides.
    const auto flag = [&](const char* name, bool whenMissing) {
        return IsTrue(root.ElementValue(name, FlagText(whenMissing)));
    };
    const auto number = [&](const char* name, int whenMissing) {
        return StringExtensions::ParseInt(root.ElementValue(name, QString::number(whenMissing)));
    };

    settings.PatchLocation = lowerCase("PatchLocation");
    // The Linux paths keep their case, as names there may differ in case alone, while the paths
    // beside them are lowered.
    settings.PatchLocationLinux = root.ElementValue("PatchLocationLinux");
    settings.DebugMode = flag("Debug", false);
    settings.Language = lowerCase("Language");
    settings.Scale = number("Scale", 0);
    settings.ScaleLinux = number("ScaleLinux", 0);
    settings.ProfileLocation = lowerCase("ProfileLocation");
    settings.ProfileLocationLinux = root.ElementValue("ProfileLocationLinux");
    settings.LastSelectedSaveSlot = lowerCase("LastSelectedSaveSlot");
    settings.EnableDiscordPresence = flag("EnableDiscordPresence", true);
    settings.PackCredits = flag("PackCredits", true);
    settings.UseBgVideo = flag("UseBgVideo", true);
    settings.BackgroundImage = number("BackgroundImage", 0);
    settings.SnowEE = number("SnowEE", 1);
}

// The two attributes are required, but a file without "Options" simply gives a package with no
// saved choices.
SavedPackage ReadPackage(const MIXElement& file)
{
    SavedPackage package{.FileName = file.RequiredAttribute("FileName"),
                         .Include = IsTrue(file.RequiredAttribute("Include"))};
    if (const MIXElement* options = file.Element("Options"))
    {
        for (const MIXElement* option : options->Elements("Option"))
            AddUnlessPresent(package.Options, option->RequiredAttribute("ID"),
                             StringExtensions::ParseInt(option->Value));
    }
    return package;
}

void ReadList(const MIXElement& root, SavedList& list)
{
    // Finds a repeated name without searching the growing list for each file.
    QSet<QString> fileNames;
    for (const MIXElement* file : root.RequiredElement("ZipPairs").Elements())
    {
        // Read in full before the test for a repeated name, so a malformed second entry still
        // throws although a sound one would be dropped.
        SavedPackage package = ReadPackage(*file);
        if (fileNames.contains(package.FileName))
            continue;
        // Has to come before the move below, after which `package.FileName` no longer holds the
        // name.
        fileNames.insert(package.FileName);
        list.Packages.push_back(std::move(package));
    }

    // Unlike "ZipPairs", this element may be missing; the list then has no categories.
    if (const MIXElement* categories = root.Element("Categories"))
    {
        for (const MIXElement* category : categories->Elements())
            AddUnlessPresent(list.Categories, category->RequiredAttribute("Name"),
                             IsTrue(category->RequiredAttribute("Collapsed")));
    }
}

// Writes values that equal their default too, so a default changed later does not alter what an
// existing file means.
void WriteValues(MIXElement& root, const Settings& settings)
{
    root.Add("PatchLocation", settings.PatchLocation);
    root.Add("PatchLocationLinux", settings.PatchLocationLinux);
    root.Add("Debug", FlagText(settings.DebugMode));
    root.Add("Language", settings.Language);
    root.Add("Scale", QString::number(settings.Scale));
    root.Add("ScaleLinux", QString::number(settings.ScaleLinux));
    root.Add("ProfileLocation", settings.ProfileLocation);
    root.Add("ProfileLocationLinux", settings.ProfileLocationLinux);
    root.Add("LastSelectedSaveSlot", settings.LastSelectedSaveSlot);
    root.Add("EnableDiscordPresence", FlagText(settings.EnableDiscordPresence));
    root.Add("PackCredits", FlagText(settings.PackCredits));
    root.Add("UseBgVideo", FlagText(settings.UseBgVideo));
    root.Add("SnowEE", QString::number(settings.SnowEE));
    root.Add("BackgroundImage", QString::number(settings.BackgroundImage));
}

// The shape that `ReadList` expects: an option's ID is an attribute and its index the element's
// text, so option "7" with index 2 becomes an "Option" with the ID "7" and the text "2". A package
// without choices gets an empty "Options", which reads back as the same empty vector.
void WriteList(MIXElement& root, const SavedList& list)
{
    MIXElement& files = root.Add("ZipPairs");
    for (const SavedPackage& package : list.Packages)
    {
        MIXElement& file =
            files.Add("File", {}, {{"FileName", package.FileName}, {"Include", FlagText(package.Include)}});
        MIXElement& options = file.Add("Options");
        for (const auto& [id, index] : package.Options)
            options.Add("Option", QString::number(index), {{"ID", id}});
    }

    MIXElement& categories = root.Add("Categories");
    for (const auto& [id, collapsed] : list.Categories)
        categories.Add("Category", {}, {{"Name", id}, {"Collapsed", FlagText(collapsed)}});
}
} // namespace

// Plain concatenation, so `BaseDir()` has to end with a separator.
QString SettingsFile::PathOf(const QString& settingsName)
{
    return ModInstallerDataCore::Helpers::BaseDir() + settingsName + ".xml";
}

MIXDocument SettingsFile::Load(const QString& path)
{
    const std::unique_ptr<QFile> file = Platform::OpenForReading(path);
    if (file->size() <= LargestFile)
    {
        // Held to the limit while it is read too, in case the file grows meanwhile.
        const QByteArray bytes = file->read(LargestFile + 1);
        // A failed `read` only gives an empty or short array, so without this test a disk error
        // would reach the parser as a truncated document.
        if (file->error() != QFile::NoError)
            throw IoError("Cannot read " + path + ": " + file->errorString());
        // One byte more than the limit was asked for, which tells the two cases apart: exactly
        // `LargestFile` bytes still pass, while `LargestFile + 1` fall through to the error below.
        if (bytes.size() <= LargestFile)
            return MIXDocument::Load(bytes);
    }
    throw FormatError(path + " is larger than " + QString::number(LargestFile >> 20) +
                      " MiB, more than any settings file needs, and is taken for a damaged one.");
}

void SettingsFile::Read(const QString& path, Settings& settings)
{
    // `ReadList` only appends, so without this old packages would stay in front of those from the
    // file, and old categories would win over them. When `Load` throws, the list is therefore
    // empty while the other values are untouched.
    settings.List = {};
    const MIXDocument document = Load(path);
    const MIXElement& root = document.RequiredRoot(RootName);
    ReadValues(root, settings);
    ReadList(root, settings.List);
}

void SettingsFile::Write(const QString& path, const Settings& settings)
{
    // The document is complete in memory before `Save` is given the path, so a failure while
    // building it leaves the file as it was.
    MIXDocument document{MIXDeclaration(), MIXElement(RootName)};
    WriteValues(document.Root, settings);
    WriteList(document.Root, settings.List);
    document.Save(path);
}

// Uses `Load` instead of `Read`, so a fault in the package list or in another value does not hide
// the language. An empty element gives an empty string, not `nullopt`.
std::optional<QString> SettingsFile::LanguageOf(const QString& path)
{
    try
    {
        const MIXDocument document = Load(path);
        if (const MIXElement* language = document.RequiredRoot(RootName).Element("Language"))
            return language->Value.toLower();
    }
    catch (const std::exception&)
    {
        Logging::WriteCaught("Error when reading the language of " + path + ".");
    }
    return std::nullopt;
}
