/*
 * Builds the two lists of the first-run panel, keeps track of the chosen rows and describes a row
 * as a BBCode table. Profiles are found by file name next to the program, and each one's language
 * and time of change are read once, when the panel is created. Selecting a profile also moves the
 * mark in the language list, whereas selecting a language leaves the profile as it is.
 */
#include "ModInstallerData/controller/settings/FirstRunPanel.h"

#include "ModInstallerData/controller/settings/SettingsFile.h"
#include "ModInstallerData/controller/texts/Languages.h"
#include "ModInstallerDataCore/formats/ProgramFolder.h"
#include "ModInstallerDataCore/platform/Files.h"

#include <QLocale>

#include <algorithm>

// No language is loaded yet, so the texts here are English.

namespace
{
const QString Ending = QStringLiteral(".xml");

void AddEntry(std::vector<ListButton>& entries, const QString& text, const QString& value)
{
    // The ID is the entry's position, as the size is read before the entry is added: the first
    // gets 0.
    entries.push_back({.ButtonContent = text, .ButtonID = QString::number(entries.size()), .ButtonValue = value});
}

QString Row(const QString& caption, const QString& value, const QString& cell = "[td]")
{
    return "[tr]" + cell + caption + "[/td][td][color=::main:color::]" + value + "[/color][/td][/tr]";
}

const QString WideCell = QStringLiteral("[td width=230]");
} // namespace

QStringList FirstRunPanel::ProfileFiles(const QString& settingsName)
{
    QStringList files = Platform::ListFiles(Platform::NativePath(ModInstallerDataCore::Helpers::BaseDir()));
    // A settings file is named by a stored path, which cannot name a file whose name holds a "\".
    files.removeIf([&](const QString& name) {
        // For the name Base this keeps Base_Test.xml and base_test.XML, but drops Base.xml and
        // Basement.xml, which lack the underscore.
        return !name.startsWith(settingsName + '_', Qt::CaseInsensitive) ||
               !name.endsWith(Ending, Qt::CaseInsensitive) || name.contains('\\');
    });
    return files;
}

FirstRunPanel::FirstRunPanel(std::vector<LanguageClass> languages, const QString& baseName,
                             const QStringList& profileFiles)
    : languages(std::move(languages)), baseName(baseName)
{
    // Must come before `SelectProfile`, which looks up the profile's language in these entries.
    ListLanguages();
    if (profileFiles.isEmpty())
    {
        // `settingsName` stays unset on this path, so the caller keeps its own settings name.
        SelectLanguage(0);
        return;
    }
    ListProfiles(profileFiles);
    SelectProfile(0);
}

void FirstRunPanel::ListLanguages()
{
    std::vector<ListButton> entries;
    // Takes row 0, which puts the language at position i of `languages` in row i + 1.
    AddEntry(entries, "Select by system", "detect");
    for (const LanguageClass& offered : languages)
        AddEntry(entries, offered.Name, offered.ISO);
    LanguageEntries.SetEntries(std::move(entries));
}

void FirstRunPanel::ListProfiles(const QStringList& profileFiles)
{
    std::vector<ListButton> entries;
    // The empty value makes the settings name equal to `baseName`, the edition's own file.
    AddEntry(entries, "Default", {});
    // With the base name Base, Base_Test.xml is cut to _Test, which `SelectProfile` appends to the
    // base name again.
    for (const QString& file : profileFiles)
        AddEntry(entries, file, file.mid(baseName.size()).chopped(Ending.size()));

    // Runs over the same entries in the same order, so one index serves both `profileInfos` and
    // `ProfileEntries`. It has to happen before the entries are moved away.
    for (const ListButton& entry : entries)
        profileInfos.push_back(ReadProfileInfo(SettingsFile::PathOf(baseName + entry.ButtonValue)));
    ProfileEntries.SetEntries(std::move(entries));
}

FirstRunPanel::ProfileInfo FirstRunPanel::ReadProfileInfo(const QString& path)
{
    // The edition's own file is listed even when it does not exist; its description then has empty
    // cells.
    if (!Platform::FileExists(path))
        return {};
    return {SettingsFile::LanguageOf(path).value_or(QString()),
            QLocale().toString(Platform::ModificationTime(path).toLocalTime(), QLocale::ShortFormat)};
}

void FirstRunPanel::SelectLanguage(int index)
{
    if (index < 0 || index >= LanguageEntries.rowCount())
        return;
    LanguageEntries.MarkOnly(index);
    language = LanguageEntries.Entries()[index].ButtonValue;
}

void FirstRunPanel::SelectProfile(int index)
{
    if (index < 0 || index >= ProfileEntries.rowCount())
        return;
    ProfileEntries.MarkOnly(index);
    settingsName = baseName + ProfileEntries.Entries()[index].ButtonValue;
    language = profileInfos[index].Language;

    const std::vector<ListButton>& entries = LanguageEntries.Entries();
    const auto found = std::ranges::find(entries, language, &ListButton::ButtonValue);
    // A language that is empty or not offered has no row, hence -1, but `language` still holds
    // what the profile said.
    LanguageEntries.MarkOnly(found == entries.end() ? -1 : static_cast<int>(found - entries.begin()));
}

QString FirstRunPanel::DescribeLanguage(int index) const
{
    // Row 0 stands for the system's language and has nothing to describe. With three languages,
    // rows 1 to 3 map to positions 0 to 2.
    if (index < 1 || index > std::ssize(languages))
        return {};

    const LanguageClass& info = languages[index - 1];
    QString text = "[table]" + Row("Language name:", info.Name, WideCell) + Row("Language english name:", info.NameEN) +
                   Row("Author of the translation:", info.Author) + Row("Language ISO:", info.ISO) +
                   Row("Version:", info.Version) + "[/table]";
    if (info.Version != Languages::CurrentVersion)
        text += "\r\n\r\n[color=::red:color::][size=1]Outdated translation, some texts may be missing.[/size][/color]";
    return text;
}

QString FirstRunPanel::DescribeProfile(int index) const
{
    if (index < 0 || index >= std::ssize(profileInfos))
        return {};

    const ProfileInfo& info = profileInfos[index];
    // Searches the languages and not the list entries, so "detect" is not found and leaves the
    // cell empty, as an unknown code does.
    const auto offered = std::ranges::find(languages, info.Language, &LanguageClass::ISO);
    const QString name = offered == languages.end() ? QString() : offered->Name + " (" + offered->NameEN + ")";
    return "[table]" + Row("Last change:", info.LastChange, WideCell) + Row("Language:", name, WideCell) + "[/table]";
}
